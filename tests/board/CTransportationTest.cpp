/*
 * Checks CTransportation's route search against a table of small networks, each built link by
 * link. An expected result lists the owner sequence of every route in order, or holds no value
 * when the two ends are not joined. Each case is checked three ways: GetPath, IsConnected, and
 * LiteralRouteSearch run over the same Links(). The indexed search and the plain enumeration must
 * therefore give the same routes in the same order. Further tests cover depth-first route order on
 * a square with a diagonal, starred cell names, link lookup, list access, Clear and copying.
 */
#include "board/CTransportation.h"
#include "tests/support/LiteralRouteSearch.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
using Routes = CTransportation::Routes;

// One link to add: its two cell names and the owning player, passed unchanged to
// CTransportation::Add.
struct LinkSpec {
    const char* Loc1;
    const char* Loc2;
    int16_t Player;
};

// Adds the links in the order given, because expected routes are listed in link order.
CTransportation Network(std::initializer_list<LinkSpec> links)
{
    CTransportation t;
    for (const LinkSpec& l : links)
        t.Add(l.Loc1, l.Loc2, l.Player);
    return t;
}

// One table row: a name for SCOPED_TRACE, the links, the two ends, and the expected routes, or no
// value when no route exists.
struct PathCase {
    const char* Name;
    std::initializer_list<LinkSpec> Links;
    const char* From;
    const char* To;
    std::optional<Routes> Expected;
};
} // namespace

TEST(CTransportation, GetPathCases)
{
    // Along this chain from A1 to D1 the owners are 1, 2, 1, and the expected {1, 2, 0} reports
    // the repeated owner as 0.
    const std::initializer_list<LinkSpec> chain = {{"A1", "B1", 1}, {"B1", "C1", 2}, {"C1", "D1", 1}};
    // From A1 to C1 there are two routes: through B1, with owners 1 then 2, and the direct link 3,
    // listed in that order.
    const std::initializer_list<LinkSpec> triangle = {{"A1", "B1", 1}, {"B1", "C1", 2}, {"A1", "C1", 3}};
    // With equal ends on the triangle, each link touching A1 (owners 1 and 3) gives a one-link
    // route. In the owner-zero case the owners 0, 4, 0 come out as {4, 0, 0}.
    const PathCase cases[] = {
        {"no links", {}, "A1", "B1", std::nullopt},
        {"no links, equal ends", {}, "A1", "A1", std::nullopt},
        {"start not on the network", chain, "Z9", "D1", std::nullopt},
        {"target not on the network", chain, "A1", "Z9", std::nullopt},
        {"separate parts", {{"A1", "B1", 1}, {"C1", "D1", 2}}, "A1", "D1", std::nullopt},
        {"one link", {{"A1", "B1", 2}}, "A1", "B1", Routes{{2}}},
        {"one link backwards", {{"A1", "B1", 2}}, "B1", "A1", Routes{{2}}},
        {"repeated owner becomes zero", chain, "A1", "D1", Routes{{1, 2, 0}}},
        {"triangle in link order", triangle, "A1", "C1", Routes{{1, 2}, {3}}},
        {"triangle from the other end", triangle, "C1", "A1", Routes{{2, 1}, {3}}},
        {"equal ends: one route per touching link", triangle, "A1", "A1", Routes{{1}, {3}}},
        {"star on the start", triangle, "A1*", "C1", Routes{{1, 2}, {3}}},
        {"star on the target", triangle, "A1", "C1*", Routes{{1, 2}, {3}}},
        {"only one star is ignored", triangle, "A1**", "C1", std::nullopt},
        {"the search stops at the target",
         {{"A1", "B1", 1}, {"B1", "C1", 2}, {"C1", "D1", 3}},
         "A1",
         "B1",
         Routes{{1}}},
        {"twin lines give twin routes", {{"A1", "B1", 1}, {"B1", "A1", 2}}, "A1", "B1", Routes{{1}, {2}}},
        {"owner zero goes to the back",
         {{"A1", "B1", 0}, {"B1", "C1", 4}, {"C1", "D1", 0}},
         "A1",
         "D1",
         Routes{{4, 0, 0}}},
        {"cases differ", {{"A1", "B1", 1}}, "a1", "B1", std::nullopt},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const CTransportation t = Network(c.Links);
        EXPECT_EQ(t.GetPath(c.From, c.To), c.Expected);
        // IsConnected must be true exactly when GetPath found at least one route.
        EXPECT_EQ(t.IsConnected(c.From, c.To), c.Expected.has_value());
        // LiteralRouteSearch over the same link list is the reference enumeration that the indexed
        // search has to match.
        EXPECT_EQ(LiteralRouteSearch(t.Links()).GetPath(c.From, c.To), c.Expected);
    }
}

TEST(CTransportation, SquareWithDiagonalListsEveryRouteDepthFirst)
{
    // A-B-C-D-A with the diagonal B-D, each line its own owner.
    const CTransportation t = Network(
        {{"A1", "B1", 1}, {"B1", "C1", 2}, {"C1", "D1", 3}, {"D1", "A1", 4}, {"B1", "D1", 5}});
    // Depth first in link order: over link 1 to B1, then on to C1 directly (1, 2) or by D1 (1, 5,
    // 3). Then over link 4 to D1, then directly (4, 3) or by B1 (4, 5, 2).
    const Routes expected{{1, 2}, {1, 5, 3}, {4, 3}, {4, 5, 2}};
    EXPECT_EQ(t.GetPath("A1", "C1"), expected);
    EXPECT_EQ(LiteralRouteSearch(t.Links()).GetPath("A1", "C1"), expected);
}

TEST(CTransportation, StarredLinkEndsAreTheirCells)
{
    // The plain enumeration would treat "B1*" as B1 only when walking into it and loop forever on
    // B1 to B1*; the search takes a starred end as its cell.
    const CTransportation t = Network({{"A1", "B1*", 1}, {"B1", "B1*", 2}, {"B1", "C1", 3}});
    // Link 2 joins B1 to B1*, so besides the direct {1, 3} there is the detour {1, 2, 3}, listed
    // first.
    EXPECT_EQ(t.GetPath("A1", "C1"), (Routes{{1, 2, 3}, {1, 3}}));
    EXPECT_EQ(t.GetPath("C1", "A1"), (Routes{{3, 1}, {3, 2, 1}}));
    EXPECT_TRUE(t.IsConnected("C1", "A1*"));
    // The only link at A1 ends at "B1*", and LinkExists compares names as written, so plain B1
    // finds nothing.
    EXPECT_EQ(t.LinkExists("A1", "B1"), 0);
    EXPECT_EQ(t.LinkExists("B1*", "A1"), 1);
}

TEST(CTransportation, LinkExistsListItemsAndClear)
{
    CTransportation t = Network({{"A1", "B1", 3}, {"B1", "C1", 2}, {"B1", "A1", 5}});
    EXPECT_EQ(t.LinkExists("A1", "B1"), 3);
    EXPECT_EQ(t.LinkExists("B1", "A1"), 3); // the lowest-numbered link, either way round
    EXPECT_EQ(t.LinkExists("C1", "B1"), 2);
    // A1 and C1 are joined only through B1, not by a link of their own.
    EXPECT_EQ(t.LinkExists("A1", "C1"), 0);
    EXPECT_EQ(t.LinkExists("A1*", "B1"), 0);
    EXPECT_EQ(t.LinkExists("A1", "B1*"), 0);

    EXPECT_EQ(t.NumItems(), 3);
    EXPECT_EQ(t.GetListItem(0, 0), "A1");
    EXPECT_EQ(t.GetListItem(0, 1), "B1");
    // Column 2 of a list row is the owner as text; the expected "5" for row 2 shows column 7
    // giving the owner as well.
    EXPECT_EQ(t.GetListItem(0, 2), "3");
    EXPECT_EQ(t.GetListItem(2, 7), "5");
    // Rows outside 0 to NumItems() - 1, here 3 and -1, give an empty string.
    EXPECT_EQ(t.GetListItem(3, 0), "");
    EXPECT_EQ(t.GetListItem(-1, 0), "");

    t.Clear();
    EXPECT_EQ(t.NumItems(), 0);
    EXPECT_EQ(t.GetPath("A1", "B1"), std::nullopt);
    // After Clear, even equal ends are not connected, as in the no-links case.
    EXPECT_FALSE(t.IsConnected("A1", "A1"));
    EXPECT_EQ(t.LinkExists("A1", "B1"), 0);

    // The search's index follows the list after a clear.
    t.Add("C1", "D1", 4);
    EXPECT_EQ(t.GetPath("D1", "C1"), (Routes{{4}}));
    EXPECT_FALSE(t.IsConnected("A1", "B1"));
}

TEST(CTransportation, CopiesSearchIndependently)
{
    CTransportation a = Network({{"A1", "B1", 1}});
    // b starts as a copy of a; only b then gets the link to C1.
    CTransportation b = a;
    b.Add("B1", "C1", 2);
    EXPECT_FALSE(a.IsConnected("A1", "C1"));
    EXPECT_EQ(b.GetPath("A1", "C1"), (Routes{{1, 2}}));
    // After the extra link the two networks compare unequal.
    EXPECT_NE(a, b);
}
