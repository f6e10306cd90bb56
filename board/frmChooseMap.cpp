/*
 * Dialog that lists the catalogue maps and a final "Random Map" option as radio buttons, and
 * previews the selected map. On OK, a catalogue map is returned through Tag() at once. "Random"
 * first asks frmParam for weights, then generates the map, writes it and reads it back. During
 * that work a callback processes pending events, which lets the 100 ms timer move the progress
 * bar. generating_ blocks closing, Cancel, Escape and double-click while this runs, and
 * cancelAllowed_ (set by SetCancelEnabled) gates the same ways out at other times.
 */
#include "board/frmChooseMap.h"

#include "board/Map.h"
#include "board/MapCatalogue.h"
#include "board/MapGenerator.h"
#include "board/frmParam.h"
#include "flow/Table.h"
#include "game/MutuMod.h"
#include "ui/Stacking.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("Select Map Type");
const QString kRandom = QStringLiteral("*");
const QSize kPreview(220, 190);
} // namespace

frmChooseMap::frmChooseMap(MutuMod& mod, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), mod_(mod)
{
    setObjectName(QStringLiteral("frmChooseMap"));
    setWindowTitle(kCaption);
    auto* layout = new QVBoxLayout(this);
    // With a fixed size constraint the dialog resizes to its contents, so showing or hiding the
    // progress panel grows or shrinks it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(18, 14, 18, 12);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Which map shall the game be played on?"), this));
    options_ = new QVBoxLayout;
    options_->setSpacing(6);
    options_->setContentsMargins(8, 4, 0, 0);
    left->addLayout(options_);
    left->addStretch();
    top->addLayout(left);
    picPreview = new QLabel(this);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    // The extra 4 px leave room for the panel frame around a picture scaled to fit kPreview.
    picPreview->setFixedSize(kPreview + QSize(4, 4));
    picPreview->setFrameShape(QFrame::StyledPanel);
    picPreview->setAlignment(Qt::AlignCenter);
    picPreview->setWordWrap(true);
    top->addWidget(picPreview);
    layout->addLayout(top);

    pnlProgress = new QFrame(this);
    pnlProgress->setObjectName(QStringLiteral("pnlProgress"));
    auto* progress = new QVBoxLayout(pnlProgress);
    progress->setContentsMargins(0, 8, 0, 0);
    lblProgress = new QLabel(QStringLiteral("Drawing the new map..."), pnlProgress);
    pgBar = new QProgressBar(pnlProgress);
    pgBar->setObjectName(QStringLiteral("pgBar"));
    pgBar->setRange(0, 100);
    pgBar->setMinimumWidth(260);
    progress->addWidget(lblProgress);
    progress->addWidget(pgBar);
    pnlProgress->hide();
    layout->addWidget(pnlProgress);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmChooseMap::OK);
    connect(cmdCancel, &QPushButton::clicked, this, &frmChooseMap::reject);

    // Polls the generator's progress while the timer runs. It only fires when events get
    // processed, which the generation callback allows.
    tmrProgress = new QTimer(this);
    tmrProgress->setInterval(100);
    connect(tmrProgress, &QTimer::timeout, this,
            [this] { pgBar->setValue(int(mod_.Maps.GenerationProgress())); });

    // One settings dialog is kept and reused for every generation; Generate rebuilds its rows each
    // time.
    param_ = new frmParam(this);
    BuildList();
}

// Deletes the old buttons and rebuilds the list from the catalogue. "Random Map" is always added
// last, so an empty catalogue leaves it as the only option.
void frmChooseMap::BuildList()
{
    for (QRadioButton* o : optMap)
        delete o;
    optMap.clear();
    auto add = [this](const QString& caption, const QString& tag) {
        auto* option = new QRadioButton(caption, this);
        option->setObjectName(QStringLiteral("optMap%1").arg(optMap.size()));
        option->setProperty("tag", tag);
        option->installEventFilter(this);
        // This uses clicked rather than toggled, so a programmatic check does not enable OK;
        // showEvent and eventFilter enable it themselves.
        connect(option, &QRadioButton::clicked, cmdOK, [this] { cmdOK->setEnabled(true); });
        connect(option, &QRadioButton::toggled, this, [this, tag](bool on) {
            if (on)
                ShowPreview(tag);
        });
        options_->addWidget(option);
        optMap.push_back(option);
    };
    for (const CatalogueEntry& e : ReadCatalogue(mod_.Flow.MapFolder))
        add(e.FriendlyName, e.ShortName);
    add(QStringLiteral("Random Map"), kRandom);
    cmdOK->setEnabled(false);
    // The cache is emptied so pictures are read again for the new list.
    previews_.clear();
    ShowPreview(QString());
}

// Empty and random tags show text only. A catalogue picture is loaded once per tag and scaled to
// fit 220 x 190 with its aspect kept, so a 440 x 300 picture becomes 220 x 150. An unreadable
// picture caches a null pixmap and leaves the label blank.
void frmChooseMap::ShowPreview(const QString& tag)
{
    if (tag.isEmpty()) {
        picPreview->setPixmap(QPixmap());
        picPreview->setText(QStringLiteral("Choose a map to see it here."));
        return;
    }
    if (tag == kRandom) {
        picPreview->setPixmap(QPixmap());
        picPreview->setText(QStringLiteral("A new map, drawn at random from the terrain types you weigh."));
        return;
    }
    if (!previews_.contains(tag)) {
        const QImage picture(MapFilesOf(mod_.Flow.MapFolder, tag).PicturePath);
        previews_.insert(tag, picture.isNull() ? QPixmap()
                                               : QPixmap::fromImage(picture.scaled(kPreview, Qt::KeepAspectRatio,
                                                                                   Qt::SmoothTransformation)));
    }
    picPreview->setText(QString());
    picPreview->setPixmap(previews_.value(tag));
}

void frmChooseMap::SetCancelEnabled(bool enabled)
{
    // Remembered so that EndGenerating can restore Cancel's state after generation.
    cancelAllowed_ = enabled;
    cmdCancel->setEnabled(enabled);
}

// Returns the tag of the first checked option, or "" when none is checked.
QString frmChooseMap::SelectedTag() const
{
    for (QRadioButton* o : optMap)
        if (o->isChecked())
            return o->property("tag").toString();
    return {};
}

void frmChooseMap::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Clearing the tag on each show keeps an earlier result from being reported again.
    tag_.clear();
    // A single option can only be "Random Map". The first time the dialog shows, that option is
    // checked and OK is clicked on the next event-loop turn, after the show has finished. That
    // click opens the settings dialog.
    if (optMap.size() == 1 && !autoChosen_) {
        autoChosen_ = true;
        optMap[0]->setChecked(true);
        cmdOK->setEnabled(true);
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !generating_)
                cmdOK->click();
        });
    }
}

bool frmChooseMap::eventFilter(QObject* watched, QEvent* event)
{
    // A double-click on an option selects and confirms it in one step. The event is consumed, and
    // double-clicks are ignored during generation.
    if (event->type() == QEvent::MouseButtonDblClick && !generating_) {
        if (auto* option = qobject_cast<QRadioButton*>(watched)) {
            option->setChecked(true);
            cmdOK->setEnabled(true);
            cmdOK->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmChooseMap::closeEvent(QCloseEvent* event)
{
    // The close box is refused while generating or while a map must be chosen.
    if (generating_ || !cancelAllowed_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmChooseMap::reject()
{
    // Escape and the close box count as Cancel, and only while Cancel may be pressed.
    if (generating_ || !cancelAllowed_)
        return;
    tag_.clear();
    QDialog::reject();
}

void frmChooseMap::OK()
{
    const QString tag = SelectedTag();
    // Also guards against a click delivered by the event processing that runs during generation.
    if (tag.isEmpty() || generating_)
        return;
    // A catalogue map is accepted immediately. "Random" accepts only if Generate succeeds;
    // otherwise the dialog stays open.
    if (tag != kRandom) {
        tag_ = tag;
        accept();
        return;
    }
    Generate();
}

void frmChooseMap::Notice(const QString& text)
{
    // With no message sink available, the notice is skipped and nothing is shown.
    if (mod_.Ask())
        mod_.Ask()->ShowMessage(text, int(msg::OKOnly) | int(msg::Exclamation), QStringLiteral("App.Title"));
}

void frmChooseMap::Generate()
{
    Map& maps = mod_.Maps;
    const QDir folder(mod_.Flow.MapFolder);
    param_->ClearTypes();
    QString error;
    // Terrain specs are read on first use only.
    if (maps.TerrainTypeCount() == 0
        && !maps.LoadMapSpecs(folder.filePath(QStringLiteral("MapSpecs.txt")), &error)) {
        Notice(QStringLiteral("The random map settings cannot be read.\n%1").arg(error));
        // Without them no map can be made here, so the choice may always be left.
        SetCancelEnabled(true);
        return;
    }
    // Terrain types are numbered from 1. Every slider starts at 50: each terrain's full scale is
    // 1.0 (weight 0.5), and Metal and Energy use 0.5 (weight 0.25).
    for (int n = 1; n <= maps.TerrainTypeCount(); ++n)
        param_->AddType(maps.TerrainTypeName(n), 50, 1.0);
    param_->AddType(QStringLiteral("Metal"), 50, 0.5);
    param_->AddType(QStringLiteral("Energy"), 50, 0.5);
    ExecModal(param_);
    // If the settings dialog is cancelled, this dialog stays open and nothing changes.
    if (param_->Tag() != QLatin1String("OK"))
        return;

    // Set before any event processing can happen, so closeEvent, reject, eventFilter and OK all
    // refuse while the generator runs.
    generating_ = true;
    setWindowTitle(QStringLiteral("Generating Map"));
    for (QWidget* w : {static_cast<QWidget*>(cmdOK), static_cast<QWidget*>(cmdCancel)})
        w->setEnabled(false);
    for (QRadioButton* o : optMap)
        o->setEnabled(false);
    pgBar->setValue(0);
    pnlProgress->show();
    tmrProgress->start();

    // The board keeps its picture (and the game its map) until the new pair is on disk and reads
    // back: a failure anywhere leaves the board as it was.
    GeneratedMap map;
    QImage picture;
    bool ok = GenerateRandomMap(maps, mod_.Random(), param_->TypeValues(), QString(), &map, &error,
                                [] { QCoreApplication::processEvents(); });
    // Each step runs only after the one before succeeds, so error holds the first failure's
    // message.
    if (ok)
        ok = WriteGeneratedMap(map, folder.path(), QStringLiteral("Random"), &error);
    if (ok)
        ok = ReadBackRandomMap(&picture, &error);
    pgBar->setValue(100);
    // Restoring the controls before the notice leaves the dialog usable for another choice after a
    // failure.
    EndGenerating();
    if (!ok) {
        Notice(QStringLiteral("The random map could not be made.\n%1").arg(error));
        return;
    }
    if (ShowBoardPicture)
        ShowBoardPicture(picture);
    // "Random" matches the name the files were written under.
    tag_ = QStringLiteral("Random");
    accept();
}

// The data file is loaded into a throwaway board only to check that it parses. The picture is
// loaded into the caller's image.
bool frmChooseMap::ReadBackRandomMap(QImage* picture, QString* error) const
{
    const MapFiles files = MapFilesOf(mod_.Flow.MapFolder, QStringLiteral("Random"));
    CBoard board;
    if (!board.Load(files.DataPath, error))
        return false;
    if (!picture->load(files.PicturePath)) {
        *error = QStringLiteral("%1: the board picture cannot be read").arg(QFileInfo(files.PicturePath).fileName());
        return false;
    }
    return true;
}

void frmChooseMap::EndGenerating()
{
    tmrProgress->stop();
    pnlProgress->hide();
    setWindowTitle(kCaption);
    for (QRadioButton* o : optMap)
        o->setEnabled(true);
    // OK is enabled again only if an option is still checked, and Cancel goes back to what
    // SetCancelEnabled allowed.
    cmdOK->setEnabled(!SelectedTag().isEmpty());
    cmdCancel->setEnabled(cancelAllowed_);
    // Cleared last, so every guard stays active until the controls are restored.
    generating_ = false;
}
