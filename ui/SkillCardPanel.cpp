/*
 * Builds a fixed-size card of five word-wrapped labels in one column and, on SetSkill, fills them
 * from the vocabulary's entry for the skill and restyles the whole card in that skill's band
 * colour. The constructor only lays the labels out, so the card shows no wording until SetSkill is
 * called.
 */
#include "ui/SkillCardPanel.h"

#include "game/Vocabulary.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// The band colour of each skill's card, the highest skill the richest.
const QColor kBand[3] = {QColor(0xb0, 0x84, 0x0c), QColor(0x2e, 0x7d, 0x32), QColor(0x8d, 0x55, 0x24)};

// Each label is plain, unselectable, wrapping text; its object name is the selector the style
// sheet in SetSkill uses to colour it.
QLabel* CardText(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}
} // namespace

SkillCardPanel::SkillCardPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlSkillCard"));
    setFixedSize(210, 250);
    auto* v = new QVBoxLayout(this);
    // No side or top margin, so the title's coloured band runs to the card's edges; the 12 pixels
    // below keep the harvest lines off the bottom border.
    v->setContentsMargins(0, 0, 0, 12);
    v->setSpacing(8);
    lblTitle = CardText(this, "lblTitle");
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setFixedHeight(40);
    QFont title = lblTitle->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.25);
    title.setLetterSpacing(QFont::PercentageSpacing, 110);
    lblTitle->setFont(title);
    v->addWidget(lblTitle);
    lblSkills = CardText(this, "lblSkills");
    lblSkills->setContentsMargins(14, 4, 14, 0);
    v->addWidget(lblSkills);
    // The stretch pushes the employ heading and both harvest lines to the foot of the card,
    // however long the skills text is.
    v->addStretch();
    lblEmploy = CardText(this, "lblEmploy");
    lblEmploy->setText(QStringLiteral("Employ"));
    QFont bold = lblEmploy->font();
    bold.setBold(true);
    lblEmploy->setFont(bold);
    v->addWidget(lblEmploy);
    lblOneHarvest = CardText(this, "lblOneHarvest");
    lblTwoHarvests = CardText(this, "lblTwoHarvests");
    v->addWidget(lblOneHarvest);
    v->addWidget(lblTwoHarvests);
}

void SkillCardPanel::SetSkill(int skill, bool drawCard)
{
    // An out-of-range skill takes the nearest card, so 5 shows skill 2 and -1 skill 0; the clamped
    // value also indexes kBand.
    skill_ = std::clamp(skill, 0, 2);
    const vocab::SkillInfo& info = vocab::Skills[size_t(skill_)];
    lblTitle->setText(QString::fromLatin1(info.CardTitle));
    lblSkills->setText(QString::fromLatin1(drawCard ? info.DrawCardText : info.CardText));
    lblOneHarvest->setText(QString::fromLatin1(info.OneHarvest));
    lblTwoHarvests->setText(QString::fromLatin1(info.TwoHarvests));
    const QColor band = kBand[skill_];
    // %1, the band colour, paints the border and the title's background; %2, a darker shade of it
    // (factor 130), colours the employ heading.
    setStyleSheet(QStringLiteral(
                      "#pnlSkillCard { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                      " stop:0 #ffffff, stop:1 #f6f1e1); border: 2px solid %1; border-radius: 10px; }"
                      "#pnlSkillCard QLabel { color: #1f2a36; background: transparent; }"
                      "#pnlSkillCard #lblTitle { color: #ffffff; background: %1;"
                      " border-top-left-radius: 8px; border-top-right-radius: 8px; }"
                      "#pnlSkillCard #lblEmploy { color: %2; }")
                      .arg(band.name(), band.darker(130).name()));
}
