/*
 * Runs the permission window's state. The constructor flattens the permitter groups into one queue
 * of names, marking where each group starts. NextGroup moves one group into rows. SetYes,
 * ChooseCostItem and SetPrice edit the rows, and UpdateButtons recomputes whether OK is enabled.
 * Accept checks every road-use price with CheckRows and only then pays them all. AskPermission
 * builds a round, sets its reserved people and money change, calls SetUp and hands it to the
 * table. The file also prices work units in thousands of people and turns such costs into
 * Autonomy's fair shares of money.
 */
#include "actions/Permission.h"

#include "actions/Education.h"
#include "actions/HarvestPlan.h"
#include "game/MoneyText.h"
#include "flow/MainFlow.h"
#include "flow/Table.h"
#include "game/Harvests.h"
#include "game/MutuMod.h"

#include <cmath>
#include <stdexcept>

namespace {

// Index of "Education" in the cost items: "None" is 0 and the five resources are 1..5.
// RefreshCostItems appends this entry only in step 1.
constexpr int kEducationItem = 6;

// A negative worker count from WorkersForHarvests counts as zero people.
int W(int skill, int harvests) { return std::max<int>(0, WorkersForHarvests(skill, harvests)); }

// Education units a city's free people can still work: k = 2 x (free \ W2), plus one when the
// rest covers a first unit.
int EducationUnits(const CCity& city)
{
    const int s = city.EducationLevel();
    const int free = int(city.Population()) - city.WorkersUsed();
    const int w1 = W(s, 1), w2 = W(s, 2);
    // With w2 at zero or below, no unit fits, and this check also keeps the division below from
    // dividing by zero.
    if (w2 <= 0)
        return 0;
    // Example with w1 = 3 and w2 = 5: 12 free people give 2 x 2 = 4 units, because the remainder 2
    // is below 3. 13 free people give 5 units.
    return 2 * (free / w2) + (free % w2 >= w1 ? 1 : 0);
}

} // namespace

PermissionRound::PermissionRound(MutuMod& mod, QString message, const Permitters& permitters,
                                 int votesNeeded, int tieBreaker)
    : mod_(mod), message_(std::move(message)), votesNeeded_(votesNeeded)
{
    // The tie-breaker name is set only for seat 1..6 holding a player. Otherwise it stays empty
    // and no row gets the star.
    if (tieBreaker >= 1 && tieBreaker <= 6 && mod.Players(tieBreaker))
        tieBreaker_ = mod.Players(tieBreaker)->Name();
    // Any kind other than Groups leaves the queue empty, so the round stays in confirm-only mode.
    if (permitters.kind == Permitters::Kind::Groups)
        for (const PermitterGroup& group : permitters.Groups) {
            bool first = true;
            // A nullopt group becomes one entry with an empty name, marked as a group start. A
            // group whose names are all empty adds no entry at all.
            if (!group) {
                queue_.append({QString(), true});
                continue;
            }
            for (const QString& name : *group)
                if (!name.isEmpty()) {
                    queue_.append({name, first});
                    first = false;
                }
        }
}

QString PermissionRound::PermitQuestion() const
{
    return mod_.GameType == vocab::Barter || mod_.GameType == vocab::MakingMoney
               ? QStringLiteral("Do you permit the use of your road?")
               : QStringLiteral("Is this action acceptable?");
}

QString PermissionRound::RetryCaption() const
{
    return mod_.GameType == vocab::Barter || mod_.GameType == vocab::MakingMoney
               ? QStringLiteral("&New Path")
               : QStringLiteral("&Vote");
}

QString PermissionRound::PriceText(int hundreds) const
{
    return MoneyText(mod_.CurrencySymbol, hundreds);
}

void PermissionRound::RefreshCostItems()
{
    costItems_ = {QStringLiteral("None")};
    // With no city at the cost tag, every count shows 0.
    const CCity* payer = mod_.CityAt(mod_.Click.CostTag);
    for (int r = 0; r < 5; ++r)
        costItems_ << QStringLiteral("%1 (%2)").arg(vocab::ResourceName(r)).arg(payer ? payer->Resources(r) : 0);
    if (mod_.Step == 1)
        costItems_ << QStringLiteral("Education (%1)").arg(payer ? EducationUnits(*payer) : 0);
}

void PermissionRound::NextGroup()
{
    rows_.clear();
    starRow_ = -1;
    failedRow_ = -1;
    // confirmOnly_ starts true and retryVisible_ false, so only the first call on an empty queue
    // turns the window into a plain confirmation.
    if (queue_.isEmpty() && confirmOnly_ && !retryVisible_) {
        // Nobody to ask: the acting player confirms.
        okEnabled_ = true;
        costPanel_ = false;
        return;
    }
    if (queue_.isEmpty())
        return; // the last group is already shown
    confirmOnly_ = false;
    retryVisible_ = true;
    okEnabled_ = false;
    const CCity* paying = mod_.CityAt(mod_.Click.CostTag);
    // The cost panel appears only in steps 1 and 2, only in Barter or Making Money, and only when
    // a city stands at the cost tag.
    costPanel_ = (mod_.Step == 1 || mod_.Step == 2) &&
                 (mod_.GameType == vocab::Barter || mod_.GameType == vocab::MakingMoney) && paying;
    payer_.clear();
    if (costPanel_) {
        const CPlayer* owner = mod_.Players(mod_.CityOwnerAt(paying->Location()));
        payer_ = owner ? owner->Name() : QString();
        // Only Barter needs the item list. Making Money rows take a price instead.
        if (mod_.GameType == vocab::Barter)
            RefreshCostItems();
    }

    bool first = true;
    // Takes entries until the next one marked GroupStart. The first entry taken is always a group
    // start, so the first flag lets it through.
    while (!queue_.isEmpty()) {
        if (!first && queue_.first().GroupStart)
            break;
        first = false;
        const Entry entry = queue_.takeFirst();
        if (entry.Name.isEmpty()) {
            okEnabled_ = true; // a way that needs nobody's permission
            continue;
        }
        Row row;
        row.Name = entry.Name;
        row.Color = mod_.Players(mod_.PlayerIndexByName(entry.Name))
                        ? mod_.Players(mod_.PlayerIndexByName(entry.Name))->Color()
                        : -1;
        // In a Barter price round, the Yes/No tabs stay disabled until ChooseCostItem picks an
        // item.
        row.TabsEnabled = !(costPanel_ && mod_.GameType == vocab::Barter);
        // In a vote, the tie-breaker's tabs are hidden, so that row's Yes stays false and the
        // player acts only through the star.
        if (!tieBreaker_.isEmpty() && entry.Name == tieBreaker_) {
            starRow_ = int(rows_.size());
            if (votesNeeded_ > 0)
                row.TabsVisible = false;
        }
        rows_.append(row);
    }
    // Retry is enabled only while entries remain for another group.
    retryEnabled_ = !queue_.isEmpty();
}

void PermissionRound::SetUp()
{
    NextGroup();
    // The retry button is hidden when the first group already emptied the queue.
    if (queue_.isEmpty())
        retryVisible_ = false;
}

void PermissionRound::UpdateButtons()
{
    int yes = 0;
    for (const Row& row : rows_)
        yes += row.Yes ? 1 : 0;
    // OK needs at most votesNeeded_ rows at "No". Example: 5 rows with 2 votes allowed against
    // need 3 Yes. With 0, every row must agree, and an empty row list always enables OK.
    okEnabled_ = yes >= int(rows_.size()) - votesNeeded_;
}

bool PermissionRound::StarEnabled() const
{
    if (!StarVisible())
        return false;
    int yes = 0;
    for (const Row& row : rows_)
        yes += row.Yes ? 1 : 0;
    // The tie-breaker's row never counts as Yes, so the others number size - 1. The star is
    // enabled on a tie among them. Example: 5 rows with 2 Yes gives 5 - 1 - 2 = 2, a tie.
    return int(rows_.size()) - 1 - yes == yes;
}

void PermissionRound::SetYes(int i, bool yes)
{
    // Out-of-range, hidden or disabled rows ignore the click.
    if (i < 0 || i >= rows_.size() || !rows_[i].TabsVisible || !rows_[i].TabsEnabled)
        return;
    rows_[i].Yes = yes;
    UpdateButtons();
}

void PermissionRound::ChooseCostItem(int i, int item)
{
    // Picking an item also re-enables the row's tabs, which NextGroup disabled in Barter.
    if (i < 0 || i >= rows_.size() || item < 0 || item >= costItems_.size() || rows_[i].Yes)
        return; // a price agreed to is locked
    rows_[i].CostItem = item;
    rows_[i].TabsEnabled = true;
}

void PermissionRound::SetPrice(int i, int hundreds)
{
    // Negative prices become 0.
    if (i >= 0 && i < rows_.size() && !rows_[i].Yes)
        rows_[i].Price = std::max(0, hundreds);
}

void PermissionRound::FailRow(int i)
{
    // No bounds check: callers pass a row index taken from the loop over rows_.
    rows_[i].Yes = false;
    failedRow_ = i;
    UpdateButtons();
}

bool PermissionRound::CheckRows(MainFlow& flow, QList<Payment>* payments)
{
    CCity* paying = mod_.CityAt(mod_.Click.CostTag);
    CPlayer* payer = mod_.PlayerByName(payer_);
    // Without a paying city or a payer, nothing is checked and nothing is paid, but the round
    // still succeeds.
    if (!paying || !payer)
        return true;
    int total = 0;
    std::array<int, 5> promised{};
    for (int i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        const int payee = mod_.PlayerIndexByName(row.Name);
        auto joined = [&](int c) {
            const CCity* d = payee > 0 ? mod_.Cities(payee, c) : nullptr;
            return d && MutuMod::IsLocationSet(d->Location()) &&
                   mod_.Transport.IsConnected(d->Location(), paying->Location());
        };
        // Finds the payee's lowest city number 1..3 that is placed and joined by transport to the
        // paying city.
        int d = 1;
        while (d <= 3 && !joined(d))
            ++d;
        if (d > 3) {
            // When the payee has no joined city, the row's choice is reset before it fails. The
            // check stops at the first failing row and returns no payments.
            row.CostItem = costItems_.isEmpty() ? -1 : 0;
            row.Price = 0;
            FailRow(i);
            return false;
        }
        Payment pay{i, d, 0};
        if (mod_.GameType == vocab::MakingMoney) {
            total += row.Price;
            // Prices are paid from the payer's money after the action's own change. Example: money
            // 10, change -2, earlier prices 5 and this price 6 give a total of 11 against 8
            // available, so the price is cut to 8 + 6 - 11 = 3 and the row fails.
            const int available = payer->Money() + moneyChange_;
            if (available < total) {
                row.Price = std::max(0, available + row.Price - total);
                FailRow(i);
                return false;
            }
        } else if (row.CostItem >= 1 && row.CostItem <= 5) {
            const int r = row.CostItem - 1;
            // Two owners asking for the same unit cannot both have it.
            if (paying->Resources(r) <= promised[size_t(r)]) {
                FailRow(i);
                return false;
            }
            ++promised[size_t(r)];
        } else if (row.CostItem == kEducationItem) {
            // Continues from the first joined city to the first one that is both joined and
            // accepts education. That city becomes the receiver.
            while (d <= 3 && !(joined(d) && AcceptsEducation(*mod_.Cities(payee, d))))
                ++d;
            if (d > 3) {
                FailRow(i);
                return false;
            }
            pay.PayeeCity = d;
            // In Barter, total grows only from education rows, so here it holds the people that
            // earlier rows already spend. This decides whether this unit is the first or the
            // second of a pair.
            const int c = WorkUnitCost(mod_, *paying, 6, total);
            // Earlier rows' education counts too, or two rows could spend the same people, and
            // the action's own work comes after the payments.
            const int free = int(paying->Population()) - paying->WorkersUsed() - reserved_ - total;
            if (free < c) {
                FailRow(i);
                return false;
            }
            // This runs during the check, before later rows are looked at. It happens when the
            // people left after the city's allocated harvest workers fall short of c.
            if (free - paying->WorkersAllocated() < c)
                ReleaseHarvests(flow, *paying, c);
            pay.People = c;
            total += c;
        }
        payments->append(pay);
    }
    return true;
}

bool PermissionRound::Accept(MainFlow& flow)
{
    failedRow_ = -1;
    // Either OK or an enabled star can accept.
    if (!okEnabled_ && !StarEnabled())
        return false;
    if (costPanel_) {
        QList<Payment> payments;
        if (!CheckRows(flow, &payments))
            return false;
        CCity* paying = mod_.CityAt(mod_.Click.CostTag);
        CPlayer* payer = mod_.PlayerByName(payer_);
        // The paying city's number keys the owner's allocation table, for kind 6 in the current
        // generation.
        const int payingNumber = mod_.CityNumberAt(paying->Location());
        for (const Payment& pay : payments) {
            const Row& row = rows_[pay.Row];
            const int payee = mod_.PlayerIndexByName(row.Name);
            if (mod_.GameType == vocab::MakingMoney) {
                // Money moves from the payer to the payee one row at a time. CheckRows already
                // limited the sum of the prices.
                payer->SetMoney(payer->Money() - row.Price);
                mod_.Players(payee)->SetMoney(mod_.Players(payee)->Money() + row.Price);
            } else if (row.CostItem >= 1 && row.CostItem <= 5) {
                const int r = row.CostItem - 1;
                // Each resource row moves one unit, taken with PopRes from the paying city, into
                // the payee's receiving city.
                mod_.Cities(payee, pay.PayeeCity)->AddRes(r, paying->PopRes(r));
            } else if (row.CostItem == kEducationItem) {
                paying->SetWorkersUsed(int16_t(paying->WorkersUsed() + pay.People));
                const int g = mod_.Generation;
                payer->SetWorkersAllocated(6, payingNumber, g,
                                           int16_t(payer->WorkersAllocated(6, payingNumber, g) + pay.People));
                CCity* d = mod_.Cities(payee, pay.PayeeCity);
                d->SetEducation(int16_t(d->Education() + 1));
                // Negative free people after the payment free that many thousands through
                // ReleaseHarvests.
                if (paying->FreePeople() < 0)
                    ReleaseHarvests(flow, *paying, -paying->FreePeople());
            }
        }
    }
    accepted_ = true;
    return true;
}

bool AskPermission(MainFlow& flow, const QString& message, const Permitters& permitters,
                   int votesNeeded, int tieBreaker, int reservedPeople, int moneyChange)
{
    MutuMod& mod = flow.Mod();
    // Throws std::logic_error when there is no table.
    if (!mod.Ask())
        throw std::logic_error("a permission round needs a table to ask the players at");
    PermissionRound round(mod, message, permitters, votesNeeded, tieBreaker);
    // Must come before SetUp, so CheckRows sees the reserve and the money change.
    round.ReservePeople(reservedPeople);
    round.SetMoneyChange(moneyChange);
    round.SetUp();
    mod.Ask()->AskPermission(flow, round);
    return round.Accepted();
}

void SetCostTag(MutuMod& mod, const QString& location) { mod.Click.CostTag = location; }

int WorkUnitCost(const MutuMod& mod, const CCity& city, int kind, int alreadyCounted)
{
    const int p = mod.CityOwnerAt(city.Location());
    const CPlayer* owner = p > 0 ? mod.Players(p) : nullptr;
    // a counts thousands of people already allocated to this kind for the city in this generation,
    // plus those counted by the caller.
    const int a = (owner ? owner->WorkersAllocated(kind, mod.CityNumberAt(city.Location()), mod.Generation) : 0) +
                  alreadyCounted;
    const int s = city.EducationLevel();
    const int w2 = W(s, 2);
    // Example with W(s,1) = 3 and W(s,2) = 5: a = 0 costs 3, a = 3 costs 2, and a = 5 costs 3
    // again. When w2 is 0 or less, the cost is always W(s,2) - W(s,1).
    return w2 > 0 && a % w2 == 0 ? W(s, 1) : W(s, 2) - W(s, 1);
}

namespace {
// The second line of a refusal: what the action takes against what there is.
QString NeededLine(const QString& needed, const QString& available)
{
    return QStringLiteral("\r\nNeeded: %1; available: %2.").arg(needed, available);
}

int Seated(const MutuMod& mod)
{
    int n = 0;
    for (int i = 1; i <= 6; ++i)
        n += mod.Players(i) ? 1 : 0;
    return n;
}
} // namespace

int FairShare(const MutuMod& mod, int cost)
{
    const int n = Seated(mod);
    // Thousands of people per seated player times ten gives money units. nearbyint uses the
    // current rounding mode, by default to nearest even: cost 3 with 4 players gives 7.5 and then
    // 8, while cost 1 with 4 gives 2.5 and then 2. No seated players gives 0.
    return n > 0 ? int(std::nearbyint(double(cost) / n * 10)) : 0; // half to even
}

QString FairShareRefusal(const MutuMod& mod, int owner, int cost)
{
    const int n = Seated(mod);
    if (n == 0)
        return {};
    // Only the first seated non-owner who holds less than the unrounded share is named. Example:
    // cost 2 with 3 players makes 6.67 the bar, and the notice asks for 7.
    for (int i = 1; i <= 6; ++i)
        if (const CPlayer* p = mod.Players(i); p && i != owner && p->Money() < double(cost) / n * 10) {
            // Money is whole hundreds, so the share rounded up is what the player must hold.
            const auto needed = qint64(std::ceil(double(cost) / n * 10));
            return p->Name() + QStringLiteral(" does not have enough money to pay a fair share.") +
                   NeededLine(MoneyText(mod.CurrencySymbol, needed), MoneyText(mod.CurrencySymbol, p->Money()));
        }
    return {};
}

QString FairShareText(const MutuMod& mod, int owner, int cost)
{
    const int n = Seated(mod);
    const CPlayer* p = mod.Players(owner);
    // Empty with fewer than two seated players or no player at owner.
    if (n <= 1 || !p)
        return {};
    return QStringLiteral("\r\n\r\nEach player's fair share will be %1,000 workers/%2 players = %3 money work "
                          "time credits from each player paid to %4.")
        .arg(cost)
        .arg(n)
        .arg(MoneyText(mod.CurrencySymbol, FairShare(mod, cost)), p->Name());
}

void PayFairShare(MutuMod& mod, int owner, int cost)
{
    const int share = FairShare(mod, cost);
    const int n = Seated(mod);
    // The owner pays too and then receives share x n, so the owner's net gain is share x (n - 1).
    // No player's money is checked here.
    for (int i = 1; i <= 6; ++i)
        if (CPlayer* p = mod.Players(i))
            p->SetMoney(p->Money() - share);
    if (CPlayer* p = mod.Players(owner))
        p->SetMoney(p->Money() + share * n);
}

bool CanTakeWorkUnit(MutuMod& mod, const CCity& city, int kind)
{
    const int cost = WorkUnitCost(mod, city, kind);
    QString refusal;
    // The people check comes first. The fair-share check runs only in Autonomy, and only when the
    // people suffice.
    if (city.FreePeople() < cost)
        refusal = QStringLiteral("This city does not have enough people with free time.") +
                  NeededLine(GroupedNumber(qint64(cost) * 1000) + QStringLiteral(" people"),
                             GroupedNumber(qint64(std::max(0, city.FreePeople())) * 1000));
    else if (mod.GameType == vocab::Autonomy)
        refusal = FairShareRefusal(mod, mod.CityOwnerAt(city.Location()), cost);
    // The refusal is shown only when a table exists, but the result does not depend on that.
    if (!refusal.isEmpty() && mod.Ask())
        mod.Ask()->ShowMessage(refusal, int(msg::OKOnly), QStringLiteral("App.Title"));
    return refusal.isEmpty();
}
