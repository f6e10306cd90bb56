/*
 * Tests the tutorial cards: how their lines are built and when they are shown. TutorialCardContent
 * takes a card index and a game type and returns typed lines; the game type changes some bullets.
 * Fraction lines keep their text, denominator and trailer as separate fields. ShowTutorialCard
 * adds cards to the fixture table's record only while mod.Flow.ShowTutorialCards is set, and the
 * scripted answer to a card's check box turns that flag off or on.
 */
#include "FlowFixture.h"
#include "flow/TutorialCards.h"

#include <gtest/gtest.h>

namespace {
// Keeps only the non-empty texts of the given kind, in card order, so blank lines of that kind
// never upset the list comparisons.
QStringList Texts(const TutorialCard& card, TutorialLine::Kind kind)
{
    QStringList texts;
    for (const TutorialLine& l : card.lines)
        if (l.kind == kind && !l.text.isEmpty())
            texts << l.text;
    return texts;
}
} // namespace

TEST(TutorialCards, EveryCardHasAHeadingFirst)
{
    for (int card = 0; card < vocab::TutorialCardCount; ++card) {
        const TutorialCard c = TutorialCardContent(card, 0);
        ASSERT_FALSE(c.lines.isEmpty()) << card;
        EXPECT_EQ(c.lines[0].kind, TutorialLine::Heading) << card;
    }
    // Card 14 is expected to be empty, so TutorialCardCount can be at most 14 for the loop above
    // to pass.
    EXPECT_TRUE(TutorialCardContent(14, 0).lines.isEmpty());
}

TEST(TutorialCards, GameTypeLines)
{
    EXPECT_EQ(Texts(TutorialCardContent(6, vocab::Barter), TutorialLine::Bullet),
              QStringList{"- Trade Resources"});
    // For Making Money the bullet list is the Barter list plus a "- Finance" entry.
    EXPECT_EQ(Texts(TutorialCardContent(6, vocab::MakingMoney), TutorialLine::Bullet),
              (QStringList{"- Trade Resources", "- Finance"}));
    EXPECT_EQ(Texts(TutorialCardContent(1, vocab::Autonomy), TutorialLine::Bullet).size(), 4);
    EXPECT_EQ(Texts(TutorialCardContent(1, vocab::MakingMoney), TutorialLine::Bullet).last(),
              "- Finance");
    EXPECT_EQ(Texts(TutorialCardContent(5, vocab::MajorityRule), TutorialLine::Bullet).last(),
              "- Use the Barter Window to trade resources.");
    EXPECT_EQ(Texts(TutorialCardContent(5, vocab::Autonomy), TutorialLine::Bullet).last(),
              "- Use the Trade Window to trade resources.");
    EXPECT_EQ(Texts(TutorialCardContent(0, 0), TutorialLine::Closing),
              QStringList{"Choose \"Finish City Placement\" from the menu when everyone is "
                          "finished."});
}

TEST(TutorialCards, FractionsKeepTheirThreeParts)
{
    const TutorialCard c = TutorialCardContent(11, 0);
    QList<TutorialLine> fractions;
    for (const TutorialLine& l : c.lines)
        if (l.kind == TutorialLine::Fraction)
            fractions << l;
    // Card 11 holds exactly two fractions; the second one's text is not checked.
    ASSERT_EQ(fractions.size(), 2);
    EXPECT_EQ(fractions[0].text, "    Workers Employed");
    EXPECT_EQ(fractions[0].denominator, "    Number of Players");
    EXPECT_EQ(fractions[0].trailer, " = Each Player's Equal Share of Costs");
    EXPECT_EQ(fractions[1].denominator, "      Units of Product");
    EXPECT_EQ(fractions[1].trailer, " = Price Per Unit");
}

TEST(TutorialCards, ShowTutorialCardFollowsTheCheckBox)
{
    FlowFixture f;
    SetTutorialLines(f.mod, vocab::MakingMoney);
    ShowTutorialCard(f.mod, "City Actions", 1);
    ASSERT_EQ(f.table.cards.size(), 1);
    EXPECT_FALSE(f.table.cards[0].boxTicked);
    EXPECT_TRUE(f.mod.Flow.ShowTutorialCards);

    // Ticking the box switches the cards off; the flow shows none after that.
    f.table.AnswerCard(true);
    // The true answer queued above goes to this card, which clears the flag.
    ShowTutorialCard(f.mod, "Produce Resources", 2);
    EXPECT_FALSE(f.mod.Flow.ShowTutorialCards);
    // The flag is now off, so this call shows nothing and the count stays at 2.
    ShowTutorialCard(f.mod, "Produce Resources", 2);
    EXPECT_EQ(f.table.cards.size(), 2);

    // The Help menu still shows them, with the box ticked; unticking switches them on again.
    f.table.AnswerCard(false);
    // The final true shows the card even with the flag off, with its box ticked; the queued false
    // answer turns the flag back on.
    ShowTutorialCard(f.mod, "Fair Price Rules", 11, true);
    ASSERT_EQ(f.table.cards.size(), 3);
    EXPECT_TRUE(f.table.cards[2].boxTicked);
    EXPECT_EQ(f.table.cards[2].title, "Fair Price Rules");
    EXPECT_TRUE(f.mod.Flow.ShowTutorialCards);
}
