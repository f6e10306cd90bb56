/*
 * Builds all four game-type description panels up front, each hidden, from DescribeGameType,
 * vocab::GameTypes and a per-type picture list. SetUpWindow makes exactly one panel visible, sets
 * the caption, forces polish and layout so adjustSize measures only that panel, and then places
 * the window. showEvent places it again once shown. The stylesheet selects frames and labels
 * through the "role" property that BuildPanel sets.
 */
#include "flow/frmGameInfo.h"

#include "flow/GameDescriptions.h"
#include "game/Vocabulary.h"
#include "ui/ArtIcons.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// kMargin is used for the window's margins, and twice over for the gap above the button; every
// paragraph is kTextWidth wide; the pictures are kPictureSize square.
constexpr int kMargin = 12;
constexpr int kTextWidth = 540;
constexpr int kPictureSize = 80;

// The pictures beside each type's title.
const std::array<QStringList, 4> kPictures = {{
    {QStringLiteral("gameinfo/barter")},
    {QStringLiteral("gameinfo/ballot")},
    {QStringLiteral("gameinfo/banknote"), QStringLiteral("gameinfo/bank")},
    {QStringLiteral("gameinfo/hourglass")},
}};

// Text that is read, never edited or selected, and never takes the focus.
QLabel* ReadOnlyText(const QString& text, QWidget* parent)
{
    // Plain text, so the description strings are never read as markup.
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

} // namespace

frmGameInfo::frmGameInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmGameInfo"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(2 * kMargin); // the button sits twice the panel's margin below it
    // BuildPanel also records each panel's title and subtitle labels; each panel starts hidden.
    for (int t = 0; t < 4; ++t) {
        pnlGame[size_t(t)] = BuildPanel(t);
        layout->addWidget(pnlGame[size_t(t)]);
    }
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(88);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    // "&OK" is the default and the cancel button: Enter and Escape both just hide the window.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The rules match the "role" property set in BuildPanel. Panel labels are given a transparent
    // background so the panel colour shows through.
    setStyleSheet(QStringLiteral(
        "QFrame[role=\"panel\"] { background: #fffdf4; border: 1px solid #d9cfa8;"
        " border-radius: 8px; }"
        "QFrame[role=\"panel\"] QLabel { background: transparent; color: #1f2a36; }"
        "QFrame[role=\"title\"] { background: #ffe45c; border: 2px solid #c9a400;"
        " border-radius: 12px; }"
        "QLabel[role=\"titleText\"] { color: #3b2f00; background: transparent; border: none; }"
        "QLabel[role=\"subtitle\"] { color: #1d4e89; font-style: italic; }"));
}

QFrame* frmGameInfo::BuildPanel(int type)
{
    // type indexes kPictures and vocab::GameTypes directly, so it must be 0..3.
    const GameDescription text = DescribeGameType(type);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlGame%1").arg(type));
    panel->setProperty("role", "panel");
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(18, 16, 18, 18);
    v->setSpacing(10);

    auto* head = new QHBoxLayout;
    head->setSpacing(14);
    auto* names = new QVBoxLayout;
    names->setSpacing(6);
    auto* titleFrame = new QFrame(panel);
    titleFrame->setProperty("role", "title");
    auto* titleRow = new QHBoxLayout(titleFrame);
    titleRow->setContentsMargins(16, 6, 16, 6);
    QLabel* title = ReadOnlyText(text.Title, titleFrame);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setProperty("role", "titleText");
    QFont big = title->font();
    // The title is 1.5 times the base size, so 10 points becomes 15, with letters spaced at 106%.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    big.setLetterSpacing(QFont::PercentageSpacing, 106);
    title->setFont(big);
    titleRow->addWidget(title);
    // Left alignment keeps the rounded title frame as wide as its text instead of the full column.
    names->addWidget(titleFrame, 0, Qt::AlignLeft);
    QLabel* subtitle = ReadOnlyText(QString::fromUtf8(vocab::GameTypes[size_t(type)].Subtitle), panel);
    subtitle->setObjectName(QStringLiteral("lblSubtitle"));
    subtitle->setProperty("role", "subtitle");
    QFont sub = subtitle->font();
    sub.setPointSizeF(sub.pointSizeF() * 1.15);
    subtitle->setFont(sub);
    names->addWidget(subtitle);
    names->addStretch();
    // The names column takes all spare width, which pushes the pictures to the right edge.
    head->addLayout(names, 1);
    for (const QString& art : kPictures[size_t(type)]) {
        auto* picture = new QLabel(panel);
        picture->setObjectName(QStringLiteral("picGame"));
        picture->setPixmap(ArtPixmap(art, kPictureSize, devicePixelRatioF()));
        head->addWidget(picture, 0, Qt::AlignTop);
    }
    v->addLayout(head);
    v->addSpacing(6);

    for (const GameDescription::Paragraph& p : text.Paragraphs) {
        QLabel* line = ReadOnlyText(p.Text, panel);
        line->setObjectName(QStringLiteral("txtObject"));
        // Centred paragraphs are single bold lines that do not wrap; the others wrap, and the
        // fixed width makes their height follow their text.
        line->setWordWrap(!p.Centred);
        line->setFixedWidth(kTextWidth);
        if (p.Centred) {
            line->setAlignment(Qt::AlignCenter);
            QFont bold = line->font();
            bold.setBold(true);
            line->setFont(bold);
            line->setContentsMargins(0, 4, 0, 4);
        }
        v->addWidget(line);
    }
    lblTitle[size_t(type)] = title;
    lblSubtitle[size_t(type)] = subtitle;
    // Each panel stays hidden until SetUpWindow picks its type.
    panel->hide();
    return panel;
}

void frmGameInfo::SetUpWindow(int type, const QString& caption)
{
    // A type outside 0..3 leaves every panel hidden.
    for (int t = 0; t < 4; ++t)
        pnlGame[size_t(t)]->setVisible(t == type);
    setWindowTitle(caption);
    ensurePolished(); // the style's fonts and margins count in the size
    // Activating the layout now makes the hidden panels drop out of the size before adjustSize
    // measures it.
    layout()->activate();
    adjustSize();
    Place();
    cmdOK->setFocus();
}

// Uses the parent's screen, or the primary screen when there is no parent.
void frmGameInfo::Place()
{
    // Centred across the screen, its top a little above the middle.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
    // With no screen available, the window keeps its current position.
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The top sits at the middle minus 0.6 of the window's height. For example, an area 1920 by
    // 1000 at the origin and a 600 by 500 window give x = 660 and y = 200.
    move(area.x() + (area.width() - width()) / 2, area.y() + area.height() / 2 - int(0.6 * height()));
}

void frmGameInfo::showEvent(QShowEvent* event)
{
    // The size is final only once shown: the first time, fonts may still settle.
    QDialog::showEvent(event);
    Place();
}
