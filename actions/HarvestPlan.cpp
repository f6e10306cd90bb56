/*
 * HarvestPlan is the harvest window's working copy of one city's production. It builds plannable
 * slots from the cell's terrain bits and its mineral and energy units, lets Up and Down edit
 * harvests within the free people, and writes slot types, harvests and worker allocations back in
 * Commit. CycleHarvest instead adds one harvest of a resource straight to a city, or clears that
 * resource when none fits. ReleaseHarvests calls CycleHarvest to clear resources until an
 * overdrawn city has enough people. After every change ShowNewPlan refreshes each view that shows
 * free people.
 */
#include "actions/HarvestPlan.h"

#include "flow/MainFlow.h"
#include "flow/Table.h"
#include "game/Harvests.h"
#include "game/MutuMod.h"
#include "game/Presentation.h"

#include <stdexcept>

namespace {

const QString kTerrainTabNames[] = {"Ocean", "Desert", "Farmland", "Forest", "Prarie", "Mountains"};

bool SkillAllows(int skill, int r)
{
    const int s = std::clamp(skill, 0, 2);
    // The skill is clamped to 0..2, so any higher level uses the last entry. ProducibleResources
    // holds one bit per resource.
    return (vocab::Skills[size_t(s)].ProducibleResources >> r) & 1;
}

// The resources a slot kind can give, before the skill rule.
bool KindGives(int kind, int r)
{
    switch (kind) {
    case 0: return r == vocab::Food;
    case 1: return r == vocab::Food || r == vocab::Fiber;
    case 2: return r == vocab::Wood;
    case 3: return r == vocab::Metal;
    case 4: return r == vocab::Energy;
    default: return false;
    }
}

// Never negative, so sums of workers cannot shrink.
int W(int skill, int harvests) { return std::max<int>(0, WorkersForHarvests(skill, harvests)); }

// A new plan changes the city's free people, and with them its taxes: everything that shows
// them follows at once, wherever the pointer rests.
void ShowNewPlan(MutuMod& mod)
{
    Presentation& view = mod.View();
    view.RefreshCityPanels();
    view.RefreshCellPanels();
    view.UpdateMoneyWindow();
    if (view.InfoWindowVisible())
        view.UpdateInfoWindow(2);
}

} // namespace

HarvestPlan::HarvestPlan(const MutuMod& mod, int player, int city) : player_(player), city_(city)
{
    const CCity* c = mod.Cities(player, city);
    // OpenHarvestPlan checks that a city is at the cell first, so this throw is only for a bad
    // player or city number.
    if (!c)
        throw std::invalid_argument("no such city to plan");
    skill_ = c->EducationLevel();
    // The free people before the plan's harvests, which Available then subtracts.
    free_ = int(c->Population()) - c->WorkersUsed();
    caption_ = mod.CityDisplayName(c->Location()) + QStringLiteral("'s Resource Production");
    for (int r = 0; r < 5; ++r)
        current_[size_t(r)] = c->Resources(r);

    int x = 0, y = 0;
    mod.Naming().CellCoords(c->Location(), &x, &y);
    const uint8_t terrain = mod.Board.Terrain(x, y);
    const int32_t minerals = mod.Board.Minerals(x, y);
    const uint8_t energy = mod.Board.Energy(x, y);
    auto add = [this](int kind, const QString& name) {
        // Slots past PlannableSlots are dropped, and they are added in this order: terrain, then
        // minerals, then energy.
        if (int(slots_.size()) < PlannableSlots)
            slots_.push_back({kind, name});
    };
    for (int bit = 0; bit < 6; ++bit)
        if ((terrain >> bit) & 1)
            add(vocab::Terrains[size_t(bit)].SlotResource, kTerrainTabNames[bit]);
    for (int m = 0; m < 10; ++m)
        for (int unit = 0; unit < ((minerals >> (2 * m)) & 3); ++unit)
            add(3, QString::fromLatin1(vocab::Minerals[size_t(m)].Name));
    for (int e = 0; e < 4; ++e)
        for (int unit = 0; unit < ((energy >> (2 * e)) & 3); ++unit)
            add(4, QString::fromLatin1(vocab::EnergySources[size_t(e)].Name));

    // One row per slot, one column per resource.
    table_.assign(slots_.size(), {});
    for (int t = 1; t <= SlotCount(); ++t) {
        const int r = c->ResourceType(t);
        // A slot type outside 0..4 leaves its row empty.
        if (r >= 0 && r < 5)
            table_[size_t(t - 1)][size_t(r)] = c->Harvests(t);
    }
}

bool HarvestPlan::SkillForbids(int r) const { return !SkillAllows(skill_, r); }

bool HarvestPlan::Allowed(int r, int t) const
{
    return t >= 1 && t <= SlotCount() && r >= 0 && r < 5 && KindGives(slots_[size_t(t - 1)].Kind, r) &&
           !SkillForbids(r);
}

bool HarvestPlan::NothingAllowed(int t) const
{
    for (int r = 0; r < 5; ++r)
        if (Allowed(r, t))
            return false;
    return true;
}

int HarvestPlan::Harvests(int r, int t) const
{
    return t >= 1 && t <= SlotCount() && r >= 0 && r < 5 ? table_[size_t(t - 1)][size_t(r)] : 0;
}

int HarvestPlan::Workers(int r) const
{
    int sum = 0;
    for (const auto& slot : table_)
        sum += W(skill_, slot[size_t(r)]);
    return sum;
}

int HarvestPlan::Available() const
{
    int used = 0;
    for (int r = 0; r < 5; ++r)
        used += Workers(r);
    return free_ - used;
}

int HarvestPlan::TotalHarvests(int r) const
{
    int sum = 0;
    for (const auto& slot : table_)
        sum += slot[size_t(r)];
    return sum;
}

int HarvestPlan::TotalHarvests() const
{
    int sum = 0;
    for (int r = 0; r < 5; ++r)
        sum += TotalHarvests(r);
    return sum;
}

bool HarvestPlan::UpEnabled(int r, int t) const
{
    if (!Allowed(r, t))
        return false;
    int used = 0;
    for (int k = 0; k < 5; ++k)
        used += Harvests(k, t);
    const int avail = Available();
    // A slot holds at most two harvests of one resource. The first needs W(skill,1) workers and an
    // empty slot. The second needs W(skill,2) - W(skill,1) workers and exactly one harvest of r
    // already there. If W gave 3 and 5, the second harvest would cost 2.
    return (W(skill_, 1) <= avail && used == 0) ||
           (Harvests(r, t) == 1 && W(skill_, 2) - W(skill_, 1) <= avail);
}

// Up and Down re-check their button's state, so a press on a disabled button changes nothing.
bool HarvestPlan::DownEnabled(int r, int t) const { return Harvests(r, t) > 0; }

void HarvestPlan::Up(int r, int t)
{
    if (UpEnabled(r, t))
        ++table_[size_t(t - 1)][size_t(r)];
}

void HarvestPlan::Down(int r, int t)
{
    if (DownEnabled(r, t))
        --table_[size_t(t - 1)][size_t(r)];
}

void HarvestPlan::Commit(MutuMod& mod) const
{
    CCity* c = mod.Cities(player_, city_);
    CPlayer* owner = mod.Players(player_);
    if (!c || !owner)
        return;
    std::array<int, 5> sum{};
    int allocated = 0;
    for (int t = 1; t <= SlotCount(); ++t) {
        // The slot's resource is the first one with harvests; an empty slot is stored as resource
        // 0 with 0 harvests.
        int r = 0;
        for (int k = 0; k < 5; ++k)
            if (Harvests(k, t) > 0) {
                r = k;
                break;
            }
        const int h = Harvests(r, t);
        c->SetResourceType(t, r);
        c->SetHarvests(t, h);
        allocated += W(skill_, h);
        sum[size_t(r)] += W(skill_, h);
    }
    // Each resource's per-generation allocation for the owner is overwritten with this plan's sum,
    // so a resource with no harvests gets 0.
    c->SetWorkersAllocated(int16_t(allocated));
    for (int r = 0; r < 5; ++r)
        owner->SetWorkersAllocated(r, city_, mod.Generation, int16_t(sum[size_t(r)]));
    ShowNewPlan(mod);
}

void CycleHarvest(MainFlow& flow, int p, int c, int r)
{
    MutuMod& mod = flow.Mod();
    // A player outside 1..6 or a city outside 1..3 gives no city, and the call does nothing.
    CCity* city = p >= 1 && p <= 6 && c >= 1 && c <= 3 ? mod.Cities(p, c) : nullptr;
    CPlayer* owner = city ? mod.Players(p) : nullptr;
    if (!owner || !flow.PlayersTurn(p) || r < 0 || r > 4 || !SkillAllows(city->EducationLevel(), r) ||
        !MutuMod::IsLocationSet(city->Location()))
        return;
    const QList<int16_t> kinds = CellResourceList(mod, city->Location());
    if (kinds.isEmpty())
        return;
    const int s = city->EducationLevel();
    const int g = mod.Generation;

    // Walk the slots until one has room for another harvest of r.
    int capacity = 0, harvests = 0, k = 0;
    // The walk stops at the plan's slot limit as well as at the end of the cell's list.
    const int last = std::min<int>(int(kinds.size()), PlannableSlots);
    for (; k < last; ++k) {
        const int kind = kinds[k];
        // Each slot of kind r adds room for two harvests, and a Fiber slot also has room for Food.
        // A Fiber slot already harvested for a different resource, such as Food when r is Fiber,
        // loses that room again.
        if (kind == r)
            capacity += 2;
        if (r == vocab::Food && kind == vocab::Fiber)
            capacity += 2;
        if (city->ResourceType(k + 1) == r)
            harvests += city->Harvests(k + 1);
        else if ((r == vocab::Food || r == vocab::Fiber) && kind == vocab::Fiber &&
                 city->Harvests(k + 1) > 0)
            capacity -= 2;
        // The walk stops at the first slot where the harvests so far fall short of the room so
        // far. For example, with r Wood, a Wood slot holding 2 and an empty Wood slot, the totals
        // are 2 against 2, then 2 against 4, so k stops at the second slot.
        if (harvests < capacity)
            break;
    }
    if (harvests < capacity) {
        // Harvests counted so far are an even number when the chosen slot is empty, so the
        // first-harvest cost applies; an odd number means the slot already has one, so the
        // second-harvest cost applies.
        const int cost = harvests % 2 == 0 ? W(s, 1) : W(s, 2) - W(s, 1);
        if (city->FreePeople() >= cost) {
            city->SetResourceType(k + 1, r);
            city->SetHarvests(k + 1, city->Harvests(k + 1) + 1);
            city->SetWorkersAllocated(int16_t(city->WorkersAllocated() + cost));
            owner->SetWorkersAllocated(r, c, g, int16_t(owner->WorkersAllocated(r, c, g) + cost));
            ShowNewPlan(mod);
            return;
        }
    }
    // No room or not enough people: r is cleared from the city.
    int released = 0;
    for (int j = 0; j < last; ++j)
        if (city->ResourceType(j + 1) == r) {
            released += W(s, city->Harvests(j + 1));
            city->SetHarvests(j + 1, 0);
            city->SetResourceType(j + 1, 0);
        }
    city->SetWorkersAllocated(int16_t(city->WorkersAllocated() - released));
    owner->SetWorkersAllocated(r, c, g, 0);
    ShowNewPlan(mod);
}

void ReleaseHarvests(MainFlow& flow, const CCity& city, int shortfall)
{
    MutuMod& mod = flow.Mod();
    const int p = mod.CityOwnerAt(city.Location());
    const int c = mod.CityNumberAt(city.Location());
    const CPlayer* owner = p > 0 ? mod.Players(p) : nullptr;
    // Only an owned city with a positive shortfall is touched.
    if (!owner || shortfall <= 0)
        return;
    auto clear = [&](int r) {
        // The city has no free people, so the first cycle already clears r; the bound only
        // guards against a cycle that cannot clear.
        for (int guard = 0; guard < 32 && owner->WorkersAllocated(r, c, mod.Generation) != 0; ++guard)
            CycleHarvest(flow, p, c, r);
    };
    // Starting from Energy, the first resource whose allocation alone exceeds the shortfall is
    // cleared. For example, with a shortfall of 3, Energy at 2 and Metal at 5, Metal is cleared.
    for (int r = 4; r >= 0; --r)
        if (owner->WorkersAllocated(r, c, mod.Generation) > shortfall) {
            clear(r);
            break;
        }
    // Harvests planned for people who now work elsewhere would have more people working than
    // the city has: while it is still overdrawn, clear more, Energy first.
    for (int r = 4; r >= 0 && city.FreePeople() < 0; --r)
        if (owner->WorkersAllocated(r, c, mod.Generation) > 0)
            clear(r);
}

void OpenHarvestPlan(MainFlow& flow, int x, int y)
{
    MutuMod& mod = flow.Mod();
    const QString name = mod.CellName(x, y);
    // Empty cells, or no window interface, open nothing.
    if (!mod.CityAt(name) || !mod.Ask())
        return;
    HarvestPlan plan(mod, mod.CityOwnerAt(name), mod.CityNumberAt(name));
    // Edits are written back only when the window returns true; otherwise the plan is discarded.
    if (mod.Ask()->PlanHarvests(plan))
        plan.Commit(mod);
}
