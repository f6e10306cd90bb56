/*
 * Supplies the text describing each game type. DescribeGameType returns a title and its paragraphs
 * for types 0 to 3, in the order Barter, Majority Rule, Making Money and Autonomy, and an empty
 * description for any other number. Ordinary paragraphs go through P, which indents them and marks
 * them false. The Autonomy formula line is the only paragraph built directly: it has no indent and
 * is marked true.
 */
#include "flow/GameDescriptions.h"

namespace {

// Every paragraph starts with a four-space indent.
GameDescription::Paragraph P(const char* text)
{
    // The four spaces are part of the text itself, so whatever shows it gets the indent without
    // formatting of its own; the text is read as UTF-8.
    return {QStringLiteral("    ") + QString::fromUtf8(text), false};
}

} // namespace

GameDescription DescribeGameType(int type)
{
    switch (type) {
    case 0:
        // Every title is upper case and ends with a colon.
        return {QStringLiteral("BARTER:"),
                {P("The Barter game allows players to learn the rules and strategies that make "
                   "Mutuara work."),
                 P("This game starts with a simple model of exchange - barter.  Produce resources "
                   "and trade them among the other players to achieve a high score."),
                 P("The object of Barter is to get one of each type of resource for each of your "
                   "cities, using the fewest number of workers."),
                 P("The score is determined by adding 10 points for each type of resource the "
                   "city has (Resource Points), and adding 1 point for each 1,000 workers that "
                   "were not used (Free Time Points).  This score is called City Wealth.")}};
    case 1:
        return {QStringLiteral("MAJORITY RULE:"),
                {P("The Majority Rule game is very similar to Barter, except that all decisions "
                   "are made by majority rule.  A President is elected to break ties, and all "
                   "players can vote on every action."),
                 P("Scoring is calculated the same as in Barter, with the exception that all "
                   "scores are averaged together into the Nation's Wealth."),
                 P("Keep in mind that this is more than a game; it is a simulation of a socialist "
                   "economy.")}};
    case 2:
        // The whole Making Money rule text is one paragraph. Its figures (a $20,000 loan, 10%
        // interest, $100 per 1,000 unemployed, $1,000 per missing resource type) are written into
        // the string.
        return {QStringLiteral("MAKING MONEY:"),
                {P("The object of Making Money is to make the most money.  The player with the "
                   "most money at the end of three generations wins."),
                 P("The computer selects the banker.  The banker loans each player $20,000 to use "
                   "for buying and selling resources.  Players pay 10% interest on the loan after "
                   "each generation.  Players may borrow more money or repay any amount at any "
                   "time.  Once the cities have produced resources, a President is elected to "
                   "determine how to distribute the government's money.  The government collects "
                   "taxes from cities which do not employ all their workers or have all five "
                   "resource types.  $100 is collected for each 1,000 people unemployed, and "
                   "$1,000 is collected for each resource type the city is missing.")}};
    case 3:
        // The second paragraph is given as its own pair rather than through P, so the formula
        // carries true and no indent.
        return {QStringLiteral("AUTONOMY:"),
                {P("Autonomy combines the best of the other games.  The goal is wealth, not money."),
                 {QStringLiteral("Resources + Free Time + Cash Balance = City Wealth"), true},
                 P("You start with a cash balance of H20,000 money work time credits to pay your "
                   "share of transportation and education costs and to buy resources from other "
                   "players.  (H for \"hour\" symbolizes work time.  Call the money \"work time "
                   "credits.\")"),
                 P("Earn back work time credits by building transportation, educating cities, "
                   "and/or selling resources to other players."),
                 P("Share the work.  While you gain cash balance points for having more than "
                   "H20,000 work time credits at the end of the first and second generations, you "
                   "lose cash balance points for having more or less than H20,000 work time "
                   "credits at the end of the third generation.")}};
    // Any other type, negative ones included, gets an empty title and no paragraphs.
    default: return {};
    }
}
