/*
 * EducationClick handles two clicks. The first picks the educating city, which must be able to
 * take a work unit and is then marked. The second picks the student, which must accept education.
 * That second step collects payment through PayEducation in Barter and Making Money, finds the
 * permitters along the transport path and asks permission. Click.FirstLocation keeps the educator
 * between the two clicks, and Click.EduPayment keeps the payment so a refusal or an unjoined path
 * can settle it back. On acceptance the educator's workers are charged, harvests are released if
 * it is overdrawn, and the student's education rises by one.
 */
#include "actions/Education.h"

#include "actions/CellMark.h"
#include "actions/HarvestPlan.h"
#include "actions/Permission.h"
#include "game/MoneyText.h"
#include "flow/MainFlow.h"
#include "flow/Table.h"
#include "game/MutuMod.h"
#include "game/Presentation.h"
#include "scoring/UpdateScores.h"

namespace {

const QString kTitle = QStringLiteral("App.Title");
// The allocation index that CanTakeWorkUnit, WorkUnitCost and SetWorkersAllocated use for
// education.
constexpr int kEducation = 6;

void Notice(MutuMod& mod, const QString& text) { mod.Ask()->ShowMessage(text, int(msg::OKOnly), kTitle); }

void ChooseEducator(MainFlow& flow, int x, int y)
{
    MutuMod& mod = flow.Mod();
    ClickState& click = mod.Click;
    // Not checked for null: EducationClick has already made sure a city stands at the clicked
    // cell.
    const CCity* e = mod.CityAt(click.ClickedLocation);
    click.FirstLocation = click.ClickedLocation;
    // Makes the educator the acting city that pays road-use prices.
    SetCostTag(mod, click.FirstLocation);
    if (!CanTakeWorkUnit(mod, *e, kEducation)) {
        // With FirstLocation cleared, the next click tries again to choose an educator.
        click.FirstLocation.clear();
        return;
    }
    MarkCell(mod, x, y);
    flow.SetStatus(10);
    // An acting player of -1 lifts the dispatcher's own-cities rule, so the student may be
    // anyone's city.
    mod.Flow.ActingPlayer = -1;
    click.AnchorLocation = click.FirstLocation;
}

// Returns whether the action is over (made or refused) and restarts.
bool ChooseStudent(MainFlow& flow, int x, int y)
{
    MutuMod& mod = flow.Mod();
    ClickState& click = mod.Click;
    CCity* t = mod.CityAt(click.ClickedLocation);
    CCity* e = mod.CityAt(click.FirstLocation);
    // If the educator is gone, the action is over.
    if (!e)
        return true;
    if (!AcceptsEducation(*t)) {
        Notice(mod, QStringLiteral("This city already has the maximum amount of education."));
        // Returning false keeps the educator chosen, so another student can be clicked.
        return false;
    }
    const int p = mod.CityOwnerAt(click.FirstLocation);
    const int c = mod.CityNumberAt(click.FirstLocation);
    // The cost is counted in thousands of people, as the message shows.
    const int cost = WorkUnitCost(mod, *e, kEducation);
    QString message = mod.CityDisplayName(click.FirstLocation) + QStringLiteral(" proposes to educate ") +
                      mod.CityDisplayName(click.ClickedLocation) +
                      QStringLiteral(" with the work of %1,000 people.").arg(cost);
    const bool paying = mod.GameType == vocab::Barter || mod.GameType == vocab::MakingMoney;
    if (paying) {
        // PayEducation returns -1 between cities of one owner. Otherwise it returns the chosen
        // payment: a resource index in Barter, money in hundreds in Making Money.
        const int j = PayEducation(flow, *t, *e, false);
        if (j >= 1 && mod.GameType == vocab::MakingMoney)
            message += QStringLiteral("\r\n\r\n") + mod.CityDisplayName(t->Location()) + QStringLiteral(" will give ") +
                       MoneyText(mod.CurrencySymbol, j) + QStringLiteral(" as payment.\r\n");
        else if (j >= 0 && mod.GameType == vocab::Barter) {
            // Popping and re-adding the unit reads its cost for the message.
            const int16_t v = e->PopRes(j);
            e->AddRes(j, v);
            message += QStringLiteral("\r\n\r\n") + mod.CityDisplayName(t->Location()) +
                       QStringLiteral(" will give 1 resource as payment.\r\nTotal Cost: ") + GroupedNumber(v) +
                       QStringLiteral(" people's work.");
        }
    } else if (mod.GameType == vocab::Autonomy) {
        // In the Autonomy game the message adds the owner's fair-share text.
        message += FairShareText(mod, p, cost);
    }

    Permitters permitters = Permitters::Nobody();
    // A city that educates itself needs no path and no permitters.
    if (t != e) {
        permitters = IndicesToNames(mod, mod.Transport.GetPath(click.FirstLocation, click.ClickedLocation), p,
                                    mod.CityOwnerAt(click.ClickedLocation));
        if (permitters.kind == Permitters::Kind::NotConnected) {
            // The payment already taken goes back before the action is dropped.
            if (paying)
                PayEducation(flow, *t, *e, true);
            mod.View().ExplainIgnoredClick(NotJoinedText(mod, click.FirstLocation));
            return false; // not joined: the educating city stays chosen
        }
    }
    // Games without payment put the proposal to a vote among the voter groups, using VotesNeeded
    // and the President. Paying games ask the permitters along the path, passing the cost.
    const bool voting = !paying;
    const bool accepted = voting ? AskPermission(flow, message, VoterGroups(mod), mod.Flow.VotesNeeded,
                                                 mod.Flow.President)
                                 : AskPermission(flow, message, permitters, 0, 0, cost);
    if (!accepted) {
        if (paying)
            PayEducation(flow, *t, *e, true);
        // Refused: returning true ends the action, and education mode restarts.
        return true;
    }
    // The cost is charged to the educator's used workers and to its owner's education allocation
    // for this generation.
    e->SetWorkersUsed(int16_t(e->WorkersUsed() + cost));
    CPlayer* educator = mod.Players(p);
    educator->SetWorkersAllocated(kEducation, c, mod.Generation,
                                  int16_t(educator->WorkersAllocated(kEducation, c, mod.Generation) + cost));
    // A negative count of free people is released from harvests. For example, 2 free people and a
    // cost of 5 leave -3, so 3 are released.
    if (e->FreePeople() < 0)
        ReleaseHarvests(flow, *e, -e->FreePeople());
    // The count rises at once, so AcceptsEducation sees the new total.
    t->SetEducation(int16_t(t->Education() + 1));
    if (mod.GameType == vocab::Autonomy)
        PayFairShare(mod, p, cost);
    UpdateScores(mod);
    mod.View().ShowCellPanels(x, y);
    mod.View().RefreshCityPanels();
    mod.View().UpdateMoneyWindow();
    return true;
}

} // namespace

EducationCost::EducationCost(const MutuMod& mod, const CCity& payer)
    : payer_(mod.CityDisplayName(payer.Location())), currency_(mod.CurrencySymbol),
      money_(mod.GameType == vocab::MakingMoney)
{
    for (int r = 0; r < 5; ++r)
        stocks_[size_t(r)] = payer.Resources(r);
    const CPlayer* owner = mod.Players(mod.CityOwnerAt(payer.Location()));
    // The slider ends at the owner's money, clamped to 0..200. Money of 350 gives 200; no owner
    // gives 0, which disables the slider.
    sliderMax_ = std::clamp(owner ? owner->Money() : 0, 0, 200);
}

void EducationCost::ChooseTab(int tab)
{
    // Tab 1 gives -1 (None), and tabs 2..6 give resources 0..4. Tabs are ignored in the money
    // game.
    if (!money_ && tab >= 1 && tab <= 6)
        choice_ = tab - 2;
}

void EducationCost::SetMoney(int hundreds)
{
    if (!money_ || !SliderEnabled())
        return;
    slider_ = std::clamp(hundreds, 0, sliderMax_);
    // In the money game the choice is the slider's value in hundreds.
    choice_ = slider_;
}

QString EducationCost::MoneyText() const { return ::MoneyText(currency_, slider_); }

bool EducationCost::OkEnabled() const
{
    // The money game always allows OK. Barter allows it for None, or for a resource the payer
    // holds at least one unit of.
    return money_ || choice_ < 0 || stocks_[size_t(choice_)] > 0;
}

bool AcceptsEducation(const CCity& city)
{
    // A level-0 city may take one education; other cities may take up to their level. For example,
    // level 0 with 0 education gives 0+1-0 = 1 and accepts; after one more it gives 0 and refuses.
    // Level 2 with 1 education accepts.
    return city.EducationLevel() + (city.EducationLevel() == 0 ? 1 : 0) - city.Education() > 0;
}

int PayEducation(MainFlow& flow, CCity& payer, CCity& paid, bool settle)
{
    MutuMod& mod = flow.Mod();
    int16_t& payment = mod.Click.EduPayment;
    const int payerOwner = mod.CityOwnerAt(payer.Location());
    const int paidOwner = mod.CityOwnerAt(paid.Location());
    // Between cities of one owner nothing is paid, and any recorded payment is cleared.
    if (payerOwner == paidOwner) {
        payment = -1;
        return -1;
    }
    CPlayer* from = mod.Players(payerOwner);
    CPlayer* to = mod.Players(paidOwner);
    if (settle) {
        // With no payment recorded there is nothing to give back.
        if (payment < 0)
            return 0;
        if (mod.GameType == vocab::MakingMoney) {
            // Settling reverses the payment: money moves from the paid owner back to the payer, or
            // in Barter the paid city pops one unit of the resource and returns it.
            from->SetMoney(from->Money() + payment);
            to->SetMoney(to->Money() - payment);
        } else {
            payer.AddRes(payment, paid.PopRes(payment));
        }
        payment = -1;
        return 0;
    }
    EducationCost cost(mod, payer);
    // The window edits cost, and its choice is taken only if OK is enabled afterwards.
    mod.Ask()->ChooseEducationCost(cost);
    payment = int16_t(cost.OkEnabled() ? cost.Choice() : -1);
    if (payment >= 0) {
        if (mod.GameType == vocab::MakingMoney) {
            from->SetMoney(from->Money() - payment);
            to->SetMoney(to->Money() + payment);
        } else {
            // Barter: the payer hands one unit of the chosen resource, with the cost it carries,
            // to the paid city.
            paid.AddRes(payment, payer.PopRes(payment));
        }
    }
    return payment;
}

void EducationClick(MainFlow& flow, int x, int y)
{
    MutuMod& mod = flow.Mod();
    ClickState& click = mod.Click;
    // Without the window interface, or on a cell with no city, the click does nothing.
    if (!mod.Ask() || !mod.CityAt(mod.CellName(x, y)))
        return;
    click.ClickedLocation = mod.CellName(x, y);
    if (click.FirstLocation.isEmpty()) {
        ChooseEducator(flow, x, y);
        return;
    }
    // Once the action is made or refused, education mode restarts through mnuAMode(2).
    if (ChooseStudent(flow, x, y))
        flow.mnuAMode(2);
}
