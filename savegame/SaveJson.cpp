/*
 * Builds a JSON object from a SavedGame. SavedGameJson walks the header fields, the players, the
 * logs and the links in the order the file holds them. PlayerJson and CityJson nest each player's
 * record and city blocks beneath that. The per-city, per-generation tables come from CityGen, and
 * KindCityGen adds an outer level for the worker or resource kind. Text fields pass through
 * Trimmed, and the embedded map shows only its two byte counts, not its contents.
 */
#include "savegame/SaveJson.h"

#include "savegame/SaveFormat.h"
#include "savegame/SavedGame.h"

#include <QJsonArray>

namespace {

using saveformat::Trimmed;

// CityGen and PlayerJson count from 1 up to these bounds, while the JSON arrays are 0-based, so
// city c and generation g land at index [c-1][g-1].
constexpr int C = vocab::CitiesPerPlayer;
constexpr int G = vocab::Generations;

// Calls value(c, g) for every city and generation and nests the results city first, so
// cities[0][0] holds value(1, 1) and each inner array has G entries.
template <typename F>
QJsonArray CityGen(F value)
{
    QJsonArray cities;
    for (int c = 1; c <= C; ++c) {
        QJsonArray gens;
        for (int g = 1; g <= G; ++g)
            gens.append(value(c, g));
        cities.append(gens);
    }
    return cities;
}

// Kinds count from 0, not 1, so all[k][c-1][g-1] holds value(k, c, g). The lambda captures k by
// reference, which holds because CityGen calls it before the loop moves on.
template <typename F>
QJsonArray KindCityGen(int kinds, F value)
{
    QJsonArray all;
    for (int k = 0; k < kinds; ++k)
        all.append(CityGen([&](int c, int g) { return value(k, c, g); }));
    return all;
}

// An absent city becomes null, so the Cities array keeps one entry per city index. Each slot
// becomes a pair [Harvests, ResourceType], and each stock becomes the list of its int16 costs.
QJsonValue CityJson(const std::optional<SavedCity>& city)
{
    if (!city)
        return QJsonValue::Null;
    QJsonArray slotList;
    for (const SavedSlot& slot : city->Slots)
        slotList.append(QJsonArray{slot.Harvests, slot.ResourceType});
    QJsonArray stocks;
    for (const QList<int16_t>& stock : city->Stocks) {
        QJsonArray costs;
        for (int16_t cost : stock)
            costs.append(cost);
        stocks.append(costs);
    }
    return QJsonObject{
        {"EducationLevel", city->EducationLevel},
        {"Education", city->Education},
        {"Population", city->Population},
        {"WorkersUsed", city->WorkersUsed},
        {"WorkersAllocated", city->WorkersAllocated},
        {"Location", Trimmed(city->Location)},
        {"Slots", slotList},
        {"Stocks", stocks},
    };
}

// An empty seat gives null, so index i of Players is seat i+1. CashPoints and Debt are taken with
// indices 1..G, giving G entries each.
QJsonValue PlayerJson(const std::optional<SavedPlayer>& player)
{
    if (!player)
        return QJsonValue::Null;
    const CPlayer& p = player->Record;
    QJsonArray cashPoints, debt, cities;
    for (int g = 1; g <= G; ++g) {
        cashPoints.append(p.CashPoints(g));
        debt.append(p.Debt(g));
    }
    for (const auto& city : player->Cities)
        cities.append(CityJson(city));
    return QJsonObject{
        {"Name", Trimmed(p.NameField())},
        {"Color", p.Color()},
        {"Money", p.Money()},
        {"Balance", p.Balance()},
        {"CashPoints", cashPoints},
        {"Debt", debt},
        {"WorkersAllocated", KindCityGen(vocab::WorkerKindCount, [&](int k, int c, int g) {
             return p.WorkersAllocated(k, c, g);
         })},
        {"ResourcesProduced", KindCityGen(vocab::ResourceCount, [&](int k, int c, int g) {
             return p.ResourcesProduced(k, c, g);
         })},
        {"SellingPrice", KindCityGen(vocab::ResourceCount, [&](int k, int c, int g) {
             return p.SellingPrice(k, c, g);
         })},
        {"CityWealth", CityGen([&](int c, int g) { return p.CityWealth(c, g); })},
        {"ResourceScore", CityGen([&](int c, int g) { return p.ResourceScore(c, g); })},
        {"Population", CityGen([&](int c, int g) { return p.Population(c, g); })},
        {"CitySkill", CityGen([&](int c, int g) { return p.CitySkill(c, g); })},
        {"CityLocation", CityGen([&](int c, int g) { return Trimmed(p.CityLocField(c, g)); })},
        {"Cities", cities},
    };
}

} // namespace

namespace savegame {

// Keys follow the order of the header fields in the file, with the window values placed where the
// file stores them, followed by the sections.
QJsonObject SavedGameJson(const SavedGame& g)
{
    QJsonArray order, players, events, depletions, links;
    for (int16_t seat : g.PlayerOrder)
        order.append(seat);
    for (const auto& player : g.Players)
        players.append(PlayerJson(player));
    for (const QString& entry : g.EventLog)
        events.append(Trimmed(entry));
    for (const SavedDepletion& d : g.DepletionLog)
        depletions.append(QJsonObject{{"Location", Trimmed(d.Location)},
                                      {"MineType", d.MineType},
                                      {"EnergyType", d.EnergyType}});
    for (const SavedLink& link : g.Links)
        links.append(QJsonObject{
            {"Loc1", Trimmed(link.Loc1)}, {"Loc2", Trimmed(link.Loc2)}, {"Player", link.Player}});
    // Stays null unless the game carries a map. Otherwise only the sizes of the data and the
    // picture are given, converted to double.
    QJsonValue map = QJsonValue::Null;
    if (g.EmbeddedMap)
        map = QJsonObject{{"DataBytes", double(g.EmbeddedMap->Data.size())},
                          {"PictureBytes", double(g.EmbeddedMap->Picture.size())}};

    return QJsonObject{
        {"GameNumber", g.GameNumber},
        {"Step", g.Step},
        {"StripMouseDown", g.StripMouseDown},
        {"GameInProgress", g.GameInProgress},
        {"AnchorLocation", Trimmed(g.AnchorLocation)},
        {"LineStartLocation", Trimmed(g.LineStartLocation)},
        {"ActingPlayer", g.ActingPlayer},
        {"AllowedSides", g.AllowedSides},
        {"MarkedX", g.MarkedX},
        {"Flags", g.Flags},
        {"LoadCount", g.LoadCount},
        {"MarkedY", g.MarkedY},
        {"ChoosingLineEnd", g.ChoosingLineEnd},
        {"FirstLocation", Trimmed(g.FirstLocation)},
        {"ClickedLocation", Trimmed(g.ClickedLocation)},
        {"BuilderLocation", Trimmed(g.BuilderLocation)},
        {"MapName", Trimmed(g.MapName)},
        {"SaveCount", g.SaveCount},
        {"TempLinePopped", g.TempLinePopped},
        {"Reserved", QJsonArray{g.Reserved[0], g.Reserved[1]}},
        {"PointerOverCell", g.Window.PointerOverCell},
        {"GameType", g.GameType},
        {"Banker", g.Banker},
        {"President", g.President},
        {"TurnPosition", g.TurnPosition},
        {"GovernmentFund", g.GovernmentFund},
        {"StatusText", Trimmed(g.Window.StatusText)},
        {"PlayerOrder", order},
        {"BankLocation", Trimmed(g.BankLocation)},
        {"CapitolLocation", Trimmed(g.CapitolLocation)},
        {"ActionMode", g.Window.ActionMode},
        {"ZoomEntry", g.Window.ZoomEntry},
        {"HScroll", g.Window.HScroll},
        {"VScroll", g.Window.VScroll},
        {"Generation", g.Generation},
        {"Players", players},
        {"EventLog", events},
        {"DepletionLog", depletions},
        {"Links", links},
        {"EmbeddedMap", map},
    };
}

} // namespace savegame
