/*
 * Tries the name as a player's first; failing that, strips a trailing " City " and one digit and
 * tries the rest.
 */
#include "ai/SeatOf.h"

#include "game/MutuMod.h"

#include <QRegularExpression>

namespace ai {

int SeatOf(const MutuMod& mod, const QString& name)
{
    if (const int seat = mod.PlayerIndexByName(name); seat > 0)
        return seat;
    static const QRegularExpression city(QStringLiteral(" City \\d$"));
    QString player = name;
    player.remove(city);
    return mod.PlayerIndexByName(player);
}

} // namespace ai
