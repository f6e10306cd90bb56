/*
 * Converts between the live game and the SavedGame structure. CaptureGame copies the shared
 * values, flow and click state, players, cities, logs and links into the structure, turning each
 * city's stocks into pop order. Loading runs ReplayDepletions on a fresh board first, then
 * CommitSavedGame, which clears the game and rebuilds it. ApplySavedGame therefore leaves the game
 * untouched when a depletion is rejected. The header's two reserved words carry the computer seats
 * as a mark plus a bitmask, written by ReservedWords and read back by ComputerSeats.
 */
#include "savegame/SaveCapture.h"

#include "game/FixedText.h"
#include "game/MutuMod.h"
#include "savegame/SaveFormat.h"

#include <algorithm>

namespace {

using fixedtext::TrimBlanks;

// Copies the city's scalar fields and, for each of the vocab::CitySlots slots, its harvest count
// and resource type.
SavedCity CaptureCity(const CCity& city)
{
    SavedCity saved;
    saved.EducationLevel = city.EducationLevel();
    saved.Education = city.Education();
    saved.Population = city.Population();
    saved.WorkersUsed = city.WorkersUsed();
    saved.WorkersAllocated = city.WorkersAllocated();
    saved.Location = city.LocField();
    for (int slot = 0; slot < vocab::CitySlots; ++slot)
        saved.Slots.append({city.Harvests(slot), city.ResourceType(slot)});
    // Pop order: the most recently added unit first. The city itself is left as it is.
    for (int k = 0; k < vocab::ResourceCount; ++k) {
        const QList<int16_t>& items = city.Stock(k).Items();
        // The list is reversed: stock items [a, b, c], with c added last, are stored as [c, b, a].
        saved.Stocks[k] = QList<int16_t>(items.rbegin(), items.rend());
    }
    return saved;
}

// Slots beyond vocab::CitySlots in the structure are ignored, and a shorter list leaves the
// remaining slots as a new city has them.
std::unique_ptr<CCity> MakeCity(const SavedCity& saved)
{
    auto city = std::make_unique<CCity>();
    city->SetEducationLevel(saved.EducationLevel);
    city->SetEducation(saved.Education);
    city->SetPopulation(saved.Population);
    city->SetWorkersUsed(saved.WorkersUsed);
    city->SetWorkersAllocated(saved.WorkersAllocated);
    city->SetLocation(saved.Location);
    for (qsizetype slot = 0; slot < std::min<qsizetype>(saved.Slots.size(), vocab::CitySlots); ++slot)
        city->SetSlotByte(int(slot), uint8_t((saved.Slots[slot].Harvests & 7) << 5
                                             | (saved.Slots[slot].ResourceType & 31)));
    // The file lists each stock in pop order; pushing it back from the last entry restores the
    // stack exactly, so a save and a load never reorder which unit is used first.
    for (int k = 0; k < vocab::ResourceCount; ++k)
        for (auto it = saved.Stocks[k].crbegin(); it != saved.Stocks[k].crend(); ++it)
            city->AddRes(k, *it);
    return city;
}

// Event messages are fixed-width fields in the file; the padding is not part of the message.
QString WithoutTrailingBlanks(QString text)
{
    // Only spaces at the end are removed; leading blanks and characters of code 0 stay.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    text.truncate(end);
    return text;
}

} // namespace

namespace savegame {

std::array<int16_t, 2> ReservedWords(const FlowState& flow)
{
    // Seat n sets bit n−1, so computers in seats 2 and 5 give 0b10010, which is 18.
    int16_t bits = 0;
    for (int seat = 1; seat <= vocab::MaxPlayers; ++seat)
        if (flow.IsComputer(seat))
            bits = int16_t(bits | (1 << (seat - 1)));
    // Any computer seat replaces whatever words were loaded with the mark and the mask.
    if (bits != 0)
        return {saveformat::ComputerSeatsMark, bits};
    // Words loaded with a computer game's mark must not seat computers in a later game of people.
    if (flow.SaveReserved[0] == saveformat::ComputerSeatsMark)
        return {0, 0};
    // A game of people writes back exactly the words it loaded.
    return flow.SaveReserved;
}

std::array<bool, 7> ComputerSeats(const std::array<int16_t, 2>& reserved)
{
    // Index 0 is unused, and seats 1 to vocab::MaxPlayers map to their own index.
    std::array<bool, 7> seats{};
    // Without the mark every seat is a person, whatever the second word holds.
    if (reserved[0] != saveformat::ComputerSeatsMark)
        return seats;
    for (int seat = 1; seat <= vocab::MaxPlayers; ++seat)
        seats[size_t(seat)] = (reserved[1] & (1 << (seat - 1))) != 0;
    return seats;
}

SavedGame CaptureGame(const MutuMod& game, const SavedWindow& window)
{
    const FlowState& flow = game.Flow;
    const ClickState& click = game.Click;
    SavedGame g;
    g.GameNumber = flow.GameNumber;
    g.Step = game.Step;
    g.StripMouseDown = click.StripMouseDown;
    g.GameInProgress = flow.GameInProgress;
    g.AnchorLocation = click.AnchorLocation;
    g.LineStartLocation = click.LineStartLocation;
    g.ActingPlayer = flow.ActingPlayer;
    g.AllowedSides = click.AllowedSides;
    g.MarkedX = click.MarkedX;
    // The flag is set on every capture, whatever the loaded file carried.
    g.Flags = saveformat::FlagMapNameAndThirteenSlots;
    g.LoadCount = flow.LoadCount;
    g.MarkedY = click.MarkedY;
    g.ChoosingLineEnd = click.ChoosingLineEnd;
    g.FirstLocation = click.FirstLocation;
    g.ClickedLocation = click.ClickedLocation;
    g.BuilderLocation = click.BuilderLocation;
    g.MapName = flow.MapName;
    g.SaveCount = flow.SaveCount;
    g.TempLinePopped = click.TempLinePopped;
    g.Reserved = ReservedWords(flow);
    g.GameType = game.GameType;
    g.Banker = flow.Banker;
    g.President = flow.President;
    g.TurnPosition = flow.TurnPosition;
    g.GovernmentFund = game.GovernmentFund;
    // The flow's order is indexed from 1, with slot 0 unused, while the saved array starts at 0.
    for (int i = 0; i < vocab::MaxPlayers; ++i)
        g.PlayerOrder[i] = flow.PlayerOrder[i + 1];
    g.BankLocation = game.BankLocation;
    g.CapitolLocation = game.CapitolLocation;
    g.Generation = game.Generation;
    g.Window = window;

    for (int p = 1; p <= vocab::MaxPlayers; ++p) {
        const CPlayer* player = game.Players(p);
        if (!player)
            continue;
        // The player's record, with city entries left empty where the seat has no such city.
        SavedPlayer saved{*player, {}};
        for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
            if (const CCity* city = game.Cities(p, c))
                saved.Cities[c - 1] = CaptureCity(*city);
        // Empty seats leave their entry unset, and CommitSavedGame turns that back into an empty
        // seat.
        g.Players[p - 1] = std::move(saved);
    }
    g.EventLog = game.EventLog;
    for (const DepletionRecord& d : game.DepletionLog)
        g.DepletionLog.append({d.Location, d.MineType, d.EnergyType});
    for (const CTransportation::Link& link : game.Transport.Links())
        g.Links.append({link.Loc1, link.Loc2, link.Player});
    return g;
}

bool ReplayDepletions(const SavedGame& saved, CBoard& board, QString* error)
{
    // Turns the saved cell names into board coordinates using this board's naming.
    const CellNaming naming = CellNaming::Of(board);
    for (const SavedDepletion& d : saved.DepletionLog) {
        const QString location = TrimBlanks(d.Location);
        int x = 0, y = 0;
        // A blank location leaves x and y at 0, which the bounds check below rejects as not on the
        // map.
        if (!location.isEmpty())
            naming.CellCoords(location, &x, &y);
        QString problem;
        // A negative energy type marks a mine depletion, whose mine type must lie in 0 to 9;
        // otherwise the energy type must be at most 3. A record with energy type −1 and mine type
        // 12 is reported as an unknown deposit.
        if (d.EnergyType < 0 ? d.MineType < 0 || d.MineType > 9 : d.EnergyType > 3)
            problem = QStringLiteral("a depletion at \"%1\" names an unknown deposit");
        else if (x < 1 || y < 1 || x > board.BoardWidth() || y > board.BoardHeight())
            problem = QStringLiteral("a depletion names the cell \"%1\", which is not on the map");
        if (!problem.isEmpty()) {
            if (error)
                *error = problem.arg(location);
            // Records before the rejected one stay applied to the board.
            return false;
        }
        if (d.EnergyType < 0)
            board.DepleteMine(x, y, d.MineType);
        else
            board.DepleteEnergy(x, y, d.EnergyType);
    }
    return true;
}

void CommitSavedGame(const SavedGame& saved, CBoard board, MutuMod& game)
{
    // Clears the game before anything is set, so nothing of the previous game mixes with the
    // loaded one.
    game.ClearGame();
    game.Board = std::move(board);

    for (int p = 1; p <= vocab::MaxPlayers; ++p) {
        const auto& player = saved.Players[p - 1];
        // Every seat and city slot is set, to null where the structure holds none.
        game.SetPlayers(p, player ? std::make_unique<CPlayer>(player->Record) : nullptr);
        for (int c = 1; c <= vocab::CitiesPerPlayer; ++c) {
            const SavedCity* city = player && player->Cities[c - 1] ? &*player->Cities[c - 1] : nullptr;
            game.SetCities(p, c, city ? MakeCity(*city) : nullptr);
        }
    }

    game.Generation = saved.Generation;
    game.GameType = int16_t(saved.GameType);
    game.Step = saved.Step;
    game.GovernmentFund = saved.GovernmentFund;
    game.BankLocation = TrimBlanks(saved.BankLocation);
    game.CapitolLocation = TrimBlanks(saved.CapitolLocation);

    // The log is re-created one entry longer than stored; the last entry stays blank.
    game.EventLog.clear();
    for (const QString& entry : saved.EventLog)
        game.EventLog.append(WithoutTrailingBlanks(entry));
    // The blank last entry is added after the stored entries.
    game.EventLog.append(QString());
    for (const SavedDepletion& d : saved.DepletionLog)
        game.DepletionLog.append({TrimBlanks(d.Location), d.MineType, d.EnergyType});
    for (const SavedLink& link : saved.Links)
        game.Transport.Add(TrimBlanks(link.Loc1), TrimBlanks(link.Loc2), link.Player);

    FlowState& flow = game.Flow;
    flow.GameInProgress = saved.GameInProgress;
    // A loaded game never starts out finished.
    flow.GameFinished = false;
    flow.ActingPlayer = saved.ActingPlayer;
    flow.President = saved.President;
    flow.Banker = saved.Banker;
    // Slot 0 is zeroed, and the seats fill slots 1 to vocab::MaxPlayers.
    flow.PlayerOrder[0] = 0;
    for (int i = 0; i < vocab::MaxPlayers; ++i)
        flow.PlayerOrder[i + 1] = saved.PlayerOrder[i];
    flow.TurnPosition = saved.TurnPosition;
    flow.MapName = saved.MapName;
    flow.GameNumber = saved.GameNumber;
    flow.LoadCount = saved.LoadCount;
    flow.SaveCount = saved.SaveCount;
    // The words are kept as loaded so that ReservedWords can write them back for a game of people.
    flow.SaveReserved = saved.Reserved;
    flow.Computer = ComputerSeats(saved.Reserved);

    ClickState& click = game.Click;
    click.StripMouseDown = saved.StripMouseDown;
    click.AnchorLocation = TrimBlanks(saved.AnchorLocation);
    click.LineStartLocation = TrimBlanks(saved.LineStartLocation);
    click.AllowedSides = saved.AllowedSides;
    click.MarkedX = saved.MarkedX;
    click.MarkedY = saved.MarkedY;
    click.ChoosingLineEnd = saved.ChoosingLineEnd;
    click.FirstLocation = TrimBlanks(saved.FirstLocation);
    click.ClickedLocation = TrimBlanks(saved.ClickedLocation);
    click.BuilderLocation = TrimBlanks(saved.BuilderLocation);
    click.TempLinePopped = saved.TempLinePopped;
}

bool ApplySavedGame(const SavedGame& saved, CBoard board, MutuMod& game, QString* error)
{
    // The depletions are replayed on this function's own copy of the board before the game is
    // touched, so a failure leaves the game as it was.
    if (!ReplayDepletions(saved, board, error))
        return false;
    CommitSavedGame(saved, std::move(board), game);
    return true;
}

} // namespace savegame
