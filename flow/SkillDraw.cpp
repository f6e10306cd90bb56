/*
 * Walks the players in seat order, one per Draw call. Each draw takes a skill from the random
 * source, appends it to the cards, sets the result line and moves to the next seat.
 */
#include "flow/SkillDraw.h"

#include "game/Random.h"
#include "game/Vocabulary.h"

#include <cmath>

SkillDraw::SkillDraw(RandomSource& random, QStringList names, QList<int> colors)
    : random_(random), names_(std::move(names)), colors_(std::move(colors))
{
}

QString SkillDraw::CurrentName() const { return Done() ? QString() : names_[next_]; }

int SkillDraw::CurrentColor() const
{
    return Done() || next_ >= colors_.size() ? -1 : colors_[next_];
}

int SkillDraw::Draw()
{
    if (Done())
        return -1;
    // Rnd is scaled by 2.99 and floored, e.g. 0.5 gives 1.495 and so skill 1; the clamp keeps the
    // skill in 0..2 whatever Rnd returns.
    const int s = std::clamp(int(std::floor(random_.Rnd() * 2.99)), 0, 2);
    cards_.append(s);
    result_ = names_[next_] + QStringLiteral(" drew a ") + CardWord(s) + QStringLiteral(" card.");
    ++next_;
    return s;
}

QString SkillDraw::CardWord(int skill)
{
    const QString title = QString::fromLatin1(vocab::Skills[size_t(std::clamp(skill, 0, 2))].CardTitle);
    return title.left(1) + title.mid(1).toLower();
}
