#include "ai/BidRounds.h"

#include "ai/Seat.h"
#include "finance/Collections.h"

namespace ai {

// Bids only rise, and a seat raises only up to what the lot is worth to it (or all its money),
// so the rounds end; the cap is a guard against a strategy that never settles, not a rule.
constexpr int kMostRounds = 10000;

void AnswerBids(const MutuMod& mod, AuctionBids& bids, const std::function<Seat*(int seat)>& computerAt)
{
    for (int round = 0; round < kMostRounds; ++round) {
        bool raised = false;
        for (int seat = 1; seat <= 6; ++seat) {
            Seat* s = bids.Enabled(seat) ? computerAt(seat) : nullptr;
            if (!s)
                continue;
            const int before = bids.Bid(seat);
            s->Bid(mod, seat, bids, round);
            raised = raised || bids.Bid(seat) != before;
        }
        if (!raised)
            return;
    }
}

} // namespace ai
