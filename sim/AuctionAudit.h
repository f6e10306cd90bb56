#pragma once

// Follows each auction of a headless game: the winner's bid reaches the debtor and nobody else's
// money moves, and the collection moves goods only from the debtor's marked cities to the
// winner's, each unit with its cost, never more than the lot. Failures are returned as text.

#include <QString>
#include <array>

class AuctionBids;
class AuctionNotice;
class Collection;
class MutuMod;

class AuctionAudit {
public:
    explicit AuctionAudit(MutuMod& mod) : mod_(mod) {}

    // The notice of one debtor's auction was answered.
    void Noticed(const AuctionNotice& notice);
    // The bids are in; the sale is next.
    void Bidden(const AuctionBids& bids);
    // The winner is about to hand out the goods: checks the sale, then tries the transfer on the
    // real cities and puts them back, so the game itself goes on untouched.
    QString BeforeCollection(const Collection& collection);

private:
    MutuMod& mod_;
    int debtor_ = 0;
    int winner_ = 0;
    int bid_ = 0;
    std::array<int, 5> lot_{};
    std::array<qint64, 7> money_{};
    qint64 fund_ = 0;
};
