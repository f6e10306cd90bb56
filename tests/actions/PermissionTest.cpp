/*
 * Covers the permission round between a proposed action and its doing. IndicesToNames turns route
 * owner indices into groups of player names, and a PermissionRound shows one group at a time,
 * gathers Yes answers and any prices or payment items, and settles the payments in Accept through
 * MainFlow. Round seats up to six named players, each coloured by seat, and answers through a
 * ScriptedTable. Other tests cover majority voting with the President's tie-breaking star, fair
 * shares in the Autonomy game and the price of education units.
 */
#include "actions/Permission.h"
#include "flow/MainFlow.h"
#include "flow/ScriptedTable.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

struct Round : GameFixture {
    MainFlow flow{m};
    ScriptedTable table;
    explicit Round(int gameType, int players = 4) : GameFixture(gameType)
    {
        m.SetAsk(&table);
        const char* names[] = {"Alex", "Betty", "Charles", "Doug", "Elizabeth", "Frank"};
        // Seat i takes the i-th name and colour i - 1.
        for (int i = 1; i <= players; ++i)
            AddPlayer(i, names[i - 1]).SetColor(int16_t(i - 1));
    }
    // The Name of each row in order, so a test compares the group on show with a plain list.
    QStringList RowNames(const PermissionRound& r) const
    {
        QStringList names;
        for (const auto& row : r.Rows())
            names << row.Name;
        return names;
    }
};

TEST(IndicesToNames, RoutesToGroups)
{
    Round f(vocab::Barter);
    // No routes at all and an empty set of routes both mean the cities are not connected.
    EXPECT_EQ(IndicesToNames(f.m, std::nullopt).kind, Permitters::Kind::NotConnected);
    EXPECT_EQ(IndicesToNames(f.m, TransportRoutes{}).kind, Permitters::Kind::NotConnected);
    // A route of the acting player's own lines needs nobody.
    EXPECT_EQ(IndicesToNames(f.m, TransportRoutes{{1, 0}, {2, 3}}, 1).kind, Permitters::Kind::Nobody);
    // Route owners are distinct already; zeros and empty seats drop out.
    const Permitters two = IndicesToNames(f.m, TransportRoutes{{2, 3, 0}, {3, 6, 0}}, 1);
    ASSERT_EQ(two.kind, Permitters::Kind::Groups);
    // Each route is its own group: {2, 3, 0} gives Betty and Charles, {3, 6, 0} only Charles, as
    // seat 6 is empty with four players.
    EXPECT_EQ(two.Groups, (QList<PermitterGroup>{QStringList{"Betty", "Charles"}, QStringList{"Charles"}}));
}

TEST(PermissionRound, NobodyToAskIsAConfirmation)
{
    Round f(vocab::Barter);
    // With Permitters::Nobody the round becomes a plain confirmation, OK open at once.
    PermissionRound r(f.m, "Build a line.", Permitters::Nobody(), 0, 0);
    r.SetUp();
    EXPECT_EQ(r.Caption(), "Confirm Action");
    EXPECT_FALSE(r.PermitVisible());
    EXPECT_FALSE(r.RetryVisible());
    EXPECT_TRUE(r.Rows().isEmpty());
    EXPECT_TRUE(r.OkEnabled());
    EXPECT_TRUE(r.Accept(f.flow));
}

TEST(PermissionRound, NewPathShowsTheNextRoute)
{
    Round f(vocab::Barter);
    // Each route is a group; Retry, captioned New Path, moves to the next and is shut on the last.
    PermissionRound r(f.m, "Build a line.", IndicesToNames(f.m, TransportRoutes{{2}, {3}}, 1), 0, 0);
    r.SetUp();
    EXPECT_EQ(r.Caption(), "Permission Required");
    EXPECT_EQ(r.PermitQuestion(), "Do you permit the use of your road?");
    EXPECT_EQ(r.RetryCaption(), "&New Path");
    EXPECT_EQ(f.RowNames(r), QStringList{"Betty"});
    EXPECT_TRUE(r.RetryVisible());
    EXPECT_TRUE(r.RetryEnabled());
    EXPECT_FALSE(r.OkEnabled());
    r.NextGroup();
    EXPECT_EQ(f.RowNames(r), QStringList{"Charles"});
    EXPECT_FALSE(r.RetryEnabled());
    r.SetYes(0, true);
    EXPECT_TRUE(r.OkEnabled()); // every owner must say Yes
    EXPECT_TRUE(r.Accept(f.flow));
}

TEST(PermissionRound, MajorityVoteWithThePresidentsStar)
{
    struct Case {
        int players, votesNeeded;
        QList<bool> yes; // the other voters' answers in row order
        bool ok, star;
    };
    // With 4 players one Yes of three fails and two pass; with 5 players two Yes of four leave a
    // tie the star may break, and three pass without it.
    const Case cases[] = {
        {4, 2, {true, false, false}, false, false},
        {4, 2, {true, true, false}, true, false},
        {5, 2, {true, true, false, false}, false, true},
        {5, 2, {true, true, true, false}, true, false},
    };
    for (const Case& c : cases) {
        Round f(vocab::MajorityRule, c.players);
        // The second group lists every player in seat order, so Alex is row 0 and carries the
        // star.
        f.m.Flow.Voters = {QStringList{}, QStringList{"Alex", "Betty", "Charles", "Doug", "Elizabeth"}.mid(0, c.players)};
        PermissionRound r(f.m, "End the generation.", VoterGroups(f.m), c.votesNeeded, 1);
        r.SetUp();
        // The first view is the group that needs nobody: no rows, OK at once.
        EXPECT_TRUE(r.Rows().isEmpty());
        EXPECT_TRUE(r.OkEnabled());
        EXPECT_EQ(r.RetryCaption(), "&Vote");
        r.NextGroup();
        ASSERT_EQ(r.Rows().size(), c.players);
        EXPECT_EQ(r.StarRow(), 0);
        EXPECT_FALSE(r.Rows()[0].TabsVisible); // the President only breaks ties
        EXPECT_TRUE(r.StarVisible());
        EXPECT_FALSE(r.OkEnabled());
        for (int i = 0; i < c.yes.size(); ++i)
            r.SetYes(i + 1, c.yes[i]);
        EXPECT_EQ(r.OkEnabled(), c.ok) << c.players << " " << c.yes.count(true);
        EXPECT_EQ(r.StarEnabled(), c.star) << c.players << " " << c.yes.count(true);
    }
}

TEST(PermissionRound, FewerThanThreePlayersMustAllAgree)
{
    Round f(vocab::MajorityRule, 2);
    PermissionRound r(f.m, "x", Permitters::Of({QStringList{"Alex", "Betty"}}), 0, 1);
    r.SetUp();
    EXPECT_TRUE(r.Rows()[0].TabsVisible); // no majority to break: the President votes too
    EXPECT_FALSE(r.StarVisible());
    // Betty's Yes alone is not enough; Alex's makes two of two.
    r.SetYes(1, true);
    EXPECT_FALSE(r.OkEnabled());
    r.SetYes(0, true);
    EXPECT_TRUE(r.OkEnabled());
}

// Alex has 150 and offers 100 to each owner. Betty's 100 fits, so Charles's row fails, its price
// drops to the 50 left and its Yes is cleared; nothing is paid until every row passes. After
// Charles's second Yes, Alex ends at 0, Betty at 100 and Charles at 50.
TEST(PermissionRound, MakingMoneyPricesCappedAtThePayersMoney)
{
    Round f(vocab::MakingMoney);
    f.m.CurrencySymbol = "$";
    f.SetCell(2, 2, 1);
    f.SetCell(3, 3, 1);
    f.SetCell(4, 4, 1);
    f.AddCity(1, 1, 2, 2);
    f.AddCity(2, 1, 3, 3);
    f.AddCity(3, 1, 4, 4);
    f.m.Transport.Add(f.m.CellName(2, 2), f.m.CellName(3, 3), 2);
    f.m.Transport.Add(f.m.CellName(3, 3), f.m.CellName(4, 4), 3);
    f.m.Players(1)->SetMoney(150);
    // Marking the paying city's cell makes Alex the payer shown.
    SetCostTag(f.m, f.m.CellName(2, 2));
    PermissionRound r(f.m, "Trade.", Permitters::Of({QStringList{"Betty", "Charles"}}), 0, 0);
    r.SetUp();
    ASSERT_TRUE(r.CostPanel());
    EXPECT_EQ(r.Payer(), "Alex");
    r.SetPrice(0, 100);
    r.SetPrice(1, 100);
    r.SetYes(0, true);
    r.SetYes(1, true);
    EXPECT_FALSE(r.Accept(f.flow));
    EXPECT_EQ(r.FailedRow(), 1);
    EXPECT_EQ(r.Rows()[1].Price, 50);
    EXPECT_FALSE(r.Rows()[1].Yes);
    EXPECT_EQ(f.m.Players(1)->Money(), 150); // nothing paid yet
    r.SetYes(1, true);
    EXPECT_TRUE(r.Accept(f.flow));
    EXPECT_EQ(f.m.Players(1)->Money(), 0);
    EXPECT_EQ(f.m.Players(2)->Money(), 100);
    EXPECT_EQ(f.m.Players(3)->Money(), 50);
    EXPECT_EQ(r.PriceText(50), "$5,000");
}

TEST(PermissionRound, BarterPaysInUnitsAndRefusesWhatTheCityLacks)
{
    Round f(vocab::Barter);
    f.m.Step = 2;
    f.SetCell(2, 2, 1);
    f.SetCell(3, 3, 1);
    CCity& payer = f.AddCity(1, 1, 2, 2);
    CCity& payee = f.AddCity(2, 1, 3, 3);
    payer.AddRes(vocab::Wood, 1234);
    f.m.Transport.Add(f.m.CellName(2, 2), f.m.CellName(3, 3), 2);
    SetCostTag(f.m, f.m.CellName(2, 2));
    PermissionRound r(f.m, "Trade.", Permitters::Of({QStringList{"Betty"}}), 0, 0);
    r.SetUp();
    // None first, then each resource with the count of units the payer holds: one Wood unit after
    // AddRes.
    EXPECT_EQ(r.CostItems(), (QStringList{"None", "Food (0)", "Fiber (0)", "Wood (1)", "Metal (0)", "Energy (0)"}));
    EXPECT_FALSE(r.Rows()[0].TabsEnabled); // a price first
    // Food is offered but not held, so Accept fails; Wood then moves as one whole unit.
    r.ChooseCostItem(0, 1); // Food, which the city does not hold
    r.SetYes(0, true);
    EXPECT_FALSE(r.Accept(f.flow));
    r.ChooseCostItem(0, 3);
    r.SetYes(0, true);
    EXPECT_TRUE(r.Accept(f.flow));
    EXPECT_EQ(payer.Resources(vocab::Wood), 0);
    EXPECT_EQ(payee.Resources(vocab::Wood), 1);
    EXPECT_EQ(payee.PopRes(vocab::Wood), 1234); // the unit keeps its labour value
}

// A builder paying road use in education must keep the people its own line will take: the row
// fails rather than leave the city with more people at work than it has.
TEST(PermissionRound, EducationPaymentsLeaveThePeopleTheActionNeeds)
{
    // Paid people plus the reserved ones must fit in 20: one unit costs 3, so 17 reserved still
    // fits, 3 + 17 = 20, and 18 does not.
    for (const auto& [reserved, accepted] : {std::pair{0, true}, std::pair{17, true}, std::pair{18, false}}) {
        Round f(vocab::Barter);
        f.m.Step = 1;
        f.SetCell(2, 2, 1);
        f.SetCell(3, 3, 1);
        CCity& payer = f.AddCity(1, 1, 2, 2, 20);
        f.AddCity(2, 1, 3, 3);
        f.m.Transport.Add(f.m.CellName(2, 2), f.m.CellName(3, 3), 2);
        SetCostTag(f.m, f.m.CellName(2, 2));
        const int unit = WorkUnitCost(f.m, payer, 6);
        ASSERT_EQ(unit, 3);
        PermissionRound r(f.m, "Build.", Permitters::Of({QStringList{"Betty"}}), 0, 0);
        // The people the action itself needs are set aside before the round is set up.
        r.ReservePeople(reserved);
        r.SetUp();
        ASSERT_EQ(r.CostItems().size(), 7);
        // Item 6 is the last of seven, after None and the five resources: the education payment.
        r.ChooseCostItem(0, 6);
        r.SetYes(0, true);
        EXPECT_EQ(r.Accept(f.flow), accepted) << "reserved " << reserved;
        EXPECT_LE(payer.WorkersUsed() + reserved, payer.Population()) << "reserved " << reserved;
    }
}

TEST(FairShare, EqualSharesAndTheRefusal)
{
    Round f(vocab::Autonomy, 4);
    f.m.CurrencySymbol = "H";
    // Six thousand workers shared by 4 players is 15 each, shown as H1,500.
    EXPECT_EQ(FairShare(f.m, 6), 15);
    EXPECT_TRUE(FairShareText(f.m, 1, 6).contains("6,000 workers/4 players = H1,500 money work time credits "
                                                   "from each player paid to Alex."));
    Round three(vocab::Autonomy, 3);
    three.m.CurrencySymbol = "H";
    // With 3 players 5 gives 17, rounded up from 16.67; every player pays it, Alex included, and
    // Alex receives all three.
    EXPECT_EQ(FairShare(three.m, 5), 17);
    for (int i = 1; i <= 3; ++i)
        three.m.Players(i)->SetMoney(200);
    // An empty refusal means every player can pay.
    EXPECT_EQ(FairShareRefusal(three.m, 1, 5), "");
    three.m.Players(3)->SetMoney(16);
    // A share of H1,666.67 asks for H1,700 in whole hundreds.
    EXPECT_EQ(FairShareRefusal(three.m, 1, 5), "Charles does not have enough money to pay a fair share."
                                               "\r\nNeeded: H1,700; available: H1,600.");
    three.m.Players(3)->SetMoney(17);
    PayFairShare(three.m, 1, 5);
    EXPECT_EQ(three.m.Players(1)->Money(), 200 - 17 + 51);
    EXPECT_EQ(three.m.Players(2)->Money(), 183);
    EXPECT_EQ(three.m.Players(3)->Money(), 0);
    // A single player shares with nobody, so there is no text.
    Round alone(vocab::Autonomy, 1);
    EXPECT_EQ(FairShareText(alone.m, 1, 5), "");
}

// The first unit of a pair costs 6 and the second 4: with 6 booked the next costs 4, and with 10,
// a full pair, it starts over at 6. The last call adds 6 people not yet booked, making the next
// unit the second of a pair.
TEST(WorkUnitCost, UnitsComeInPairs)
{
    Round f(vocab::Barter);
    f.SetCell(2, 2, 1);
    CCity& city = f.AddCity(1, 1, 2, 2, 20, vocab::Pioneer);
    EXPECT_EQ(WorkUnitCost(f.m, city, 5), 6);
    f.m.Players(1)->SetWorkersAllocated(5, 1, 1, 6);
    EXPECT_EQ(WorkUnitCost(f.m, city, 5), 4);
    f.m.Players(1)->SetWorkersAllocated(5, 1, 1, 10);
    EXPECT_EQ(WorkUnitCost(f.m, city, 5), 6);
    EXPECT_EQ(WorkUnitCost(f.m, city, 6, 6), 4); // counting units not yet booked
}

} // namespace
