/*
 * Builds games with GameFixture and checks the labels that LoadScore fills for one player's sheet
 * and LoadSummary fills for the summary, for each game type. A player sheet has one row per city
 * in each generation: one in generation 1, two in generation 2 and three in generation 3. Its
 * labels are indexed by row times the cells per row, with 8 employment cells (the total in the
 * last) and 5 price or production cells. Summary cells are indexed by 6 times a column plus the
 * seat minus one, and the columns follow the same city order. The last test renders the printed
 * pages and checks their titles, tag text and colours.
 */
#include "scoring/ScoreFormat.h"
#include "scoring/ScoreSheet.h"
#include "scoring/ScoreSheetLayout.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

// A player who founded a city in each generation up to the game's current one.
CPlayer& Founder(GameFixture& g, int seat, const QString& name, int color)
{
    // Each generation g gets city g, founded with the Pioneer skill at location C(g + 1), so a
    // game at generation 2 yields locations C2 and C3.
    CPlayer& p = g.AddPlayer(seat, name);
    p.SetColor(int16_t(color));
    for (int gen = 1; gen <= g.m.Generation; ++gen) {
        p.SetCitySkill(gen, gen, int16_t(vocab::Pioneer));
        p.SetCityLocation(gen, gen, QStringLiteral("C%1").arg(gen + 1));
    }
    return p;
}

TEST(ScoreSheet, CoversCaptionsAndOperatorsPerType)
{
    struct Case {
        int type;
        bool cash, nation, price; // covered
        const char* firstCaption;
        const char* wealth;
        const char* plus;
    };
    // Barter covers cash, nation wealth and prices, and Majority Rule covers cash and prices.
    // Making Money and Autonomy cover nothing, and only Making Money renames the captions and
    // drops the plus and equals signs.
    const Case cases[] = {
        {vocab::Barter, true, true, true, "Resource Points", "City Wealth", "+"},
        {vocab::MajorityRule, true, false, true, "Resource Points", "City Wealth", "+"},
        {vocab::MakingMoney, false, false, false, "Resource Penalty", "Debt", ""},
        {vocab::Autonomy, false, false, false, "Resource Points", "City Wealth", "+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GameFixture g(c.type, 3);
        g.m.CurrencySymbol = c.type == vocab::MakingMoney ? "$" : c.type == vocab::Autonomy ? "H" : "";
        CPlayer& p = Founder(g, 1, "Alex", 0);
        Founder(g, 2, "Bo", 1);
        for (int gen = 1; gen <= 3; ++gen) {
            // Cash of 30 and a Wood price of 12 for city 1 in every generation give each open box
            // something to show.
            p.SetCashPoints(gen, 30);
            p.SetSellingPrice(vocab::Wood, 1, gen, 12);
        }
        const ScorePlayerPage page = LoadScore(g.m, 1);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(page.shpCash[i], c.cash);
            EXPECT_EQ(page.shpNationWealth[i], c.nation);
            EXPECT_EQ(page.shpPrice[i], c.price);
            EXPECT_FALSE(page.shpRes[i] || page.shpFreeTime[i] || page.shpCityWealth[i]);
            // There are three point captions and two plus signs per generation, so only the first
            // of each is checked.
            EXPECT_EQ(page.lblPointName[3 * i], c.firstCaption);
            EXPECT_EQ(page.lblWealth[i], c.wealth);
            EXPECT_EQ(page.lblPlus[2 * i], c.plus);
            EXPECT_EQ(page.lblEquals[i], QString(c.plus).isEmpty() ? "" : "=");
            // A covered box holds nothing; an open one its value.
            EXPECT_EQ(page.lblCash[i].isEmpty(), c.cash);
            EXPECT_EQ(page.lblNationWealth[i].isEmpty(), c.nation);
            EXPECT_FALSE(page.lblCityWealth[i].isEmpty());
        }
        // Wood of city 1 in each generation: rows 0, 1 and 3.
        EXPECT_EQ(page.lblPrice[5 * 0 + vocab::Wood], c.price ? "" : "1,200");
        EXPECT_EQ(page.lblPrice[5 * 1 + vocab::Wood], c.price ? "" : "1G");
        EXPECT_EQ(page.lblPrice[5 * 3 + vocab::Wood], c.price ? "" : "1G");
        if (c.type == vocab::MakingMoney) {
            // Making Money shows the cash of 30 as $3,000.
            EXPECT_EQ(page.lblCash[0], "$3,000");
        }
        if (c.type == vocab::Autonomy) {
            // Autonomy's generation 3 cash is the negated distance from 20, so 30 gives -10.
            EXPECT_EQ(page.lblCash[2], "-10");
        }
    }
}

TEST(ScoreSheet, EmploymentProductionAndPriceCells)
{
    GameFixture g(vocab::Autonomy, 2);
    g.m.CurrencySymbol = "H";
    CPlayer& p = Founder(g, 1, "Alex", 0);
    // Generation 2, city 2 (row 2): Food 5K, Wood 12K, a negative entry that does not count.
    p.SetWorkersAllocated(vocab::Food, 2, 2, 5);
    p.SetWorkersAllocated(vocab::Wood, 2, 2, 12);
    // Entry 6 is negative, so it is left out of its own cell and of the 17K total in cell 7.
    p.SetWorkersAllocated(6, 2, 2, -3);
    p.SetResourcesProduced(vocab::Food, 2, 2, 7);
    p.SetResourcesProduced(vocab::Fiber, 2, 2, -1); // planned, produced nothing
    p.SetSellingPrice(vocab::Metal, 2, 2, 8);
    p.SetSellingPrice(vocab::Metal, 1, 1, 25000); // generation 1 takes the long form

    const ScorePlayerPage page = LoadScore(g.m, 1);
    const int row = ScoreRow(2, 2);
    ASSERT_EQ(row, 2);
    EXPECT_EQ(page.lblEmp[8 * row + vocab::Food], "5K");
    EXPECT_EQ(page.lblEmp[8 * row + vocab::Wood], "12K");
    EXPECT_EQ(page.lblEmp[8 * row + vocab::Fiber], "");
    EXPECT_EQ(page.lblEmp[8 * row + 6], "");
    EXPECT_EQ(page.lblEmp[8 * row + 7], "17K");
    EXPECT_EQ(page.lblEmp[8 * ScoreRow(2, 1) + 7], "0K"); // nobody employed
    EXPECT_EQ(page.lblProd[5 * row + vocab::Food], "7");
    // A negative production shows as 0, while a resource with no entry stays blank.
    EXPECT_EQ(page.lblProd[5 * row + vocab::Fiber], "0");
    EXPECT_EQ(page.lblProd[5 * row + vocab::Wood], "");
    EXPECT_EQ(page.lblPrice[5 * row + vocab::Metal], "800");
    EXPECT_EQ(page.lblPrice[5 * row + vocab::Food], "");
    // Generation 1, city 1 is row 0, so the Metal index alone is its price, and 25000 renders as
    // 2,500G.
    EXPECT_EQ(page.lblPrice[vocab::Metal], "2,500G");
    // Generation 3 is not reached: its rows, city and points stay empty.
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(page.lblEmp[8 * ScoreRow(3, c) + 7], "");
    EXPECT_EQ(page.lblCitySkill, (std::array<QString, 3>{"Pioneer", "Pioneer", ""}));
    EXPECT_EQ(page.lblCityLoc, (std::array<QString, 3>{"C2", "C3", ""}));
    EXPECT_EQ(page.lblResource[2], "");
    EXPECT_FALSE(page.lblResource[1].isEmpty());
}

TEST(ScoreSheet, SummaryCellsPerTypeAndEmptySeats)
{
    // Seats 1 and 3 play; seat 2 is empty.
    for (int type : {vocab::Barter, vocab::MajorityRule, vocab::MakingMoney, vocab::Autonomy}) {
        SCOPED_TRACE(type);
        GameFixture g(type, 3);
        g.m.CurrencySymbol = type == vocab::MakingMoney ? "$" : type == vocab::Autonomy ? "H" : "";
        CPlayer& a = Founder(g, 1, "Alex", 2);
        CPlayer& c = Founder(g, 3, "Cy", 4);
        for (CPlayer* p : {&a, &c}) {
            p->SetCityWealth(1, 1, 50);
            p->SetCityWealth(1, 2, 60);
            p->SetCityWealth(2, 2, 61);
            p->SetCityWealth(1, 3, 64);
            p->SetCityWealth(2, 3, 65);
            p->SetCityWealth(3, 3, 66);
            for (int gen = 1; gen <= 3; ++gen)
                p->SetCashPoints(gen, 20 * gen);
        }
        a.SetMoney(300);
        c.SetMoney(300);
        const ScoreSummaryPage page = LoadSummary(g.m);
        // Names and colours are indexed by seat minus one, and an empty seat gets an empty name
        // and colour -1.
        EXPECT_EQ(page.lblPlayer, (std::array<QString, 6>{"Alex", "", "Cy", "", "", ""}));
        EXPECT_EQ(page.PlayerColor, (std::array<int, 6>{2, -1, 4, -1, -1, -1}));
        EXPECT_EQ(page.lblFinalGrade[1], "");
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(page.lblSCityWealth[6 * col + 1], "") << "empty seat, column " << col;
        if (type == vocab::MakingMoney) {
            EXPECT_FALSE(page.SubColumns);
            EXPECT_EQ(page.lblHeading[4], "Rank");
            // The cash in cells s - 1, s + 5 and s + 23; the others stay empty.
            EXPECT_EQ(page.lblSCityWealth[2], "$2,000");
            EXPECT_EQ(page.lblSCityWealth[3 + 5], "$4,000");
            EXPECT_EQ(page.lblSCityWealth[3 + 23], "$6,000");
            EXPECT_EQ(page.lblSCityWealth[3 + 11], "");
            EXPECT_EQ(page.lblSCityWealth[3 + 17], "");
            EXPECT_EQ(page.lblFinalGrade[0], "1");
            EXPECT_EQ(page.lblFinalGrade[2], "1"); // equal money shares the better rank
            continue;
        }
        EXPECT_TRUE(page.SubColumns);
        // SummaryCellIndex takes generation, city and seat, so generation 1, city 1 of seat 3 is
        // cell 2.
        EXPECT_EQ(page.lblSCityWealth[SummaryCellIndex(1, 1, 3)], "50");
        EXPECT_EQ(page.lblSCityWealth[3 + 11], "61"); // generation 2, city 2 of seat 3
        EXPECT_EQ(page.lblSCityWealth[3 + 29], "66"); // generation 3, city 3
        EXPECT_EQ(page.lblHeading[4], "Final Grade");
        // Barter and Majority Rule: (64 + 65 + 66) / 3 = 65; Autonomy takes off the cash
        // distance |20 - 60| = 40: (195 - 40) / 3 = 52.
        EXPECT_EQ(page.lblFinalGrade[0], type == vocab::Autonomy ? "C (52)" : "A (65)");
    }
}

TEST(ScoreSheet, AStarvedCityKeepsItsRecordedRow)
{
    GameFixture g(vocab::Barter, 3);
    CPlayer& p = Founder(g, 1, "Alex", 0);
    // Cities 1 and 3 are placed for seat 1, which leaves city 2 of generation 3 without a city
    // object.
    g.AddCity(1, 1, 2, 2);
    g.AddCity(1, 3, 4, 4); // city 2 starved: no city, its records stay
    p.SetCityWealth(2, 3, -20);
    p.SetWorkersAllocated(vocab::Food, 2, 3, 6);
    const ScoreSummaryPage summary = LoadSummary(g.m);
    // The summary and the sheet both read the player's records, so the starved city's -20 and its
    // 6K of workers still appear.
    EXPECT_EQ(summary.lblSCityWealth[SummaryCellIndex(3, 2, 1)], "-20");
    const ScorePlayerPage page = LoadScore(g.m, 1);
    EXPECT_EQ(page.lblEmp[8 * ScoreRow(3, 2) + 7], "6K");
}

TEST(ScoreSheet, PrintedPagesTitledAndRuled)
{
    GameFixture g(vocab::MakingMoney, 3);
    g.m.CurrencySymbol = "$";
    g.m.Flow.Banker = 2;
    g.m.Flow.GameNumber = 2;
    g.m.Flow.LoadCount = 1;
    g.m.Flow.SaveCount = 4;
    Founder(g, 1, "Alex", 0);
    Founder(g, 2, "Bo", 5); // white
    // With the Banker set to seat 2 in Making Money the tag is 2. The cheat text starts with the
    // game number, load count and save count joined by colons.
    EXPECT_EQ(ScoreBankerTag(g.m), 2);
    EXPECT_TRUE(ScoreCheatText(g.m, QDate(2026, 12, 13)).startsWith("2:1:4 "));
    // A white player is ruled in grey, while colour 0 keeps its own player colour.
    EXPECT_EQ(PlayerRuleColor(5), QColor(192, 192, 192));
    EXPECT_EQ(PlayerRuleColor(0), vocab::PlayerColor(0));

    const std::vector<SheetDrawing> pages = ScoreSheetPrintPages(g.m, "2:1:4", ScoreBankerTag(g.m));
    // There is one summary page and one sheet per player, with the Banker's sheet marked in its
    // title. Every page carries the cheat text on white paper.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(pages[0].Texts().contains("Mutuara Scores for Making Money"));
    EXPECT_TRUE(pages[1].Texts().contains("Mutuara Scoresheet for Alex"));
    EXPECT_TRUE(pages[2].Texts().contains("Mutuara Scoresheet for Bo (Banker)"));
    for (const SheetDrawing& page : pages) {
        EXPECT_TRUE(page.Texts().contains("2:1:4"));
        EXPECT_EQ(page.Paper, QColor(Qt::white));
    }
    // On screen the pages carry no title.
    EXPECT_FALSE(PlayerDrawing(LoadScore(g.m, 2)).Texts().join('|').contains("Scoresheet"));

    // Only Making Money has a Banker.
    g.m.GameType = vocab::Autonomy;
    EXPECT_EQ(ScoreBankerTag(g.m), 0);
    // A tag of 0 adds no Banker suffix to the title.
    EXPECT_EQ(PlayerSheetTitle("Bo", 2, 0), "Mutuara Scoresheet for Bo");
}

} // namespace
