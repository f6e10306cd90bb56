/*
 * Shows one tutorial card as a modal dialog: a styled card panel of text lines, a "do not show"
 * checkbox and "&OK". ShowCard rebuilds the panel from a TutorialCard through Fill. Fill turns
 * each line into a label whose "role" property selects its style from the panel's style sheet, or
 * into a laid-out fraction. ShowCard then centres the window on the main window, runs it, and
 * returns whether the box was ticked, unticking it again afterwards.
 */
#include "flow/frmTutorial.h"

#include "flow/TutorialCards.h"
#include "ui/Stacking.h"
#include "ui/WindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The width of the text column; the panel adds 32 to it for its 16-pixel side margins.
constexpr int kCardTextWidth = 470;

// role is a dynamic property that the panel style sheet's QLabel[role="..."] selectors match on.
QLabel* Line(const QString& text, const char* role, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Plain text, so card text is never interpreted as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setProperty("role", role);
    return label;
}

// Lays out a fraction as the numerator above a one-pixel rule above the denominator, followed by
// trailing text, and indents it by the numerator's leading spaces.
QWidget* Fraction(const TutorialLine& line, QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setProperty("role", "fraction");
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(0);
    auto* stack = new QVBoxLayout;
    stack->setSpacing(1);
    // The fraction's two lines keep their leading spaces; the rule spans the wider one.
    auto* top = new QLabel(line.text.trimmed(), box);
    auto* bottom = new QLabel(line.denominator.trimmed(), box);
    top->setAlignment(Qt::AlignCenter);
    bottom->setAlignment(Qt::AlignCenter);
    top->setObjectName(QStringLiteral("lblNumerator"));
    bottom->setObjectName(QStringLiteral("lblDenominator"));
    auto* rule = new QFrame(box);
    rule->setObjectName(QStringLiteral("lnFraction"));
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background: #2c3e50;"));
    stack->addWidget(top);
    stack->addWidget(rule);
    stack->addWidget(bottom);
    // Counts every character that trimming removes, trailing ones included. For "   3" the count
    // is 3, and that many space widths in the box's font go before the stack.
    const int indent = int(line.text.size() - line.text.trimmed().size());
    row->addSpacing(box->fontMetrics().horizontalAdvance(QString(indent, QLatin1Char(' '))));
    row->addLayout(stack);
    auto* trailer = new QLabel(line.trailer, box);
    trailer->setObjectName(QStringLiteral("lblTrailer"));
    row->addWidget(trailer, 0, Qt::AlignVCenter);
    // The stretch keeps the fraction pressed to the left edge of the card.
    row->addStretch();
    return box;
}

} // namespace

frmTutorial::frmTutorial(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmTutorial"));
    setWindowTitle(QStringLiteral("Tutorial Card"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    pnlCard = new QFrame(this);
    pnlCard->setObjectName(QStringLiteral("pnlCard"));
    pnlCard->setStyleSheet(QStringLiteral(
        "#pnlCard { background: #fffcf0; border: 1px solid #c8b98a; border-radius: 6px; }"
        "#pnlCard QLabel { color: #1f2a36; background: transparent; }"
        "#pnlCard QLabel[role=\"heading\"] { color: #1d4e89; font-weight: bold; }"
        "#pnlCard QLabel[role=\"note\"] { font-style: italic; color: #5b4a1f; }"
        "#pnlCard QLabel[role=\"closing\"] { font-weight: bold; border-top: 1px solid #e0d4a8;"
        " padding-top: 6px; }"));
    // Created empty here; Fill fills it on each call and reaches it through pnlCard->layout().
    new QVBoxLayout(pnlCard);
    layout->addWidget(pnlCard);

    chkNoShow = new QCheckBox(QStringLiteral("&Do not show these messages in the future"), this);
    chkNoShow->setObjectName(QStringLiteral("chkNoShow"));
    layout->addWidget(chkNoShow);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(88);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmTutorial::Fill(const TutorialCard& card)
{
    QLayout* lines = pnlCard->layout();
    // Empties the previous card. Spacer items have a null widget(), and deleting a null pointer
    // does nothing, so they are freed safely too.
    while (QLayoutItem* item = lines->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The cast holds because the constructor gave the panel a QVBoxLayout.
    auto* v = static_cast<QVBoxLayout*>(lines);
    v->setContentsMargins(16, 14, 16, 14);
    v->setSpacing(4);
    pnlCard->setProperty("card", card.number);
    // With 470 the panel is 502 pixels wide on every card, so word wrap always breaks at the same
    // width.
    pnlCard->setFixedWidth(kCardTextWidth + 32);
    bool first = true;
    for (const TutorialLine& line : card.lines) {
        // Fraction lines are kept even when their text is empty, since the denominator or trailer
        // may still carry content.
        if (line.kind != TutorialLine::Fraction && line.text.isEmpty())
            continue; // a line this game type leaves empty
        switch (line.kind) {
        case TutorialLine::Heading:
            // A heading at the very top gets no extra gap above it.
            if (!first)
                v->addSpacing(8);
            v->addWidget(Line(line.text, "heading", pnlCard));
            break;
        case TutorialLine::Bullet: v->addWidget(Line(line.text, "bullet", pnlCard)); break;
        case TutorialLine::Text: v->addWidget(Line(line.text, "text", pnlCard)); break;
        case TutorialLine::Note:
            v->addSpacing(4);
            v->addWidget(Line(line.text, "note", pnlCard));
            break;
        case TutorialLine::Fraction: v->addWidget(Fraction(line, pnlCard)); break;
        case TutorialLine::Closing:
            v->addSpacing(6);
            v->addWidget(Line(line.text, "closing", pnlCard));
            break;
        }
        // Cleared after any line that was shown, so only a heading that comes before every other
        // line skips the gap.
        first = false;
    }
}

bool frmTutorial::ShowCard(const QString& title, const TutorialCard& card, bool boxTicked)
{
    Fill(card);
    setWindowTitle(title);
    chkNoShow->setChecked(boxTicked);
    // The window is resized to the new card before centring, so the centring uses the new size.
    adjustSize();
    windowplace::CentreOnMainWindow(this);
    cmdOK->setFocus();
    ExecModal(this); // "&OK", Escape and the close box all just close it
    // The tick is read before the box is cleared, and the box is cleared so it is not left ticked
    // once the card has closed.
    const bool ticked = chkNoShow->isChecked();
    chkNoShow->setChecked(false);
    return ticked;
}
