#pragma once

// Making Money's collections at a generation's end: the Banker's interest on loans and the
// government's taxes. A player who cannot pay gives what he has, and the goods of his cities
// joined to the Bank are auctioned: the highest bid goes to him, his remaining debt is paid out
// of it (the rest of the debt is dropped), and the winner takes the goods into his cities.

#include "game/Upkeep.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class MainFlow;
class MutuMod;

// The debtors of one collection, in seat order, with what each still owes (hundreds).
struct Debtors {
    QStringList Names;
    QList<int> Owed;
    QString Location; // where the winner's receiving cities must be joined
};

// The Banker collects interest (the whole balance in generation 3) from every player joined to
// the Bank; the report is shown. Returns the players who could not pay.
Debtors CollectInterestFrom(MainFlow& flow);
// The government collects the taxes of the upkeep from every player joined to the Capitol.
Debtors CollectTaxesFrom(MainFlow& flow, const TaxBases& bases);

// The auction notice for one debtor: the lot and who may take part.
class AuctionNotice {
public:
    AuctionNotice(MutuMod& mod, const QString& debtor);
    QString Title() const;
    QString Question() const;
    const QString& Debtor() const { return debtor_; }
    // The player in seat 1..6, "" for an empty seat.
    const QString& Name(int seat) const { return names_[size_t(seat)]; }
    // Units of each kind offered: every joined city keeps one Food.
    const std::array<int, 5>& Lot() const { return lot_; }
    // Seats 1..6 that are asked (money left and joined to the Bank), and their answers.
    bool Asked(int seat) const { return asked_[size_t(seat)]; }
    void Answer(int seat, bool yes);
    bool TakesPart(int seat) const { return asked_[size_t(seat)] && yes_[size_t(seat)]; }
    bool AnyoneTakesPart() const;

private:
    QString debtor_;
    std::array<QString, 7> names_;
    std::array<int, 5> lot_{};
    std::array<bool, 7> asked_{}, yes_{};
};

// The auction: bids only rise, a bid of all one's money ends one's bidding.
class AuctionBids {
public:
    AuctionBids(const MutuMod& mod, const AuctionNotice& notice);
    bool Bidding(int seat) const { return part_[size_t(seat)]; }
    const QString& Name(int seat) const { return names_[size_t(seat)]; }
    int Bid(int seat) const { return bid_[size_t(seat)]; }
    int MaxBid(int seat) const { return max_[size_t(seat)]; }
    bool Enabled(int seat) const { return part_[size_t(seat)] && enabled_[size_t(seat)]; }
    // A bid below the current one is refused; reaching all one's money closes the slider.
    void Place(int seat, int hundreds);
    // The first seat with the largest positive bid, 0 when nobody bid.
    int HighestBidder() const;

private:
    std::array<QString, 7> names_;
    std::array<bool, 7> part_{}, enabled_{};
    std::array<int, 7> bid_{}, max_{};
};

// The winner hands the goods out over his cities joined to the collection's location.
class Collection {
public:
    Collection(const MutuMod& mod, int winner, const QString& location, const std::array<int, 5>& lot);
    // "Alex City 1", ... for the winner's joined cities.
    const QStringList& Cities() const { return items_; }
    int SelectedCity() const { return selected_; } // index into Cities()
    void Select(int i);
    int Left(int r) const { return left_[size_t(r)]; }
    // The stock the selected city will have.
    int Target(int r) const;
    bool RightEnabled(int r) const { return left_[size_t(r)] > 0 && !items_.isEmpty(); }
    void Right(int r);
    void Reset();
    // "&OK": units move from the debtor's marked cities, city by city, keeping their cost.
    void Transfer(MutuMod& mod, int debtor) const;

private:
    const MutuMod& mod_;
    int winner_;
    QStringList items_;
    QList<int> numbers_;
    int selected_ = 0;
    std::array<int, 5> lot_{}, left_{};
    std::array<std::array<int, 5>, 4> targets_{}; // city 1..3
};

// One collection's auctions, debtor after debtor; returns what the debtors paid out of their
// proceeds, which goes to the Banker or the government fund.
int RunAuctions(MainFlow& flow, Debtors debtors);
