#include "ai/ComputerSeat.h"

#include "ai/DecisionClock.h"
#include "flow/MainFlow.h"
#include "game/MutuMod.h"

namespace ai {

thread_local int DecisionClock::depth_ = 0;

ComputerSeat::ComputerSeat(uint64_t seed) : dice_(seed * 0xD1B54A32D192ED03ULL + 0x8CB92BA72F3D8DD7ULL) {}

// Step 1: lines first so that trades can use them, then education with the people the plans
// left free, then exchanges and the bank.
void ComputerSeat::CityActions(Moves& moves, int seat)
{
    const DecisionClock clock(*this);
    BuildLines(moves, seat);
    Educate(moves, seat);
    Exchange(moves, seat, false);
    if (moves.Flow.Mod().GameType == vocab::MakingMoney)
        Finance(moves, seat);
}

// Step 2: the harvests are in; units go where they are missing, Food first.
void ComputerSeat::AfterProduction(Moves& moves, int seat)
{
    const DecisionClock clock(*this);
    Exchange(moves, seat, true);
    if (moves.Flow.Mod().GameType == vocab::MakingMoney)
        Finance(moves, seat);
}

} // namespace ai
