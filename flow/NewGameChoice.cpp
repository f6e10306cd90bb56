/*
 * The Choose Players dialog's rules without any window: digit keys to player counts, name checks,
 * the Begin button's state and notice, the "/fillp" rows and the small-map question.
 */
#include "flow/NewGameChoice.h"

#include "game/FixedText.h"

#include <QSet>

namespace newgame {

int PlayersFromKey(QChar key)
{
    // Only "1".."6" count, so "0" or "7" gives 0.
    return key >= QLatin1Char('1') && key <= QLatin1Char('6') ? key.digitValue() : 0;
}

bool NameFitsFile(const QString& name)
{
    // Each code unit must fit one byte, and the length counts code units, at most 15.
    for (QChar ch : name)
        if (ch.unicode() > 0xFF)
            return false;
    return name.size() <= MaxNameLength;
}

bool BeginEnabled(const QStringList& names, const QList<int>& colors, int n)
{
    // Fewer names or colours than players disables Begin.
    if (names.size() < n || colors.size() < n)
        return false;
    for (int i = 0; i < n; ++i)
        if (fixedtext::TrimBlanks(names[i]).isEmpty() || !NameFitsFile(names[i]) || colors[i] < 0)
            return false;
    return true;
}

QString BeginNotice(const QStringList& names, const QList<int>& colors, int n)
{
    QSet<int> seenColors;
    // Colours are checked before names, so a choice with both kinds of duplicate reports the
    // colours.
    for (int i = 0; i < n && i < colors.size(); ++i) {
        if (seenColors.contains(colors[i]))
            return QStringLiteral("Please choose unique colors.");
        seenColors.insert(colors[i]);
    }
    QSet<QString> seenNames;
    for (int i = 0; i < n && i < names.size(); ++i) {
        // "Ann " and "Ann" clash once trimmed.
        const QString name = fixedtext::TrimBlanks(names[i]);
        if (seenNames.contains(name))
            return QStringLiteral("Please choose unique names.");
        seenNames.insert(name);
    }
    return {};
}

NewGameChoice Prefilled()
{
    NewGameChoice c;
    c.Players = 6;
    c.Names = {QStringLiteral("Alex"),      QStringLiteral("Betty"), QStringLiteral("Charles"),
               QStringLiteral("Doug"),      QStringLiteral("Elizabeth"),
               QStringLiteral("Frank")};
    c.Colors = {0, 2, 3, 1, 5, 4}; // Red, Green, Blue, Yellow, White, Purple
    return c;
}

QString SmallMapWarning(int possibleCities, int players)
{
    // Three cities per player: 10 possible cities with 4 players is below 12, giving "room for 10
    // cities. With 4 players, ... up to 12 cities"; with one player the plural "s" is dropped.
    if (possibleCities >= 3 * players)
        return {};
    return QStringLiteral("The map you have chosen only has room for %1 cities. With %2 player%3, "
                          "you may need up to %4 cities at once.\nAre you sure you want to "
                          "continue?")
        .arg(possibleCities)
        .arg(players)
        .arg(players > 1 ? QStringLiteral("s") : QString())
        .arg(3 * players);
}

} // namespace newgame
