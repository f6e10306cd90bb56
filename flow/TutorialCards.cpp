/*
 * Builds the lines of tutorial cards 0..13 from fixed text, where a few lines depend on the game
 * type, and shows a card through the game's table. TutorialCardContent pairs a card number with
 * its lines. ShowTutorialCard reads the game type that SetTutorialLines stored in the flow state,
 * and writes back whether further cards are shown. SetTutorialLines therefore has to run when a
 * game is set up, or the cards are built for whatever type was stored before.
 */
#include "flow/TutorialCards.h"

#include "flow/Table.h"
#include "game/MutuMod.h"

namespace {

using K = TutorialLine::Kind;

// Each text builder fills only text; denominator and trailer stay empty.
TutorialLine L(K kind, const char* text) { return {kind, QString::fromUtf8(text), {}, {}}; }
TutorialLine H(const char* text) { return L(K::Heading, text); }
TutorialLine B(const char* text) { return L(K::Bullet, text); }
TutorialLine T(const char* text) { return L(K::Text, text); }
TutorialLine N(const char* text) { return L(K::Note, text); }
TutorialLine C(const char* text) { return L(K::Closing, text); }
// The only builder that fills all three fields: the numerator in text, then the denominator, then
// the text right of the fraction.
TutorialLine F(const char* numerator, const char* denominator, const char* trailer)
{
    return {K::Fraction, QString::fromUtf8(numerator), QString::fromUtf8(denominator),
            QString::fromUtf8(trailer)};
}

// Texts used by several cards, kept as one constant each so every card shows them identically.
const char* const kEscCloses = "Press ESC to cancel an action";
const char* const kWorkers = "    Workers Employed";
const char* const kUnits = "      Units of Product";
const char* const kPricePerUnit = " = Price Per Unit";

// Any card number outside 0..13 gives an empty list.
QList<TutorialLine> Lines(int card, int gameType)
{
    // Only type 2 adds the Finance line, while types 2 and 3 name the Trade Window instead of the
    // Barter Window; e.g. type 3 gets the Trade Window but a blank finance line, and type 1 gets
    // the Barter Window and no finance.
    const bool money = gameType == 2;
    const bool tradeWindow = gameType >= 2;
    // Without finance the line is still added with empty text, so cards 1 and 6 keep the same
    // number of lines in every game type.
    const char* const finance = money ? "- Finance" : "";
    switch (card) {
    case 0:
        return {H("To choose a city location:"),
                B("- Left-click on one of the city icons at the bottom of the map."),
                B("- Move the mouse cursor to the desired location."),
                B("- Left-click at the location to place your city."),
                H("To change a city's location:"),
                B("- Left-click on the city icon on the map."),
                B("- Move the mouse cursor to the desired location."),
                B("- Left-click at the location to place your city."),
                C("Choose \"Finish City Placement\" from the menu when everyone is finished.")};
    // Card 1 lists the actions of this step; its last bullet is the finance line, empty outside
    // type 2.
    case 1:
        return {H("These actions are available in this step from the Action menu:"),
                B("- Set Resource Production"), B("- Build Transportation"),
                B("- Educate City"), B("- Trade Resources"), B(finance),
                C("Choose \"Produce Resources\" from the menu when everyone is finished "
                  "allocating workers.")};
    case 2:
        return {H("To set the resource production for a city:"),
                B("- Left-click a city icon on the map."),
                B("- Use the Resource Production window to employ your workers."),
                C("Choose \"Produce Resources\" from the menu when everyone is finished setting "
                  "resource production.")};
    case 3:
        return {H("To build a transportation line:"),
                B("- Left-click the city icon on the map to use workers from."),
                B("- Left-click a location on the map to start building."),
                B("- Left-click a neighboring location to complete the line."),
                N("Note: The city must be connected to the start location by a transportation "
                  "path."),
                C(kEscCloses)};
    case 4:
        return {H("To educate a city:"),
                B("- Left-click the city icon on the map to use workers from."),
                B("- Left-click the city icon on the map to be educated."),
                N("Note: The cities must be connected by a transportation path."), C(kEscCloses)};
    // Card 5 is the one card whose wording changes with the trade window rather than with finance.
    case 5:
        return {H("To trade resources between two cities:"),
                B("- Left-click the first city icon on the map."),
                B("- Left-click the second city icon on the map."),
                B(tradeWindow ? "- Use the Trade Window to trade resources."
                              : "- Use the Barter Window to trade resources."),
                N("Note: The cities must be connected by a transportation path."), C(kEscCloses)};
    case 6:
        return {H("The following actions are available in this step:"), B("- Trade Resources"),
                B(finance), B(""),
                C("Choose \"End Generation\" from the menu when everyone is finished with all "
                  "actions.")};
    case 7:
        return {H("To elect a president:"),
                B("- Each player choose a candidate for president from the list. Players can "
                  "abstain from voting.  The computer will choose randomly if a tie occurs."),
                B("- All future game decisions are made by Majority Rule.  The President votes "
                  "only to break ties. ")};
    case 8:
        return {H("To elect a president when a campaign fund is involved:"),
                B("- Each player choose a candidate for president from the list. Players can "
                  "vote for themselves, or team up with another person."),
                B("- Use the up and down arrows to set the number of voters and the amount of "
                  "money you want to commit to your candidate."),
                B("- Once a president is elected, the campaign money is placed into a government "
                  "fund.  This fund can be distributed by the President after the government "
                  "taxes are paid by all players.")};
    case 9:
        return {H("When player order is enforced:"),
                B("- Each player takes turns performing actions"),
                B("- The player's name and color is displayed on the toolbar"),
                B("- Clicking the turn indicator on the toolbar allows the next player to take "
                  "his or her turn"),
                B("- Turns automatically advance in the Place Cities step")};
    case 10:
        return {H("To manage your finances:"),
                B("- The bank can issue new money in $20,000 increments by pressing the up arrow "
                  "button."),
                B("- Players can take out $20,000 loans on their turn by pressing the right "
                  "arrow button."),
                B("- Players can repay any amount at any time by using the slider to set the "
                  "amount and pressing the left arrow button."),
                B("- Players must pay 10 percent interest at the end of each generation on any "
                  "unpaid balance.")};
    // Card 11 holds two fractions sharing the Workers Employed numerator: once over the number of
    // players, once over the units of product.
    case 11:
        return {H("Transportation and Education"),
                B("- Decide by Majority Rule, then each player pays an equal"),
                T("      share of the cost"),
                F(kWorkers, "    Number of Players", " = Each Player's Equal Share of Costs"),
                B("- The computer transfers the money work time credits for you"),
                H("Resources"),
                B("- Choose Money from the View menu to watch the money"),
                B("- Buy and sell at cost"),
                F(kWorkers, kUnits, kPricePerUnit),
                B("- The computer calculates all prices for you")};
    case 12:
        return {H("Selling Prices"), B("- All resources sell at their work time price"),
                F(kWorkers, kUnits, kPricePerUnit),
                B("- The computer calculates all prices for you"),
                T("Example: 3,000 workers produced 3 foods, 3,000/3 = H1,000 work time credits "
                  "per food")};
    case 13:
        return {H("City Wealth Scores"), T("The computer will now calculate city wealth scores"),
                T("     Resources + Free Time + Cash Balance = City Wealth"),
                H("Generations 1 and 2"),
                T("Work time credits above H20,000 earn cash balance points to offset free time "
                  "points lost by putting people to work"),
                H("Generation 3"),
                T("To discourage players from hoarding the work, you lose cash balance points "
                  "for having either more or less than the H20,000 money work time credits that "
                  "you had at the start of the game")};
    default: return {};
    }
}

} // namespace

// The card's number travels with its lines, so a table can tell which card it shows; ScriptedTable
// records it.
TutorialCard TutorialCardContent(int card, int gameType) { return {card, Lines(card, gameType)}; }

// Only stores the type, narrowed to int16_t; the lines are built later, each time a card is shown.
void SetTutorialLines(MutuMod& mod, int gameType) { mod.Flow.TutorialLinesType = int16_t(gameType); }

void ShowTutorialCard(MutuMod& mod, const QString& title, int card, bool force)
{
    // With cards switched off, a card is shown only when force is set.
    if (!mod.Flow.ShowTutorialCards && !force)
        return;
    // When Ask gives no table, nothing is shown and the setting stays as it was.
    Table* table = mod.Ask();
    if (!table)
        return;
    // The box starts ticked exactly when cards are off, that is only on a forced showing. Example:
    // with cards on, the box starts unticked; the player ticks it, ticked comes back true and
    // cards switch off.
    const bool ticked = table->ShowTutorialCard(
        title, TutorialCardContent(card, mod.Flow.TutorialLinesType), !mod.Flow.ShowTutorialCards);
    // The setting always follows the box on closing, so a forced card left unticked switches the
    // cards back on.
    mod.Flow.ShowTutorialCards = !ticked;
}
