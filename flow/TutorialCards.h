#pragma once

// The fourteen tutorial cards: their lines (five of them set per game type when a game is
// initialised) and the procedure that shows one through the table.

#include <QList>
#include <QString>

class MutuMod;

struct TutorialLine {
    enum Kind { Heading, Bullet, Text, Note, Fraction, Closing };
    Kind kind = Text;
    QString text;        // a fraction's numerator
    QString denominator; // fractions only
    QString trailer;     // fractions only: the text right of the fraction
    bool operator==(const TutorialLine&) const = default;
};

struct TutorialCard {
    int number = 0;
    QList<TutorialLine> lines; // lines without text are part of the card but show nothing
};

// The card's lines with the per-game-type lines of gameType (0..3).
TutorialCard TutorialCardContent(int card, int gameType);

// Sets the per-game-type lines of cards 1, 5 and 6 (done when a game is initialised).
void SetTutorialLines(MutuMod& mod, int gameType);

// Shows card 0..13 titled title, unless cards are switched off and force is false. Closing the
// card switches the cards on exactly when the "do not show" box was left unticked.
void ShowTutorialCard(MutuMod& mod, const QString& title, int card, bool force = false);
