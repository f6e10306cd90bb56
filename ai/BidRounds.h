#pragma once

// The computer bidders of an auction answer each other and the people: round after round each
// of them still bidding may raise its bid, until a round in which none does.

#include <functional>

class AuctionBids;
class MutuMod;

namespace ai {

class Seat;

// computerAt: the strategy of a computer seat, nullptr for a person or an empty seat.
void AnswerBids(const MutuMod& mod, AuctionBids& bids, const std::function<Seat*(int seat)>& computerAt);

} // namespace ai
