// The route search and the connectivity question against the plain enumeration, on many small
// random networks with loops, twin lines, lines from a cell to itself, repeated owners, starred
// locations and equal endpoints.
#include "board/CTransportation.h"
#include "tests/support/LiteralRouteSearch.h"
#include "tests/support/RouteNetworks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>

namespace {
QString Unstarred(const QString& loc) { return loc.endsWith(u'*') ? loc.chopped(1) : loc; }

std::string Describe(const CTransportation& t, const QString& from, const QString& to)
{
    std::ostringstream s;
    for (const CTransportation::Link& l : t.Links())
        s << l.Loc1.toStdString() << "-" << l.Loc2.toStdString() << ":" << l.Player << " ";
    s << "| " << from.toStdString() << " -> " << to.toStdString();
    return s.str();
}

struct RandomCase {
    int Cells = 0;
    CTransportation Transport;
    QList<CTransportation::Link> Plain; // the links with starred ends unstarred
};

RandomCase MakeNetwork(std::mt19937& rng)
{
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const int cells = 1 + pick(7);
    const int links = pick(16);
    const int owners = 1 + pick(6);
    RandomCase c;
    c.Cells = cells;
    for (int i = 0; i < links; ++i) {
        QString a = QStringLiteral("C%1").arg(pick(cells) + 1);
        // Mostly lines between different cells; now and then one from a cell to itself.
        QString b = pick(12) == 0 ? a : QStringLiteral("C%1").arg(pick(cells) + 1);
        const int16_t player = int16_t(pick(10) == 0 ? 0 : pick(owners) + 1);
        c.Plain.append({a, b, player});
        if (pick(10) == 0)
            a += u'*';
        if (pick(10) == 0)
            b += u'*';
        c.Transport.Add(a, b, player);
    }
    return c;
}

QString RandomLocation(std::mt19937& rng, int cells)
{
    // Includes a cell that no link touches; a star now and then.
    QString loc = QStringLiteral("C%1").arg(rng() % unsigned(cells + 1) + 1);
    if (rng() % 4 == 0)
        loc += u'*';
    return loc;
}
} // namespace

TEST(RouteSearchProperty, MatchesThePlainEnumerationOnRandomNetworks)
{
    int compared = 0, joined = 0, withRoutes = 0;
    for (unsigned seed = 1; seed <= 4000; ++seed) {
        std::mt19937 rng(seed);
        const RandomCase c = MakeNetwork(rng);
        LiteralRouteSearch literal(c.Plain);
        for (int q = 0; q < 6; ++q) {
            const QString from = RandomLocation(rng, c.Cells);
            // Every third question asks for equal endpoints (star or not).
            const QString to = q % 3 == 0 ? (rng() % 2 ? from : Unstarred(from) + u'*') : RandomLocation(rng, c.Cells);
            const auto expected = literal.GetPath(from, to);
            const auto fast = c.Transport.GetPath(from, to);
            ASSERT_EQ(fast, expected) << "seed " << seed << ": " << Describe(c.Transport, from, to);
            ASSERT_EQ(c.Transport.IsConnected(from, to), expected.has_value())
                << "seed " << seed << ": " << Describe(c.Transport, from, to);
            ++compared;
            joined += expected.has_value();
            withRoutes += expected ? int(expected->size()) : 0;
        }
    }
    // The generator must produce both answers plentifully, or the comparison proves little.
    EXPECT_GT(joined, compared / 5);
    EXPECT_LT(joined, compared * 3 / 4);
    EXPECT_GT(withRoutes, 2 * joined);
    std::printf("%d questions, %d joined, %d routes\n", compared, joined, withRoutes);
}

TEST(RouteSearchProperty, MatchesOnLateGameNetworks)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const routenets::LateGame game = routenets::MakeLateGame(seed);
        LiteralRouteSearch literal(game.Transport.Links());
        for (const QString& from : game.Cities)
            for (const QString& to : {game.Cities.first(), game.Cities.last()}) {
                const auto expected = literal.GetPath(from, to);
                ASSERT_EQ(game.Transport.GetPath(from, to), expected)
                    << "seed " << seed << ": " << Describe(game.Transport, from, to);
                ASSERT_EQ(game.Transport.IsConnected(from, to), expected.has_value());
            }
    }
}

TEST(RouteSearchProperty, DensePatchRouteCounts)
{
    // Every simple route between opposite corners, checked against the plain enumeration on the
    // smaller patch.
    const CTransportation small = routenets::DensePatch(4, 4);
    const CTransportation large = routenets::DensePatch(4, 5);
    EXPECT_EQ(small.NumItems(), 33);
    EXPECT_EQ(large.NumItems(), 43);
    const auto smallRoutes = small.GetPath("A1", "D4");
    ASSERT_TRUE(smallRoutes);
    EXPECT_EQ(smallRoutes->size(), 4742);
    EXPECT_EQ(smallRoutes, LiteralRouteSearch(small.Links()).GetPath("A1", "D4"));
    const auto largeRoutes = large.GetPath("A1", "D5");
    ASSERT_TRUE(largeRoutes);
    EXPECT_EQ(largeRoutes->size(), 81570);
}
