/*
 * Keeps the shared state's players and cities in fixed arrays addressed by 1-based seat and city
 * numbers. Location and name lookups scan seats in order, then city numbers, so the first match
 * wins. A silent presentation and a clock-seeded random source step in whenever none is supplied,
 * so View() and Random() always have an object behind them. ClearGame resets the per-game values
 * between games.
 */
#include "game/MutuMod.h"

#include "game/FixedText.h"
#include "game/NullPresentation.h"
#include "game/RuntimeError.h"

namespace {
// One NullPresentation, built on first use and shared by every instance that has no view of its
// own.
Presentation& SilentPresentation()
{
    static NullPresentation silent;
    return silent;
}

// Turns seat 1..MaxPlayers into array index 0..MaxPlayers-1; 0, negatives and larger seats throw
// SubscriptOutOfRange instead of reaching the array.
int SeatIndex(int i)
{
    if (i < 1 || i > vocab::MaxPlayers)
        throw RuntimeError::SubscriptOutOfRange();
    return i - 1;
}

// Cities are stored player by player, so seat p's city c sits at (p-1)*CitiesPerPlayer + c-1, and
// player 2's city 1 is at index CitiesPerPlayer. The city number is checked before the seat.
int CityIndex(int player, int city)
{
    if (city < 1 || city > vocab::CitiesPerPlayer)
        throw RuntimeError::SubscriptOutOfRange();
    return SeatIndex(player) * vocab::CitiesPerPlayer + city - 1;
}
} // namespace

// The skill names are filled in here, so a new instance has them without any further call.
MutuMod::MutuMod() : random_(std::make_unique<SeededRandom>()), view_(&SilentPresentation())
{
    InitSkillNames();
}

MutuMod::~MutuMod() = default;

CPlayer* MutuMod::Players(int i) const { return players_[SeatIndex(i)].get(); }

void MutuMod::SetPlayers(int i, std::unique_ptr<CPlayer> player)
{
    players_[SeatIndex(i)] = std::move(player);
}

CCity* MutuMod::Cities(int player, int city) const
{
    return cities_[CityIndex(player, city)].get();
}

void MutuMod::SetCities(int player, int city, std::unique_ptr<CCity> c)
{
    cities_[CityIndex(player, city)] = std::move(c);
}

void MutuMod::SetRandom(std::unique_ptr<RandomSource> random)
{
    // A null source puts back a freshly clock-seeded generator, so Random() never dereferences
    // null.
    random_ = random ? std::move(random) : std::make_unique<SeededRandom>();
}

void MutuMod::SetView(Presentation* view) { view_ = view ? view : &SilentPresentation(); }

// Returns the first city whose location equals the text exactly; matching is plain string
// equality, so another spelling of the same cell finds nothing.
CCity* MutuMod::CityAt(const QString& location) const
{
    // An unplaced city has no location: "" names no cell, so it finds no city.
    if (location.isEmpty())
        return nullptr;
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
            if (CCity* city = Cities(p, c); city && city->Location() == location)
                return city;
    return nullptr;
}

// 0 means no city there, since seats start at 1; this uses the same scan order as CityAt.
int16_t MutuMod::CityOwnerAt(const QString& location) const
{
    if (location.isEmpty())
        return 0;
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
            if (CCity* city = Cities(p, c); city && city->Location() == location)
                return int16_t(p);
    return 0;
}

// Gives the city number of the first city at the location, or 0 when there is none.
int16_t MutuMod::CityNumberAt(const QString& location) const
{
    if (location.isEmpty())
        return 0;
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
            if (CCity* city = Cities(p, c); city && city->Location() == location)
                return int16_t(c);
    return 0;
}

// Empty when no city stands at the location or its seat is empty; otherwise the owner's name, "
// City " and the city number. The scan runs twice, once for the owner and once for the number.
QString MutuMod::CityDisplayName(const QString& location) const
{
    const int p = CityOwnerAt(location);
    if (p == 0 || !Players(p))
        return QString();
    return Players(p)->Name() + QStringLiteral(" City ") + QString::number(CityNumberAt(location));
}

CPlayer* MutuMod::PlayerByName(const QString& name) const
{
    const int i = PlayerIndexByName(name);
    return i > 0 ? Players(i) : nullptr;
}

// Matching is exact and case-sensitive; with duplicate names the lowest seat wins, and an unknown
// name gives 0.
int16_t MutuMod::PlayerIndexByName(const QString& name) const
{
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        if (CPlayer* player = Players(p); player && player->Name() == name)
            return int16_t(p);
    return 0;
}

// Unknown names come out black.
QColor MutuMod::PlayerColorByName(const QString& name) const
{
    const CPlayer* player = PlayerByName(name);
    return player ? vocab::PlayerColor(player->Color()) : QColor(Qt::black);
}

// The trim check comes first, so text[0] is only read when the text is not empty; a text that
// starts with a NUL character counts as unset.
bool MutuMod::IsLocationSet(const QString& text)
{
    return !fixedtext::TrimBlanks(text).isEmpty() && text[0] != QChar(0);
}

void MutuMod::InitSkillNames()
{
    for (int i = 0; i < 3; ++i)
        SkillNames[i] = vocab::SkillName(i);
}

// Board, Maps, Flow, Click, SkillNames, Generation, GameType, CurrencySymbol, GovernmentFund and
// ScoredGeneration are left as they are. Step goes back to -1, and EventLog returns to the single
// blank entry a new instance starts with.
void MutuMod::ClearGame()
{
    for (auto& p : players_)
        p.reset();
    for (auto& c : cities_)
        c.reset();
    Transport.Clear();
    Step = -1;
    BankLocation.clear();
    CapitolLocation.clear();
    EventLog = QStringList{QString()};
    DepletionLog.clear();
}
