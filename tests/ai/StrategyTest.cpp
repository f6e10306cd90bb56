#include "actions/HarvestPlan.h"
#include "actions/Permission.h"
#include "ai/ComputerSeat.h"
#include "ai/Decisions.h"
#include "actions/TradeDeal.h"
#include "finance/Collections.h"
#include "finance/FinanceDeal.h"
#include "game/Harvests.h"
#include "tests/actions/ActionFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kOcean = 1 << 0, kFarmland = 1 << 2, kForest = 1 << 3, kPrairie = 1 << 4;

// A city short of people plans Food before anything else, twice when its people allow, and
// nothing else while Food is not covered; people left over after the other kinds insure the
// Food a third time.
TEST(ComputerHarvests, FoodFirst)
{
    struct Case {
        const char* what;
        int skill, population, foodHeld;
        int food;      // Food harvests planned
        bool others;   // whether any other kind is planned
        bool moreFood = false; // Prairie on the city's cell as well: another slot for Food
    };
    const Case cases[] = {
        {"Privileged with people to spare", vocab::Privileged, 20, 0, 2, true},
        {"Privileged with people left over after every kind", vocab::Privileged, 60, 0, 3, true, true},
        {"Pioneer with just enough for two Food harvests", vocab::Pioneer, 10, 0, 2, false},
        {"Primitive with people for one harvest only", vocab::Primitive, 12, 0, 1, false},
        {"Pioneer with people for one harvest only", vocab::Pioneer, 7, 0, 1, false},
        {"a city already fed plans none", vocab::Privileged, 20, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture f(vocab::Barter);
        f.AddPlayer(1, "Alex");
        f.SetCell(4, 4, kOcean | kFarmland | kForest | (c.moreFood ? kPrairie : 0));
        CCity& city = f.AddCity(1, 1, 4, 4, c.population, c.skill);
        for (int k = 0; k < c.foodHeld; ++k)
            city.AddRes(vocab::Food, 1000);
        HarvestPlan plan(f.m, 1, 1);
        ai::ComputerSeat seat(1);
        ASSERT_TRUE(seat.PlanHarvests(f.m, plan));
        EXPECT_EQ(plan.TotalHarvests(vocab::Food), c.food);
        EXPECT_EQ(plan.TotalHarvests() > plan.TotalHarvests(vocab::Food), c.others);
        EXPECT_GE(plan.Available(), 0);
    }
}

// Spare units go where their kind is missing: between the seat's own cities as a gift, with
// another seat as a swap of a spare unit for the missing one.
TEST(ComputerExchanges, AMissingKindIsBroughtIn)
{
    struct Case {
        const char* what;
        int type;
        bool sameOwner;
    };
    const Case cases[] = {
        {"Barter, another seat", vocab::Barter, false},
        {"Majority Rule, another seat", vocab::MajorityRule, false},
        {"Barter, own cities", vocab::Barter, true},
        {"Making Money, own cities", vocab::MakingMoney, true},
        {"Autonomy, own cities", vocab::Autonomy, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActionFixture f(c.type);
        f.m.CurrencySymbol = c.type == vocab::MakingMoney ? "$" : c.type == vocab::Autonomy ? "H" : "";
        CCity& mine = f.AddCity(1, 1, 3, 5);
        CCity& other = c.sameOwner ? f.AddCity(1, 2, 7, 5) : f.AddCity(2, 1, 7, 5);
        f.m.Generation = 2;
        f.m.Transport.Add(f.m.CellName(3, 5), f.m.CellName(7, 5), 1);
        GameFixture::Stock(mine, {vocab::Fiber, vocab::Fiber, vocab::Fiber});
        GameFixture::Stock(other, {vocab::Wood, vocab::Wood, vocab::Wood});
        if (c.sameOwner)
            GameFixture::Stock(other, {vocab::Fiber});
        ai::ComputerSeat seat(1);
        QString proposal;
        f.table.onBarter = [&](BarterDeal& deal) { return seat.ProposeBarter(f.m, 1, deal); };
        f.AcceptAll();
        std::map<QString, int> counts;
        ai::Moves moves{f.flow, counts, [] {}, [](long long) {}};
        seat.CityActions(moves, 1);
        EXPECT_EQ(mine.Resources(vocab::Wood), 1);
        EXPECT_EQ(other.Resources(vocab::Wood), 2);
        // A swap gives one spare Fiber in return; own cities give without return.
        EXPECT_EQ(mine.Resources(vocab::Fiber), c.sameOwner ? 3 : 2);
        EXPECT_GE(counts["trade"], 1);
    }
}

// The Banker issues money only to lend it: as much as the customer asks to borrow beyond what
// the bank holds, and nothing for himself.
TEST(ComputerFinance, TheBankerIssuesOnlyWhatItLends)
{
    struct Case {
        const char* what;
        int bankMoney, asked;
        bool self;
        int issued;
    };
    const Case cases[] = {
        {"nothing asked", 0, 0, false, 0},
        {"two loans from an empty bank", 0, 2, false, 400},
        {"the bank holds enough", 300, 1, false, 0},
        {"the bank holds part of it", 300, 2, false, 200},
        {"the Banker alone at the window", 0, 0, true, 0},
        {"the Banker alone, asked anyway", 0, 3, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture f(vocab::MakingMoney);
        f.AddPlayer(1, "Alex").SetMoney(c.bankMoney);
        f.AddPlayer(2, "Betty");
        FinanceDeal deal(f.m, 1, c.self ? 1 : 2);
        ai::ComputerSeat banker(1);
        banker.Issue(f.m, 1, deal, c.asked);
        EXPECT_EQ(deal.BankMoney() - c.bankMoney, c.issued);
    }
}

// A row of the permission window: granted when it costs the seat nothing or gains it more than
// it costs, refused otherwise.
TEST(ComputerPermission, ACostlyPermissionIsRefused)
{
    struct Case {
        const char* what;
        int type;
        QString message;
        int money; // the voter's money
        bool yes;
    };
    const QString share = QStringLiteral(
        "\r\n\r\nEach player's fair share will be 6,000 workers/2 players = H3,000 money work time credits "
        "from each player paid to Alex.");
    const Case cases[] = {
        {"Autonomy: another's line costs a share that moves cash away from the start", vocab::Autonomy,
         "Alex City 1 proposes to build a transportation line with the work of 6,000 people." + share, 200, false},
        {"Autonomy: the share brings cash back toward the start", vocab::Autonomy,
         "Alex City 1 proposes to build a transportation line with the work of 6,000 people." + share, 260, true},
        {"Autonomy: ending the step costs nothing", vocab::Autonomy, "End the resource production step.", 200, true},
        {"Majority Rule: another's line serves the nation", vocab::MajorityRule,
         "Alex City 1 proposes to build a transportation line with the work of 6,000 people.", 0, true},
        {"Autonomy: the seat's own proposal", vocab::Autonomy,
         "Betty City 1 proposes to build a transportation line with the work of 6,000 people." + share, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActionFixture f(c.type);
        f.m.CurrencySymbol = c.type == vocab::Autonomy ? "H" : "";
        f.m.Players(2)->SetMoney(c.money);
        f.m.Players(1)->SetMoney(200);
        PermissionRound round(f.m, c.message, VoterGroups(f.m), 2, 0);
        round.SetUp();
        if (round.Rows().isEmpty())
            round.NextGroup(); // the voters
        int row = -1;
        for (int i = 0; i < round.Rows().size(); ++i)
            if (round.Rows()[i].Name == "Betty")
                row = i;
        ASSERT_GE(row, 0);
        ai::ComputerSeat seat(2);
        round.SetYes(row, !c.yes);
        seat.AnswerRow(f.m, 2, round, row);
        EXPECT_EQ(round.Rows()[row].Yes, c.yes);
    }
}

// Making Money: the seat sells a spare unit to a city that lacks its kind. A buyer richer than
// the seat outranks it, so the seat offers all its spare units of the kind for all the buyer
// may pay; a poorer buyer is asked a third of its money for one unit.
TEST(ComputerExchanges, ARicherBuyerPaysAllItMay)
{
    struct Case {
        const char* what;
        int sellerMoney, buyerMoney;
        int sold, paid;
    };
    const Case cases[] = {
        {"a buyer richer than the seat", 0, 500, 3, 498},
        {"a buyer poorer than the seat", 600, 300, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActionFixture f(vocab::MakingMoney);
        f.m.CurrencySymbol = "$";
        f.m.Step = 2;
        f.m.Flow.Banker = 2;
        CCity& mine = f.AddCity(1, 1, 3, 5);
        CCity& theirs = f.AddCity(2, 1, 7, 5);
        f.m.Transport.Add(f.m.CellName(3, 5), f.m.CellName(7, 5), 1);
        GameFixture::Stock(mine, {vocab::Food, vocab::Fiber, vocab::Fiber, vocab::Fiber, vocab::Fiber});
        GameFixture::Stock(theirs, {vocab::Food});
        f.m.Players(1)->SetMoney(c.sellerMoney);
        f.m.Players(2)->SetMoney(c.buyerMoney);
        ai::ComputerSeat seat(1);
        f.table.onTrade = [&](TradeDeal& deal) { return seat.ProposeTrade(f.m, 1, deal); };
        f.AcceptAll();
        std::map<QString, int> counts;
        ai::Moves moves{f.flow, counts, [] {}, [](long long) {}};
        seat.AfterProduction(moves, 1);
        EXPECT_EQ(theirs.Resources(vocab::Fiber), c.sold);
        EXPECT_EQ(mine.Resources(vocab::Fiber), 4 - c.sold);
        EXPECT_EQ(f.m.Players(1)->Money(), c.sellerMoney + c.paid);
        EXPECT_EQ(f.m.Players(2)->Money(), c.buyerMoney - c.paid);
    }
}

// Making Money: a debtor's three Wood go to auction before the upkeep, with one generation
// after this one. Each unit saves one of the seat's two joined cities the missing-kind tax at
// one of the two upkeeps to come ($1,000 each; a unit beyond those would save nothing): the
// seat joins, bids just enough to lead (ties go to the lower seat) up to that worth, and hands
// the units out where Wood is fewest.
TEST(ComputerAuctions, BidsUpToTheLotsWorth)
{
    struct Case {
        const char* what;
        int rivalBid; // the higher seat's bid before the seat's turn
        int bid;      // the seat's bid after its turn
    };
    const Case cases[] = {
        {"nobody bid yet", 0, 1},
        {"a rival's bid below the worth is matched", 25, 25},
        {"a rival's bid at the worth is matched", 30, 30},
        {"a rival's bid beyond the worth is left alone", 31, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActionFixture f(vocab::MakingMoney, 2, 3);
        f.m.CurrencySymbol = "$";
        f.m.Generation = 2;
        f.m.Step = 2;
        f.m.Flow.Banker = 3;
        CCity& mine = f.AddCity(1, 1, 3, 5);
        CCity& second = f.AddCity(1, 2, 3, 9);
        CCity& debtor = f.AddCity(2, 1, 7, 5);
        f.AddCity(3, 1, 5, 5);
        f.m.BankLocation = f.m.CellName(5, 5);
        for (const QString& city : {f.m.CellName(3, 5), f.m.CellName(3, 9), f.m.CellName(7, 5)})
            f.m.Transport.Add(city, f.m.BankLocation, 3);
        GameFixture::Stock(debtor, {vocab::Food, vocab::Wood, vocab::Wood, vocab::Wood});
        GameFixture::Stock(second, {vocab::Wood});
        f.m.Players(1)->SetMoney(100);
        f.m.Players(3)->SetMoney(100);
        ai::ComputerSeat seat(1);
        AuctionNotice notice(f.m, "Betty");
        ASSERT_EQ(notice.Lot()[vocab::Wood], 3);
        EXPECT_DOUBLE_EQ(ai::LotWorth(f.m, 1, notice.Lot(), f.m.BankLocation, false), 30);
        const bool joins = seat.JoinsAuction(f.m, 1, notice);
        EXPECT_TRUE(joins);
        notice.Answer(1, joins);
        notice.Answer(3, true);
        AuctionBids bids(f.m, notice);
        if (c.rivalBid > 0)
            bids.Place(3, c.rivalBid);
        seat.Bid(f.m, 1, bids, 0);
        EXPECT_EQ(bids.Bid(1), c.bid);
        if (c.bid == 0)
            continue;
        EXPECT_EQ(bids.HighestBidder(), 1);
        Collection collection(f.m, 1, f.m.BankLocation, notice.Lot());
        ASSERT_TRUE(seat.Collect(f.m, 1, collection));
        collection.Transfer(f.m, 2);
        EXPECT_EQ(mine.Resources(vocab::Wood), 2);
        EXPECT_EQ(second.Resources(vocab::Wood), 2);
        EXPECT_EQ(debtor.Resources(vocab::Wood), 0);
    }
}

// Two of the seat's cities on a river. The builder keeps the people of two Food harvests, of
// one for the edge that joins the pair (joined, each makes up the other's failed harvest), so
// an unskilled city joins a neighbour but not a city two edges away.
TEST(ComputerLines, APairIsJoinedWhenItsFoodAllowsIt)
{
    struct Case {
        const char* what;
        int skill, generation, edges;
        bool joined;
    };
    const Case cases[] = {
        {"Privileged, two edges, later generations", vocab::Privileged, 2, 2, true},
        {"Privileged, two edges, last generation", vocab::Privileged, 3, 2, true},
        {"Primitive, a neighbour", vocab::Primitive, 3, 1, true},
        {"Primitive, two edges", vocab::Primitive, 3, 2, false},
    };
    constexpr int kRiver = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActionFixture f(vocab::Barter, kRiver);
        f.m.Generation = int16_t(c.generation);
        std::pair<int, int> a{3, 1}, b = a;
        for (int k = 0; k < c.edges; ++k)
            b = f.Next(b, 3);
        for (const auto& [x, y] : {a, b}) {
            CBoard::Cell cell = f.m.Board.CellAt(x, y);
            cell.Terrain = kOcean | kFarmland;
            f.m.Board.SetCell(x, y, cell);
        }
        CCity& first = f.AddCity(1, 1, a.first, a.second, 20, c.skill);
        CCity& second = f.AddCity(1, 2, b.first, b.second, 20, c.skill);
        f.AcceptAll();
        ai::ComputerSeat seat(1);
        std::map<QString, int> counts;
        ai::Moves moves{f.flow, counts, [] {}, [](long long) {}};
        seat.CityActions(moves, 1);
        EXPECT_EQ(f.m.Transport.IsConnected(first.Location(), second.Location()), c.joined);
        // In the last generation nobody is taught, so only the line took people.
        if (c.generation == 3) {
            EXPECT_GE(std::min(first.FreePeople(), second.FreePeople()), WorkersForHarvests(c.skill, 1));
        }
    }
}

// A new city goes where it can be fed: Food outweighs every other kind and a line to the
// seat's other city; between sites with Food, the one a short line joins to that city wins.
TEST(ComputerSites, FoodFirstThenAPartner)
{
    struct Case {
        const char* what;
        int type;
        int nearTerrain;
        bool nearChosen;
    };
    const Case cases[] = {
        {"the near site has no Food", vocab::Barter, kFarmland | kForest, false},
        {"Making Money: the near site has no Food, though the Bank is next to it", vocab::MakingMoney,
         kFarmland | kForest, false},
        {"both have Food", vocab::Barter, kOcean | kFarmland, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActionFixture f(c.type);
        f.m.Generation = 2;
        f.m.Step = 0;
        const std::pair<int, int> home{3, 1}, nearSite = f.Next(f.Next(home, 3), 3), farSite{8, 9};
        for (const auto& [cell, terrain] : {std::pair{home, kOcean | kFarmland}, std::pair{nearSite, c.nearTerrain},
                                            std::pair{farSite, int(kOcean)}}) {
            CBoard::Cell board = f.m.Board.CellAt(cell.first, cell.second);
            board.Terrain = uint8_t(terrain);
            f.m.Board.SetCell(cell.first, cell.second, board);
        }
        f.AddCity(1, 1, home.first, home.second, 20, vocab::Privileged);
        f.AddCity(1, 2, 0, 0, 20, vocab::Privileged);
        if (c.type == vocab::MakingMoney) {
            const std::pair<int, int> bank = f.Next(nearSite, 2);
            f.AddCity(2, 1, bank.first, bank.second);
            f.m.Flow.Banker = 2;
            f.m.BankLocation = f.m.CellName(bank.first, bank.second);
        }
        ai::ComputerSeat seat(1);
        const QList<ai::Cell> free{{farSite.first, farSite.second}, {nearSite.first, nearSite.second}};
        const std::optional<ai::Cell> site = seat.CitySite(f.m, 1, free, false);
        ASSERT_TRUE(site.has_value());
        EXPECT_EQ(*site == free[1], c.nearChosen);
    }
}

} // namespace
