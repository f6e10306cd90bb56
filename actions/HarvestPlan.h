#pragma once

// Planning a city's harvests before production: the production window's working table (which
// resource, how many harvests on each of the city's slots), its button rules and the commit;
// the one-click harvest cycle of the panels and the board's resource labels; and freeing people
// when an action overdraws a city.

#include <QList>
#include <QString>
#include <array>
#include <vector>

class CCity;
class MainFlow;
class MutuMod;

// Slots a city plans on: 1..12.
inline constexpr int PlannableSlots = 12;

class HarvestPlan {
public:
    struct Slot {
        int Kind;     // 0 Ocean, -1 Desert and Mountains, 1 Farmland and Prairie, 2 Forest, 3 a mineral unit, 4 an energy unit
        QString Name; // "Ocean", "Prarie", "Iron", "Coal", ...
    };

    // The window for the city of seat player, number city (which must exist and be placed).
    HarvestPlan(const MutuMod& mod, int player, int city);

    int Player() const { return player_; }
    int City() const { return city_; }
    // "Alex City 1's Resource Production"
    QString Caption() const { return caption_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    int SlotCount() const { return int(slots_.size()); }

    // Whether the skill forbids resource r everywhere (its column is covered with Tag "-1").
    bool SkillForbids(int r) const;
    // Whether resource r may be harvested on slot t (1-based).
    bool Allowed(int r, int t) const;
    // "Cannot Produce Resources": the slot allows nothing.
    bool NothingAllowed(int t) const;
    int Harvests(int r, int t) const;
    bool UpEnabled(int r, int t) const;
    bool DownEnabled(int r, int t) const;
    void Up(int r, int t);
    void Down(int r, int t);

    int TotalHarvests(int r) const;
    int TotalHarvests() const;
    // Thousands of people the plan employs for resource r, and those left.
    int Workers(int r) const;
    int Available() const;
    int CurrentResources(int r) const { return current_[size_t(r)]; }
    // The "0K" format of people in thousands.
    static QString Thousands(int n) { return QString::number(n) + QLatin1Char('K'); }

    // Writes the plan into the city and the owner's worker table (after "&OK").
    void Commit(MutuMod& mod) const;

private:
    int player_, city_, skill_, free_;
    QString caption_;
    std::vector<Slot> slots_;
    std::vector<std::array<int, 5>> table_; // per slot, harvests of each resource
    std::array<int, 5> current_{};
};

// Adds one harvest of resource r to the player's city, in the next slot with room, or clears
// r from the city when there is no room or not enough free people. Nothing happens off turn,
// for a resource the skill forbids, or for an unplaced city.
void CycleHarvest(MainFlow& flow, int player, int city, int r);

// After an action took `shortfall` thousand people a city had planned to harvest with: clears
// the highest resource (Energy first) whose planned workers exceed the shortfall, if any.
void ReleaseHarvests(MainFlow& flow, const CCity& city, int shortfall);

// The production action's click: a city opens its production window; "&OK" commits.
void OpenHarvestPlan(MainFlow& flow, int x, int y);
