#pragma once

// What each game type is about, as the game description window tells it: a title and the
// paragraphs below it.

#include <QList>
#include <QString>

struct GameDescription {
    struct Paragraph {
        QString Text;         // as shown, with its leading blanks
        bool Centred = false; // a formula line stands in the middle of the panel
    };
    QString Title; // "BARTER:"
    QList<Paragraph> Paragraphs;
};

// type: 0..3 (vocab::GameTypeValue); anything else gives an empty description.
GameDescription DescribeGameType(int type);
