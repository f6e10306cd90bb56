#pragma once

// The draw of the skill cards at the start of a game: the players draw one card each, in seat
// order. A card is Privileged, Pioneer or Primitive with s = Int(Rnd x 2.99), so Primitive is
// a little less likely than the other two.

#include <QList>
#include <QString>
#include <QStringList>

class RandomSource;

class SkillDraw {
public:
    // The players still to draw, in seat order, with their colours.
    SkillDraw(RandomSource& random, QStringList names, QList<int> colors);

    bool Done() const { return next_ >= names_.size(); }
    // The player whose turn it is to draw ("" once done), and that player's colour.
    QString CurrentName() const;
    int CurrentColor() const;
    int Drawn() const { return int(cards_.size()); }

    // The current player draws; returns the skill drawn (0..2). Nothing happens once done (-1).
    int Draw();

    // Skills drawn, in drawing order (= seat order).
    const QList<int>& Cards() const { return cards_; }
    // "Alex drew a Pioneer card." for the last draw; "" before the first.
    const QString& ResultLine() const { return result_; }

    // "PIONEER" as a word: "Pioneer".
    static QString CardWord(int skill);

private:
    RandomSource& random_;
    QStringList names_;
    QList<int> colors_;
    int next_ = 0;
    QList<int> cards_;
    QString result_;
};
