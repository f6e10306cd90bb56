/*
 * Drives education through the dispatcher as two cell clicks, educator then student, between
 * Alex's Privileged city on (3, 5) and Betty's Primitive city on (7, 5), joined by a single line
 * of seat 1. Each test scripts the table's answers: AcceptAll for the rounds, onEducationCost for
 * the payment window and onPermission for the proposal. It then checks education levels, people at
 * work, payments and the messages shown. A refused or ignored education is checked to leave goods
 * and money where they were.
 */
#include "actions/Dispatcher.h"
#include "actions/Education.h"
#include "actions/Permission.h"
#include "tests/actions/ActionFixture.h"

#include <gtest/gtest.h>

namespace {

struct Teaching : ActionFixture {
    explicit Teaching(int type) : ActionFixture(type)
    {
        // Only the money game gets a symbol; texts checked below, such as "$2,500", depend on it.
        m.CurrencySymbol = type == vocab::MakingMoney ? "$" : "";
        AddCity(1, 1, 3, 5, 20, vocab::Privileged);
        AddCity(2, 1, 7, 5, 20, vocab::Primitive);
        // The third argument is the line's owner, so the only link between the two cities is
        // Alex's own.
        m.Transport.Add(m.CellName(3, 5), m.CellName(7, 5), 1);
        flow.mnuAMode(2);
    }
    // A click on the educator and then one on the student; giving the same cell twice makes a city
    // educate itself.
    void Educate(std::pair<int, int> educator, std::pair<int, int> student)
    {
        dispatch::CellClick(flow, educator.first, educator.second);
        dispatch::CellClick(flow, student.first, student.second);
    }
    // Each seat holds just its first city here, so these reach the two cities made in the
    // constructor.
    CCity& Alex() { return *m.Cities(1, 1); }
    CCity& Betty() { return *m.Cities(2, 1); }
};

// Self-education asks for nothing but confirmation and books 3 people both in the city and in
// Alex's table; level 1 is already this city's limit.
TEST(Education, ACityEducatesItselfOnce)
{
    Teaching f(vocab::Barter);
    QStringList captions;
    f.AcceptAll(&captions);
    f.Educate({3, 5}, {3, 5});
    EXPECT_EQ(captions, QStringList{"Confirm Action"}); // no payment window, nobody to ask
    EXPECT_EQ(f.Alex().Education(), 1);
    EXPECT_EQ(f.Alex().WorkersUsed(), 3);
    EXPECT_EQ(f.m.Players(1)->WorkersAllocated(6, 1, 1), 3);
    f.Educate({3, 5}, {3, 5});
    EXPECT_EQ(f.table.messages.last().prompt, "This city already has the maximum amount of education.");
    EXPECT_EQ(f.Alex().Education(), 1);
    // The refusal keeps the first click, so the next click on another city would still be taken as
    // its student.
    EXPECT_EQ(f.m.Click.FirstLocation, f.m.CellName(3, 5)); // the educating city stays chosen
}

// Betty's Primitive city takes two levels, and Alex's people at work reach 5 after two units, not
// 6: the first unit costs 3 and the second 2.
TEST(Education, APrimitiveCityTakesTwoAndTheSecondUnitCostsLess)
{
    Teaching f(vocab::Barter);
    f.AcceptAll();
    f.table.onEducationCost = [](EducationCost& cost) { cost.ChooseTab(1); }; // "None"
    f.Educate({3, 5}, {7, 5});
    f.Educate({3, 5}, {7, 5});
    EXPECT_EQ(f.Betty().Education(), 2);
    EXPECT_EQ(f.Alex().WorkersUsed(), 5);
    f.Educate({3, 5}, {7, 5});
    EXPECT_EQ(f.table.messages.last().prompt, "This city already has the maximum amount of education.");
}

// The permission callback only records the proposal and answers nothing, so the education counts
// as refused.
TEST(Education, BarterPaymentAndItsReturnOnRefusal)
{
    Teaching f(vocab::Barter);
    // One Wood unit worth 1,500, which the proposal shows as the whole cost.
    f.Betty().AddRes(vocab::Wood, 1500);
    f.table.onEducationCost = [](EducationCost& cost) {
        EXPECT_EQ(cost.Payer(), "Betty City 1");
        cost.ChooseTab(2); // Food: Betty has none
        EXPECT_FALSE(cost.OkEnabled());
        cost.ChooseTab(4); // Wood
        EXPECT_TRUE(cost.OkEnabled());
    };
    QString proposal;
    f.table.onPermission = [&](MainFlow&, PermissionRound& round) { proposal = round.Message(); };
    f.Educate({3, 5}, {7, 5});
    EXPECT_EQ(proposal, "Alex City 1 proposes to educate Betty City 1 with the work of 3,000 people.\r\n\r\n"
                        "Betty City 1 will give 1 resource as payment.\r\nTotal Cost: 1,500 people's work.");
    // Refused: the unit goes back with its cost, and nothing else changed.
    EXPECT_EQ(f.Betty().Resources(vocab::Wood), 1);
    EXPECT_EQ(f.Betty().Stock(vocab::Wood).Items(), QList<int16_t>{1500});
    EXPECT_EQ(f.Alex().Resources(vocab::Wood), 0);
    EXPECT_EQ(f.Betty().Education(), 0);
    EXPECT_EQ(f.Alex().WorkersUsed(), 0);
}

TEST(Education, MakingMoneyPaymentBoundsAndRefund)
{
    Teaching f(vocab::MakingMoney);
    f.m.Players(2)->SetMoney(150);
    f.table.onEducationCost = [](EducationCost& cost) {
        EXPECT_TRUE(cost.MoneyGame());
        // The slider's top follows the payer's money, 150.
        EXPECT_EQ(cost.SliderMax(), 150);
        cost.SetMoney(25);
        EXPECT_EQ(cost.MoneyText(), "$2,500");
    };
    QString proposal;
    f.table.onPermission = [&](MainFlow&, PermissionRound& round) { proposal = round.Message(); };
    f.Educate({3, 5}, {7, 5});
    EXPECT_TRUE(proposal.endsWith("\r\n\r\nBetty City 1 will give $2,500 as payment.\r\n"));
    EXPECT_EQ(f.m.Players(2)->Money(), 150); // refused: the money came back
    EXPECT_EQ(f.m.Players(1)->Money(), 0);

    // With no money the slider is shut, SetMoney changes nothing and the choice stays -1, so the
    // accepted education costs Alex's side nothing.
    f.m.Players(2)->SetMoney(0);
    f.table.onEducationCost = [](EducationCost& cost) {
        EXPECT_FALSE(cost.SliderEnabled());
        cost.SetMoney(10);
        EXPECT_EQ(cost.Choice(), -1);
    };
    f.AcceptAll();
    f.Educate({3, 5}, {7, 5});
    EXPECT_EQ(f.Betty().Education(), 1);
    EXPECT_EQ(f.m.Players(1)->Money(), 0);
}

// With the transport cleared the cities are not joined: the 50 taken in the cost window is given
// back and the view explains why the click was ignored.
TEST(Education, CitiesNotJoinedAreIgnored)
{
    Teaching f(vocab::MakingMoney);
    f.m.Transport.Clear();
    f.m.Players(2)->SetMoney(100);
    f.table.onEducationCost = [](EducationCost& cost) { cost.SetMoney(50); };
    f.AcceptAll();
    f.Educate({3, 5}, {7, 5});
    EXPECT_EQ(f.m.Players(2)->Money(), 100); // the payment was undone
    EXPECT_EQ(f.Betty().Education(), 0);
    EXPECT_EQ(f.m.Click.FirstLocation, f.m.CellName(3, 5));
    EXPECT_EQ(f.view.Calls.filter("ExplainIgnoredClick"),
              QStringList{"ExplainIgnoredClick Not joined by transportation to Alex City 1."});
}

} // namespace
