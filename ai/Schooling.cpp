// Education. A city one level higher harvests with fewer people and more kinds for every
// generation after this one, and the seat's next city starts at the skill of its last, so in
// the first two generations the seat educates its cities while people are free to teach:
// the least skilled first, and a Privileged city once a generation so that it stays so. In the
// last generation education has nothing left to pay for. When paying another seat's city
// for teaching, the cheapest thing the window allows is given.

#include "actions/Dispatcher.h"
#include "actions/Education.h"
#include "actions/Permission.h"
#include "ai/ComputerSeat.h"
#include "ai/DecisionClock.h"
#include "ai/Goal.h"
#include "flow/MainFlow.h"
#include "game/MutuMod.h"

#include <algorithm>

namespace ai {

void ComputerSeat::Educate(Moves& moves, int seat)
{
    MutuMod& mod = moves.Flow.Mod();
    if (GenerationsAfter(mod) == 0)
        return;
    QList<CityRef> students = PlacedCities(mod, seat);
    // The least skilled first (a higher level value is a lower skill).
    std::stable_sort(students.begin(), students.end(), [](const CityRef& a, const CityRef& b) {
        return a.City->EducationLevel() > b.City->EducationLevel();
    });
    for (const CityRef& student : students) {
        for (int lesson = 0; lesson < 2 && AcceptsEducation(*student.City); ++lesson) {
            // The teacher whose lesson takes the fewest people among those with people to spare.
            const CityRef* teacher = nullptr;
            int cheapest = 1000;
            const QList<CityRef> own = PlacedCities(mod, seat);
            for (const CityRef& t : own) {
                const int cost = WorkUnitCost(mod, *t.City, 6);
                if (cost <= t.City->FreePeople() && cost < cheapest && Joined(mod, t.Location, student.Location)) {
                    teacher = &t;
                    cheapest = cost;
                }
            }
            if (!teacher)
                break;
            const int before = student.City->Education();
            moves.Flow.mnuAMode(2);
            dispatch::CellClick(moves.Flow, teacher->X, teacher->Y);
            if (!mod.Click.FirstLocation.isEmpty())
                dispatch::CellClick(moves.Flow, student.X, student.Y);
            const bool done = student.City->Education() > before;
            ++moves.Counts[done ? QStringLiteral("educate") : QStringLiteral("educate-refused")];
            moves.Observe();
            moves.Flow.mnuAMode(-1);
            if (!done)
                break;
        }
    }
}

void ComputerSeat::ChooseEducationCost(const MutuMod&, int, EducationCost& cost)
{
    const DecisionClock clock(*this);
    if (cost.MoneyGame()) {
        cost.SetMoney(0);
        return;
    }
    cost.ChooseTab(1); // "None"
    if (cost.OkEnabled())
        return;
    // Else the unit the city holds most of.
    int best = 0;
    for (int r = 1; r < 5; ++r)
        if (cost.Stock(r) > cost.Stock(best))
            best = r;
    cost.ChooseTab(2 + best);
}

} // namespace ai
