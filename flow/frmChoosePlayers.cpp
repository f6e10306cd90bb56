/*
 * A modal dialog with six fixed player rows, each holding a number, name, colour, swatch and kind.
 * Ask shows the first n rows, sets the focus, runs the dialog modally and returns the player
 * count, or 0 on cancel. Names, Colors and Computer read all six rows, hidden ones included.
 * CheckBegin and Begin pass those lists and the row count to the newgame rules, which decide
 * whether Begin is enabled and which notice blocks it. Choosing Computer for a row fills in an
 * empty name and an unset colour.
 */
#include "flow/frmChoosePlayers.h"

#include "flow/NewGameChoice.h"
#include "flow/Table.h"
#include "game/FixedText.h"
#include "game/Vocabulary.h"
#include "ui/Stacking.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// A name box takes only what a saved game can hold, so that names come back as typed.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Any edit that makes the name unfit for a saved game is refused outright as Invalid, so the
    // box never holds such text; the cursor position is ignored.
    State validate(QString& input, int&) const override
    {
        return newgame::NameFitsFile(input) ? Acceptable : Invalid;
    }
};

} // namespace

frmChoosePlayers::frmChoosePlayers(Table& table, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      table_(table)
{
    setObjectName(QStringLiteral("frmChoosePlayers"));
    setWindowTitle(QStringLiteral("Choose Players"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(14);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    QFont bold = font();
    bold.setBold(true);
    // Headings go in row 0; columns 0 (the seat number) and 3 (the swatch) have none.
    auto heading = [&](const QString& text, int column) {
        auto* label = new QLabel(text, this);
        label->setFont(bold);
        label->setStyleSheet(QStringLiteral("color: #1d4e89;"));
        grid->addWidget(label, 0, column);
    };
    heading(QStringLiteral("Name"), 1);
    heading(QStringLiteral("Color"), 2);
    heading(QStringLiteral("Played by"), 4);
    for (int i = 0; i < 6; ++i) {
        const size_t k = size_t(i);
        lblPlayer[k] = new QLabel(QString::number(i + 1), this);
        lblPlayer[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblPlayer[k]->setStyleSheet(QStringLiteral("color: #5d6d7e;"));
        // Room for the computer mark after the number.
        lblPlayer[k]->setMinimumWidth(lblPlayer[k]->fontMetrics().horizontalAdvance(QStringLiteral("6 \u2699")) + 2);
        txtName[k] = new QLineEdit(this);
        txtName[k]->setObjectName(QStringLiteral("txtName%1").arg(i));
        txtName[k]->setMaxLength(newgame::MaxNameLength);
        txtName[k]->setValidator(new NameValidator(txtName[k]));
        txtName[k]->setMinimumWidth(txtName[k]->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 12);
        cboColor[k] = new QComboBox(this);
        cboColor[k]->setObjectName(QStringLiteral("cboColor%1").arg(i));
        for (const vocab::PlayerColorInfo& c : vocab::PlayerColors)
            cboColor[k]->addItem(QString::fromLatin1(c.Name));
        // Index -1 leaves the colour unset until it is chosen or filled in; PaintSwatch then draws
        // a dashed outline.
        cboColor[k]->setCurrentIndex(-1);
        cboColor[k]->setMinimumWidth(110);
        picColor[k] = new QFrame(this);
        picColor[k]->setObjectName(QStringLiteral("picColor%1").arg(i));
        picColor[k]->setFixedSize(34, 24);
        cboKind[k] = new QComboBox(this);
        cboKind[k]->setObjectName(QStringLiteral("cboKind%1").arg(i));
        cboKind[k]->addItem(QStringLiteral("Person"));
        cboKind[k]->addItem(QStringLiteral("Computer"));
        cboKind[k]->setToolTip(QStringLiteral("Who plays this seat: a person at the table or the computer"));
        grid->addWidget(lblPlayer[k], i + 1, 0);
        grid->addWidget(cboKind[k], i + 1, 4);
        // Each handler captures its row by value, so it acts on its own row.
        connect(cboKind[k], &QComboBox::currentIndexChanged, this, [this, i] { KindChanged(i); });
        grid->addWidget(txtName[k], i + 1, 1);
        grid->addWidget(cboColor[k], i + 1, 2);
        grid->addWidget(picColor[k], i + 1, 3);
        connect(txtName[k], &QLineEdit::textChanged, this, [this] { CheckBegin(); });
        connect(cboColor[k], &QComboBox::currentIndexChanged, this, [this, i] {
            PaintSwatch(i);
            CheckBegin();
        });
        // Paints the dashed swatch once by hand, because the colour index was set before any
        // handler was connected.
        PaintSwatch(i);
    }
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdBegin = new QPushButton(QStringLiteral("&Begin"), this);
    cmdBegin->setObjectName(QStringLiteral("cmdBegin"));
    cmdBegin->setDefault(true);
    cmdBegin->setMinimumWidth(88);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setMinimumWidth(88);
    buttons->addWidget(cmdBegin);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    connect(cmdBegin, &QPushButton::clicked, this, &frmChoosePlayers::Begin);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Starts with one visible row; ShowRows also runs CheckBegin, so the button's state matches.
    ShowRows(1);
}

// All six names in row order, hidden rows included; the rules receive the visible count
// separately.
QStringList frmChoosePlayers::Names() const
{
    QStringList names;
    for (const QLineEdit* box : txtName)
        names << box->text();
    return names;
}

QList<int> frmChoosePlayers::Colors() const
{
    QList<int> colors;
    for (const QComboBox* list : cboColor)
        colors << list->currentIndex();
    return colors;
}

QList<bool> frmChoosePlayers::Computer() const
{
    QList<bool> computer;
    for (const QComboBox* kind : cboKind)
        computer << (kind->currentIndex() == 1);
    return computer;
}

// Rows outside 0..5 are ignored. A change of index runs KindChanged through the signal.
void frmChoosePlayers::SetComputer(int row, bool computer)
{
    if (row >= 0 && row < 6)
        cboKind[size_t(row)]->setCurrentIndex(computer ? 1 : 0);
}

void frmChoosePlayers::KindChanged(int row)
{
    const size_t k = size_t(row);
    const bool computer = cboKind[k]->currentIndex() == 1;
    lblPlayer[k]->setText(computer ? QStringLiteral("%1 \u2699").arg(row + 1) : QString::number(row + 1));
    if (!computer)
        return;
    // Snapshots of every row are taken once, before this row's name or colour changes.
    const QStringList names = Names();
    const QList<int> colors = Colors();
    if (fixedtext::TrimBlanks(txtName[k]->text()).isEmpty()) {
        // "Computer 2", or the next number no other row uses.
        for (int n = row + 1;; ++n) {
            const QString name = QStringLiteral("Computer %1").arg(n);
            bool taken = false;
            for (int i = 0; i < 6; ++i)
                taken = taken || (i != row && fixedtext::TrimBlanks(names[i]).compare(name, Qt::CaseInsensitive) == 0);
            if (!taken) {
                txtName[k]->setText(name);
                break;
            }
        }
    }
    // Takes the first colour 0..5 not held by another visible row (i < players_); colours left in
    // hidden rows are not counted. E.g. with rows 0 and 2 on colours 0 and 1, row 1 gets 2.
    if (cboColor[k]->currentIndex() < 0)
        for (int c = 0; c < 6; ++c) {
            bool taken = false;
            for (int i = 0; i < players_; ++i)
                taken = taken || (i != row && colors[i] == c);
            if (!taken) {
                cboColor[k]->setCurrentIndex(c);
                break;
            }
        }
}

void frmChoosePlayers::Prefill(const NewGameChoice& choice)
{
    for (int i = 0; i < 6; ++i) {
        // SetComputer runs first, so a computer row may get a generated name and colour that the
        // choice's own values then overwrite. Rows past the choice's lists keep their contents,
        // and a missing kind counts as Person.
        SetComputer(i, choice.Computer.value(i, false));
        if (i < choice.Names.size())
            txtName[size_t(i)]->setText(choice.Names[i]);
        if (i < choice.Colors.size())
            cboColor[size_t(i)]->setCurrentIndex(choice.Colors[i]);
    }
}

void frmChoosePlayers::ShowRows(int n)
{
    // Clamped to 1..6; rows past the count are hidden but keep their contents.
    players_ = std::clamp(n, 1, 6);
    for (int i = 0; i < 6; ++i) {
        const bool shown = i < players_;
        const size_t k = size_t(i);
        lblPlayer[k]->setVisible(shown);
        txtName[k]->setVisible(shown);
        cboColor[k]->setVisible(shown);
        picColor[k]->setVisible(shown);
        cboKind[k]->setVisible(shown);
    }
    CheckBegin();
}

int frmChoosePlayers::Ask(int n)
{
    ShowRows(n);
    // The first empty name waits for typing; with every name filled in, "&Begin" does.
    QWidget* focus = cmdBegin;
    for (int i = 0; i < players_; ++i)
        if (fixedtext::TrimBlanks(txtName[size_t(i)]->text()).isEmpty()) {
            focus = txtName[size_t(i)];
            break;
        }
    focus->setFocus();
    // Resizes to the rows now visible before the dialog opens.
    adjustSize();
    // Returns the visible row count on acceptance, otherwise 0.
    return ExecModal(this) == QDialog::Accepted ? players_ : 0;
}

void frmChoosePlayers::CheckBegin()
{
    cmdBegin->setEnabled(newgame::BeginEnabled(Names(), Colors(), players_));
}

void frmChoosePlayers::PaintSwatch(int row)
{
    const int color = cboColor[size_t(row)]->currentIndex();
    // An unset colour gets a dashed outline. A set colour gets a fill in the player colour, with a
    // border darker(170) of it.
    const QString style =
        color < 0 ? QStringLiteral("border: 1px dashed #aab7b8; border-radius: 4px;")
                  : QStringLiteral("background: %1; border: 1px solid %2; border-radius: 4px;")
                        .arg(vocab::PlayerColor(color).name(), vocab::PlayerColor(color).darker(170).name());
    // The rule is scoped by the frame's object name, e.g. "#picColor2 { ... }".
    picColor[size_t(row)]->setStyleSheet(QStringLiteral("#picColor%1 { %2 }").arg(row).arg(style));
    // Stores the colour index on the frame (-1 when unset), so it can be read without parsing the
    // style sheet.
    picColor[size_t(row)]->setProperty("color", color);
}

void frmChoosePlayers::Begin()
{
    // An empty notice lets the choice through; otherwise the notice is shown as an information box
    // and the dialog stays open for correction.
    const QString notice = newgame::BeginNotice(Names(), Colors(), players_);
    if (!notice.isEmpty()) {
        table_.ShowMessage(notice, int(msg::Information), QStringLiteral("App.Title"));
        return;
    }
    accept();
}
