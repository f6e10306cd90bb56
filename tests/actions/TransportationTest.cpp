/*
 * Tests building transportation lines with three clicks after mnuAMode(1): the builder city, then
 * the start cell, then the finish cell. They also check CanBuildAcross's rule of which side values
 * each skill may cross. The Building fixture places Alex's city on (3,5) with 20 people and the
 * given skill, places Betty's Privileged city on (7,5), and sets sides to sideValue. Permission
 * rounds are answered through AcceptAll or Refuse, and the view's recorded DrawLine and PopLine
 * calls show what was drawn.
 */
#include "actions/Dispatcher.h"
#include "actions/Permission.h"
#include "actions/Transportation.h"
#include "tests/actions/ActionFixture.h"

#include <gtest/gtest.h>

namespace {

struct Building : ActionFixture {
    explicit Building(int type, int sideValue = 2, int skill = vocab::Privileged)
        : ActionFixture(type, sideValue)
    {
        AddCity(1, 1, 3, 5, 20, skill);
        AddCity(2, 1, 7, 5, 20, vocab::Privileged);
        flow.mnuAMode(1);
        view.Calls.clear();
    }
    void Click(std::pair<int, int> cell) { dispatch::CellClick(flow, cell.first, cell.second); }
    // Builder, start and finish in three clicks.
    void Build(std::pair<int, int> builder, std::pair<int, int> start, std::pair<int, int> finish)
    {
        Click(builder);
        Click(start);
        Click(finish);
    }
};

TEST(CanBuildAcross, SidesBySkill)
{
    for (int side = -1; side <= 7; ++side) {
        // Privileged may cross sides 1 to 5 and 7, Pioneer only 1, 3 and 5, and Primitive only 5,
        // so -1, 0 and 6 block every skill.
        EXPECT_EQ(CanBuildAcross(side, vocab::Privileged), side != 0 && side != -1 && side != 6) << side;
        EXPECT_EQ(CanBuildAcross(side, vocab::Pioneer), side == 1 || side == 3 || side == 5) << side;
        EXPECT_EQ(CanBuildAcross(side, vocab::Primitive), side == 5) << side;
    }
}

TEST(Transportation, ThreeClicksBuildALineWithTheBuildersPeople)
{
    Building f(vocab::Barter);
    const std::pair<int, int> city{3, 5};
    const auto first = f.Next(city, 0);
    QStringList captions;
    f.AcceptAll(&captions);
    f.Click(city);
    EXPECT_EQ(f.m.Click.BuilderLocation, f.Name(city));
    EXPECT_EQ(f.flow.Commands().StatusText, vocab::StatusText(7));
    // The start may be the builder's own cell, after which ChoosingLineEnd waits for the finish.
    f.Click(city);
    EXPECT_TRUE(f.m.Click.ChoosingLineEnd);
    EXPECT_EQ(f.flow.Commands().StatusText, vocab::StatusText(8));
    f.Click(first);
    ASSERT_EQ(f.m.Transport.NumItems(), 1);
    // The link runs from the start to the finish and is owned by player 1.
    EXPECT_EQ(f.m.Transport.Links()[0], (CTransportation::Link{f.Name(city), f.Name(first), 1}));
    EXPECT_EQ(captions, QStringList{"Confirm Action"}); // the builder's own cell: nobody to ask
    // The first segment costs 3,000 people, recorded as 3 used by the city and 3 in the player's
    // allocation checked with WorkersAllocated.
    EXPECT_EQ(f.m.Cities(1, 1)->WorkersUsed(), 3);
    EXPECT_EQ(f.m.Players(1)->WorkersAllocated(5, 1, 1), 3);
    // The cyan proposal goes; the permanent line has the builder's colour, 12 wide.
    EXPECT_EQ(f.view.Matching("DrawLine"),
              (QStringList{QString("DrawLine %1,%2 3,5 #00ffff 12").arg(first.first).arg(first.second),
                           QString("DrawLine %1,%2 3,5 #ff0000 12").arg(first.first).arg(first.second)}));
    EXPECT_EQ(f.flow.Commands().StatusText, vocab::StatusText(6)); // a new builder next
    EXPECT_EQ(f.m.Click.BuilderLocation, "");

    // The second segment goes on from the first one's end over the builder's own line, and the
    // pair of units costs 3 then 2 thousand; the third starts a new pair.
    const auto second = f.Next(first, 0);
    f.Build(city, first, second);
    // The second segment brings the total to 3 + 2 = 5, and the third starts a new pair at 3,
    // giving 8.
    EXPECT_EQ(f.m.Cities(1, 1)->WorkersUsed(), 5);
    const auto third = f.Next(second, 0);
    f.Build(city, second, third);
    EXPECT_EQ(f.m.Cities(1, 1)->WorkersUsed(), 8);
    EXPECT_EQ(captions, (QStringList{"Confirm Action", "Confirm Action", "Confirm Action"}));

    // A line where there is one already.
    f.Click(city);
    f.Click(first);
    f.Click(city);
    // A start and finish that match an existing link's ends are refused with a message.
    EXPECT_EQ(f.table.messages.last().prompt, "There is already a transportation line to that cell.");
    EXPECT_TRUE(f.m.Click.ChoosingLineEnd); // the finish may be chosen again
}

TEST(Transportation, AnotherPlayersLineNeedsHisPermission)
{
    Building f(vocab::Barter);
    f.AcceptAll();
    const std::pair<int, int> alex{3, 5}, betty{7, 5};
    const auto a1 = f.Next(alex, 2);
    f.Build(alex, alex, a1);
    f.m.Transport.Add(f.Name(betty), f.Name(alex), 2); // Betty's own line to Alex's city

    // A start not joined to the builder is ignored.
    f.Click(betty);
    // (9,9) is not joined to Betty's city, so the first location is cleared and the action is
    // started again.
    f.Click({9, 9});
    EXPECT_EQ(f.m.Click.FirstLocation, "");
    f.flow.mnuAMode(1);

    QStringList asked, captions;
    f.AcceptAll(&captions, &asked);
    // Betty reaches a1 only over her own line to Alex's city and then Alex's line, so only Alex is
    // asked.
    f.Build(betty, a1, f.Next(a1, 2));
    EXPECT_EQ(asked, QStringList{"Alex"});
    EXPECT_EQ(captions, QStringList{"Permission Required"});
    EXPECT_EQ(f.m.Transport.NumItems(), 3);
    // The new line belongs to Betty, making three links in all.
    EXPECT_EQ(f.m.Transport.Links().last().Player, 2);
}

TEST(Transportation, VotedLinesAreWhiteAndRefusalsChangeNothing)
{
    Building f(vocab::MajorityRule);
    const std::pair<int, int> city{3, 5};
    // After a refusal nothing is built and no workers are used; the cyan proposal is drawn once
    // and popped once.
    f.Refuse();
    f.Build(city, city, f.Next(city, 0));
    EXPECT_EQ(f.m.Transport.NumItems(), 0);
    EXPECT_EQ(f.m.Cities(1, 1)->WorkersUsed(), 0);
    EXPECT_EQ(f.view.Matching("DrawLine").size(), 1); // the proposal only
    EXPECT_EQ(f.view.Matching("PopLine").size(), 1);
    f.AcceptAll();
    f.Build(city, city, f.Next(city, 0));
    // Once the vote passes, the line is drawn white.
    EXPECT_TRUE(f.view.Matching("DrawLine").last().endsWith("#ffffff 12"));
}

TEST(Transportation, SkillAndSidesDecideTheFinish)
{
    // Pioneers cannot cross a side of value 2; nobody crosses 0.
    for (auto [side, skill] : {std::pair{2, vocab::Pioneer}, std::pair{0, vocab::Privileged}}) {
        Building f(vocab::Barter, side, skill);
        f.AcceptAll();
        const std::pair<int, int> city{3, 5};
        f.Click(city);
        f.Click(city);
        // The Pioneer on side 2 and anyone on side 0 end with the same AllowedSides value, and no
        // neighbour is taken as the finish.
        EXPECT_EQ(f.m.Click.AllowedSides, 1 << 14);
        for (int d = 0; d < 6; ++d)
            f.Click(f.Next(city, d));
        EXPECT_EQ(f.m.Transport.NumItems(), 0);
        EXPECT_TRUE(f.m.Click.ChoosingLineEnd);
    }
}

TEST(Transportation, BuilderWithoutFreePeopleIsRefused)
{
    Building f(vocab::Barter);
    // 20 people less 18 allocated leaves 2 free against 3 needed, so the builder click is refused
    // and no builder is kept.
    f.m.Cities(1, 1)->SetWorkersAllocated(18); // harvests planned: 2 free, 3 needed
    f.Click({3, 5});
    EXPECT_EQ(f.table.messages.last().prompt, "This city does not have enough people with free time."
                                              "\r\nNeeded: 3,000 people; available: 2,000.");
    EXPECT_EQ(f.m.Click.BuilderLocation, "");
}

TEST(Transportation, AutonomyFairShares)
{
    Building f(vocab::Autonomy);
    f.m.CurrencySymbol = "H";
    f.m.Players(1)->SetMoney(200);
    f.m.Players(2)->SetMoney(10);
    f.AcceptAll();
    f.Click({3, 5});
    // Betty's 10, shown as H1,000, falls short of her share, so the builder click is refused
    // before any round starts.
    EXPECT_TRUE(f.table.messages.last().prompt.startsWith("Betty does not have enough money to pay a fair share."
                                                          "\r\nNeeded: H"));
    EXPECT_TRUE(f.table.messages.last().prompt.endsWith("; available: H1,000."));
    f.m.Players(2)->SetMoney(200);
    QString proposal;
    f.table.onPermission = [&](MainFlow& flow, PermissionRound& round) {
        proposal = round.Message();
        round.Accept(flow);
    };
    f.Build({3, 5}, {3, 5}, f.Next({3, 5}, 0));
    // Betty pays her share of 15 (H1,500) to Alex, giving 200 + 15 = 215 and 200 − 15 = 185.
    EXPECT_TRUE(proposal.endsWith("= H1,500 money work time credits from each player paid to Alex."));
    EXPECT_EQ(f.m.Players(1)->Money(), 215);
    EXPECT_EQ(f.m.Players(2)->Money(), 185);
}

} // namespace
