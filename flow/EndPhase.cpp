/*
 * Carries out End Phase for the current step. EndPhase refuses while a city hangs on the pointer,
 * then seeks agreement through Agreed: a yes/no question in Barter and Making Money, a permission
 * vote otherwise. It then dispatches on the step. Placement records city locations and may have
 * the Banker pick the Bank; production runs and, in Making Money, holds the election and the
 * Capitol pick; the generation's end settles money and scores, then begins the next generation or
 * ends the game. A helper returning false means EndPhase must not advance the step.
 */
#include "flow/EndPhase.h"

#include "actions/Permission.h"
#include "finance/GenerationFinance.h"
#include "flow/Election.h"
#include "game/MoneyText.h"
#include "flow/Generation.h"
#include "flow/MainFlow.h"
#include "flow/Table.h"
#include "flow/TutorialCards.h"
#include "game/MutuMod.h"
#include "game/Presentation.h"
#include "game/Production.h"
#include "game/Settlement.h"
#include "game/Upkeep.h"

namespace {

const QString kTitle = QStringLiteral("App.Title");
// Written into the location being picked while the pick is awaited.
const QString kPicking = QStringLiteral("PICK1");

void Card(MutuMod& mod, int card, const QString& title = QString())
{
    ShowTutorialCard(mod, title.isEmpty() ? vocab::TutorialCardTitle(card) : title, card);
}

QString NameOf(const MutuMod& mod, int seat)
{
    // Seats outside 1..6, such as 0 for no President, give an empty name.
    const CPlayer* p = seat >= 1 && seat <= 6 ? mod.Players(seat) : nullptr;
    return p ? p->Name() : QString();
}

bool Agreed(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    static const char* const kQuestions[] = {
        "Are all players finished placing their cities?",
        "Are all players finished setting their resource production?",
        "Are you sure you want to end this generation?"};
    static const char* const kMotions[] = {"End the place city step.", "End the resource production step.",
                                           "End the generation."};
    // The step indexes both tables, so only steps 0 to 2 can be agreed; the pick step 3 and the
    // ended game's -2 are refused.
    const int step = mod.Step;
    if (step < 0 || step > 2 || !mod.Ask())
        return false;
    if (mod.GameType == vocab::Barter || mod.GameType == vocab::MakingMoney)
        return mod.Ask()->AskMessage(QString::fromLatin1(kQuestions[step]),
                                     int(msg::YesNo) | int(msg::Question), kTitle) == msg::Yes;
    // Majority Rule and Autonomy put the motion to the voter groups, needing VotesNeeded votes,
    // with the President passed along.
    return AskPermission(flow, QString::fromLatin1(kMotions[step]), VoterGroups(mod),
                         mod.Flow.VotesNeeded, mod.Flow.President);
}

// The Banker or the President picks a city; false when a load or a new game interrupted.
bool Pick(MainFlow& flow, QString& location, int picker, const QString& anchor, int status,
          const QString& what)
{
    MutuMod& mod = flow.Mod();
    // Step 3 marks the pick; the callers set the real step back after a successful pick.
    flow.SetStep(3);
    flow.SetStatus(status);
    location = kPicking;
    // Only the picker's cities can be clicked while it picks.
    mod.Flow.ActingPlayer = int16_t(picker);
    mod.Click.AnchorLocation = anchor;
    flow.ShowTurn(picker, true);
    mod.Ask()->ShowMessage(NameOf(mod, picker) + QStringLiteral(", please choose one of your cities to become the ") +
                               what + QStringLiteral("."),
                           int(msg::OKOnly), kTitle);
    // A false result makes the caller return false, which stops EndPhase before the step moves.
    return flow.PickWait(location);
}

bool EndPlacement(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    const int g = mod.Generation;
    // Each player stores the location of every city for this generation, taken as placement ends.
    for (int p = 1; p <= 6; ++p)
        if (CPlayer* player = mod.Players(p))
            for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
                if (const CCity* city = mod.Cities(p, c))
                    player->SetCityLocation(c, g, city->Location());

    // The Banker picks only when no city stands at the Bank's location, so a Bank still standing
    // from an earlier generation is not picked again.
    if (mod.GameType == vocab::MakingMoney && !mod.CityAt(mod.BankLocation) && mod.Flow.Banker > 0) {
        if (!Pick(flow, mod.BankLocation, mod.Flow.Banker, QString(), 13, QStringLiteral("Bank")))
            return false;
        flow.mnuAMode(-1);
        // Replaces the 3 that Pick set, so EndPhase's advance gives 1.
        mod.Step = 0;
    }
    if (mod.GameType == vocab::Autonomy)
        Card(mod, 11, QStringLiteral("Fair Price Rule"));
    // A missing Capitol goes to the President's highest-numbered existing city up to this
    // generation: in generation 3, city 3 is tried first, then 2, then 1.
    if (mod.GameType == vocab::MajorityRule && mod.Flow.President > 0 &&
        (mod.CapitolLocation.isEmpty() || !mod.CityAt(mod.CapitolLocation)))
        for (int c = std::min<int>(g, vocab::CitiesPerPlayer); c >= 1; --c)
            if (const CCity* city = mod.Cities(mod.Flow.President, c)) {
                mod.CapitolLocation = city->Location();
                break;
            }
    Card(mod, 1);
    flow.SetStatus(4);
    mod.Flow.ActingPlayer = 0;
    return true;
}

bool EndProduction(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    Presentation& view = mod.View();
    const int g = mod.Generation;
    for (int p = 1; p <= 6; ++p)
        if (CPlayer* player = mod.Players(p))
            for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
                for (int k = 0; k < 5; ++k)
                    player->SetWorkersAllocated(k, c, g, 0);
    ProduceResources(mod);
    // The events count as having happened when the first log line mentions a City; the log is then
    // reset to a single empty line, not an empty list.
    const bool happened = !mod.EventLog.isEmpty() && mod.EventLog.first().contains(QStringLiteral("City"));
    view.ShowEvents(g, mod.EventLog, happened);
    mod.EventLog = QStringList{QString()};
    flow.UpdateEverything();
    if (!view.InfoWindowVisible()) {
        view.InfoHarvestCursor(false);
        view.UpdateInfoWindow(1);
        view.ShowInfoWindow(QStringLiteral("City Production for Generation %1").arg(g), 1, 0);
    }
    if (mod.GameType == vocab::MakingMoney) {
        Card(mod, 8);
        // The fund is zeroed before the election, so the amount shown with the result holds only
        // this election's campaign money.
        mod.GovernmentFund = 0;
        mod.Flow.President = int16_t(RunElection(flow, mod.BankLocation));
        view.ShowElectionResults(NameOf(mod, mod.Flow.President),
                                 MoneyText(mod.CurrencySymbol, mod.GovernmentFund));
        if (mod.Flow.President > 0) {
            if (!Pick(flow, mod.CapitolLocation, mod.Flow.President, mod.BankLocation, 14,
                      QStringLiteral("Capitol")))
                return false;
            flow.mnuAMode(-1);
            // Replaces the pick's 3, so the advance gives 2.
            mod.Step = 1;
        }
    }
    Card(mod, 6);
    const int mode = flow.Commands().CheckedMode;
    // An action mode 0 to 2 still checked is turned off.
    if (mode >= 0 && mode <= 2)
        flow.mnuAMode(-1);
    return true;
}

// Returns false when the game goes on in a new generation (which has set its own step).
bool EndGeneration(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    Presentation& view = mod.View();
    const int g = mod.Generation;
    if (mod.GameType == vocab::MakingMoney)
        CollectInterest(flow);
    flow.mnuAMode(-1); // the upkeep may starve a city the action had picked
    // The upkeep's tax bases are kept for the Making Money taxes collected after it.
    const TaxBases bases = GenerationUpkeep(mod);
    if (mod.GameType == vocab::Autonomy) {
        SettleWorkTime(mod);
        flow.UpdateEverything();
        Card(mod, 13);
    }
    if (mod.GameType == vocab::MakingMoney) {
        CollectTaxes(flow, bases);
        DistributeGovernmentFund(flow);
    }
    RecordCashPoints(mod);
    if (mod.GameType == vocab::Autonomy)
        Card(mod, 13);
    view.ShowScores();
    // Before the last generation the next one begins and sets its own step; EndPhase then returns
    // without advancing.
    if (g < vocab::Generations) {
        mod.Generation = int16_t(g + 1);
        BeginGeneration(flow);
        return false;
    }
    GameOver(flow);
    // After the game, Bank and Capitol locations left without a city are forgotten.
    if (!mod.CityAt(mod.BankLocation))
        mod.BankLocation.clear();
    if (!mod.CityAt(mod.CapitolLocation))
        mod.CapitolLocation.clear();
    return true;
}

} // namespace

void EndPhase(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    // A city on the pointer is neither placed nor on the strip: placement cannot end without it.
    if (mod.Step == 0 && !mod.Click.DragTag.isEmpty()) {
        flow.SetStatus(3);
        return;
    }
    if (!Agreed(flow))
        return;
    // Steps 0, 1 and 2 advance to 1, 2 and 0 afterwards, unless their helper returned false.
    switch (mod.Step) {
    case 0:
        if (!EndPlacement(flow))
            return;
        break;
    case 1:
        mod.View().ShowProducing();
        if (!EndProduction(flow))
            return;
        break;
    case 2:
        if (!EndGeneration(flow))
            return;
        break;
    default: return;
    }
    flow.SetStep((mod.Step + 1) % 3); // -2 after the game's end gives -1
    flow.UpdateEverything();
}

void GameOver(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    flow.SetStatus(0);
    flow.EditCommands().TurnVisible = false;
    flow.Publish();
    mod.Flow.GameInProgress = false;
    // Step -2 marks the ended game; Agreed refuses it, so End Phase does nothing more.
    mod.Step = -2;
    if (mod.Ask() &&
        mod.Ask()->AskMessage(QStringLiteral("The game is over.\nDo you want to print the scores?"),
                              int(msg::YesNo) | int(msg::Question), kTitle) == msg::Yes)
        mod.View().PrintScores();
    mod.View().ClearBoardPictures();
    CBoard board;
    QString error;
    // The map is reloaded from its text file and replaces the board only when it loads; otherwise
    // the error is shown and the depleted board stays.
    if (board.Load(mod.Flow.MapFolder + mod.Flow.MapName + QStringLiteral(".txt"), &error)) {
        mod.Board = std::move(board); // the depleted deposits come back
        mod.View().ApplyBoardSettings();
    } else if (mod.Ask()) {
        mod.Ask()->ShowMessage(error, int(msg::OKOnly) | int(msg::Exclamation), kTitle);
    }
    // Set even when the reload failed.
    mod.Flow.GameFinished = true;
}

void ClearCityMarks(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    for (int p = 1; p <= 6; ++p)
        for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
            if (CCity* city = mod.Cities(p, c); city && city->Location().endsWith(QLatin1Char('*')))
                city->SetLocation(city->Location().chopped(1));
}
