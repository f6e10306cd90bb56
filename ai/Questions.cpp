// The table's questions. The seat ends a step when asked (its moves are made by then). On
// another seat's proposal it weighs what the round costs it against what it gains: a road-use
// permission costs nothing, so it is given, for a price where the game sets one; in Majority
// Rule a motion serves the nation and passes; in Autonomy a fair share is paid only when it
// brings the seat's cash nearer its starting balance, since any distance from it costs points.

#include "actions/Permission.h"
#include "ai/ComputerSeat.h"
#include "ai/DecisionClock.h"
#include "ai/Decisions.h"
#include "game/MutuMod.h"

#include <QRegularExpression>

namespace ai {

int ComputerSeat::Answer(const MutuMod&, int, const QString&, const QList<int>& offered)
{
    const DecisionClock clock(*this);
    return offered.first();
}

// What agreeing to the round's proposal is worth to the seat, in points; `mine` when the seat
// (or one of its cities) is the one acting.
double ProposalWorth(const MutuMod& mod, int seat, const QString& message, bool* mine)
{
    const CPlayer* me = mod.Players(seat);
    const QString name = me ? me->Name() : QString();
    *mine = !name.isEmpty() && (message.startsWith(name + QStringLiteral(" City ")) ||
                                message.startsWith(name + QStringLiteral(" is ")) ||
                                message.contains(QStringLiteral(" with ") + name + QStringLiteral(" City ")));
    if (*mine || message.startsWith(QStringLiteral("End the ")))
        return 1;
    if (mod.GameType == vocab::Autonomy) {
        static const QRegularExpression share(QStringLiteral("fair share will be (\\d+),000 workers"));
        const QRegularExpressionMatch m = share.match(message);
        if (m.hasMatch() && me) {
            const int pay = FairShare(mod, m.captured(1).toInt());
            // Cash points are money / 10; the score loses the distance from 20 of them.
            return (std::abs(me->Money() - 200) - std::abs(me->Money() - pay - 200)) / 10.0;
        }
    }
    return 0;
}

void ComputerSeat::AnswerRow(const MutuMod& mod, int seat, PermissionRound& round, int row)
{
    const DecisionClock clock(*this);
    bool mine = false;
    const double worth = ProposalWorth(mod, seat, round.Message(), &mine);
    if (round.CostPanel() && !mine) {
        if (!round.CostItems().isEmpty()) {
            // Barter: a unit of a kind one of the seat's cities lacks, if the payer holds one.
            static const QRegularExpression item(QStringLiteral("^(\\w+) \\((\\d+)\\)$"));
            int choice = 0;
            for (int i = 1; i <= 5 && i < round.CostItems().size() && choice == 0; ++i) {
                const QRegularExpressionMatch m = item.match(round.CostItems()[i]);
                if (!m.hasMatch() || m.captured(2).toInt() < 1)
                    continue;
                for (const CityRef& c : PlacedCities(mod, seat))
                    if (c.City->Resources(i - 1) == 0)
                        choice = i;
            }
            round.ChooseCostItem(row, choice);
        } else {
            // Making Money: a modest toll the payer's money covers.
            const CPlayer* payer = mod.Players(mod.CityOwnerAt(mod.Click.CostTag));
            round.SetPrice(row, std::clamp(payer ? payer->Money() / 20 : 0, 0, 10));
        }
    }
    round.SetYes(row, mine || worth >= 0);
}

RoundMove ComputerSeat::MoveRound(const MutuMod&, int, const PermissionRound& round)
{
    const DecisionClock clock(*this);
    if (round.OkEnabled() || round.StarEnabled())
        return RoundMove::Accept;
    if (round.RetryEnabled())
        return RoundMove::NextGroup;
    return RoundMove::Wait;
}

} // namespace ai
