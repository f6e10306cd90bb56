#pragma once

// What the players choose before a game starts: its type, how many play, their names and
// colours, and the checks the "&Begin" button makes.

#include <QList>
#include <QString>
#include <QStringList>

struct NewGameChoice {
    int GameType = 0; // vocab::GameTypeValue
    int Players = 1;  // 1..6
    QStringList Names; // one per player, as typed
    QList<int> Colors; // one per player, colour 0..5
    QList<bool> Computer; // one per player: played by the computer (missing: a person)

    bool operator==(const NewGameChoice&) const = default;
};

namespace newgame {

inline constexpr int MaxNameLength = 15;

// The New Game dialog's scroll bar runs inverted: shown number = 7 - value.
inline int PlayersFromScroll(int value) { return 7 - value; }
inline int ScrollFromPlayers(int players) { return 7 - players; }
// A digit key "1".."6" sets the number of players; any other key gives 0 (ignored).
int PlayersFromKey(QChar key);

// Whether a saved game can hold the name as typed: one byte per character (Latin-1). Names
// that cannot would come back altered, possibly equal to another player's.
bool NameFitsFile(const QString& name);

// "&Begin" is enabled while every name of the first n is non-empty once trimmed and fits the
// file, and every colour chosen (colour < 0: none chosen).
bool BeginEnabled(const QStringList& names, const QList<int>& colors, int n);
// The notice "&Begin" gives for the first n rows, or "" when the choice may start a game.
// Names are compared as the players' records read them back, without the blanks around them.
QString BeginNotice(const QStringList& names, const QList<int>& colors, int n);

// The rows "/fillp" puts into Choose Players: six names and colours.
NewGameChoice Prefilled();

// The question asked when the map has room for fewer than 3 cities per player; "" when the map
// is large enough.
QString SmallMapWarning(int possibleCities, int players);

} // namespace newgame
