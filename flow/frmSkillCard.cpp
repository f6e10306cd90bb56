/*
 * Shows a city's skill cards in two columns, this generation and next. Each column is a stacked
 * widget holding one card per level, 0 to 2, built once. SetCity therefore only switches which
 * page is in front and does not rebuild any card. The caption and both levels come from the info
 * helpers, and CurrentLevel and NextLevel read the front pages back. "&Close" rejects the dialog.
 */
#include "flow/frmSkillCard.h"

#include "flow/InfoWindow.h"
#include "game/MutuMod.h"
#include "ui/SkillCardPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {
// Writes cards[0..2] in place, one panel per level, so that a page index in the stack equals the
// skill level it shows.
QStackedWidget* CardColumn(QWidget* parent, std::array<SkillCardPanel*, 3>& cards, const char* name)
{
    auto* stack = new QStackedWidget(parent);
    stack->setObjectName(QString::fromLatin1(name));
    for (int level = 0; level < 3; ++level) {
        cards[size_t(level)] = new SkillCardPanel(stack);
        cards[size_t(level)]->SetSkill(level, false);
        stack->addWidget(cards[size_t(level)]);
    }
    return stack;
}

QLabel* ColumnHeading(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    // 110 percent letter spacing spreads the capitalised heading slightly wider.
    bold.setLetterSpacing(QFont::PercentageSpacing, 110);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

frmSkillCard::frmSkillCard(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSkillCard"));
    setWindowTitle(QStringLiteral("City's Skill Card"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(16, 14, 16, 14);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(8);
    grid->addWidget(ColumnHeading(this, QStringLiteral("THIS GENERATION")), 0, 0);
    grid->addWidget(ColumnHeading(this, QStringLiteral("NEXT GENERATION")), 0, 1);
    current_ = CardColumn(this, pnlSkillCurrent, "pnlSkillCurrent");
    next_ = CardColumn(this, pnlSkillNext, "pnlSkillNext");
    grid->addWidget(current_, 1, 0);
    grid->addWidget(next_, 1, 1);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    cmdClose->setMinimumWidth(88);
    grid->addWidget(cmdClose, 2, 0, 1, 2, Qt::AlignHCenter);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSkillCard::SetCity(const MutuMod& mod, const CCity& city)
{
    setWindowTitle(info::SkillCardCaption(mod, city));
    // The level is used directly as the page index; QStackedWidget ignores an index outside 0 to
    // 2, and the card already in front stays.
    current_->setCurrentIndex(info::ThisGenerationSkill(city));
    next_->setCurrentIndex(info::NextGenerationSkill(city));
}

int frmSkillCard::CurrentLevel() const { return current_->currentIndex(); }
int frmSkillCard::NextLevel() const { return next_->currentIndex(); }
