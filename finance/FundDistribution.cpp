/*
 * Holds the President's hand-out of the government fund. The slider starts at everything not yet
 * given, and each Give adds its amount to the selected entry and shrinks the slider to the rest.
 * DistributeFund builds the list, runs the window, then pays the gifts into the players' money and
 * empties the fund.
 */
#include "finance/FundDistribution.h"

#include "flow/Election.h"
#include "game/MoneyText.h"
#include "flow/MainFlow.h"
#include "flow/Table.h"
#include "game/MutuMod.h"
#include "game/Presentation.h"

FundDistribution::FundDistribution(const MutuMod& mod, QStringList names, int selected, int fund)
    : mod_(mod), names_(std::move(names)), selected_(selected), fund_(fund)
{
    Reset();
}

QString FundDistribution::Money(int hundreds) const
{
    return MoneyText(mod_.CurrencySymbol, hundreds);
}

void FundDistribution::Reset()
{
    remaining_ = fund_;
    // A negative fund is offered as 0.
    sliderMax_ = std::max(fund_, 0);
    slider_ = sliderMax_;
    sliderEnabled_ = true;
    assigned_ = QList<int>(names_.size(), 0);
    okEnabled_ = false;
}

void FundDistribution::Select(int i)
{
    if (i >= 0 && i < names_.size())
        selected_ = i;
}

int FundDistribution::PlayerMoney() const
{
    const CPlayer* p = selected_ >= 0 && selected_ < names_.size() ? mod_.PlayerByName(names_[selected_]) : nullptr;
    return (p ? p->Money() : 0) + (selected_ >= 0 && selected_ < assigned_.size() ? assigned_[selected_] : 0);
}

void FundDistribution::SetSlider(int hundreds)
{
    if (sliderEnabled_)
        slider_ = std::clamp(hundreds, 0, sliderMax_);
}

void FundDistribution::Give()
{
    if (!sliderEnabled_ || selected_ < 0 || selected_ >= names_.size())
        return;
    assigned_[selected_] += slider_;
    // sliderMax_ always equals what is still ungiven. For example, a fund of 1000 and a gift of
    // 300 leave 700, and the slider stays at 300.
    remaining_ = sliderMax_ - slider_;
    // Once nothing is left, the slider is locked at 0 of 1 and OK becomes available.
    if (remaining_ <= 0) {
        slider_ = 0;
        sliderMax_ = 1;
        sliderEnabled_ = false;
        okEnabled_ = true;
    } else {
        sliderMax_ = remaining_;
        slider_ = std::min(slider_, sliderMax_);
    }
}

void FundDistribution::PayOut(MutuMod& mod) const
{
    for (int i = 0; i < names_.size(); ++i)
        if (CPlayer* p = mod.PlayerByName(names_[i]))
            p->SetMoney(p->Money() + assigned_[i]);
}

void DistributeFund(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    if (mod.GovernmentFund <= 0 || !mod.Ask())
        return;
    QStringList names;
    int selected = 0;
    for (int p = 1; p <= vocab::MaxPlayers; ++p) {
        const CPlayer* player = mod.Players(p);
        if (!player)
            continue;
        // The President's index is taken before his name is appended, so selected points at his
        // entry. He is listed even if he is not joined to the Bank.
        if (p == mod.Flow.President)
            selected = int(names.size());
        if (p == mod.Flow.President || ConnectedToBank(mod, p, mod.Flow.Banker, mod.BankLocation))
            names << player->Name();
    }
    if (names.isEmpty())
        return; // nobody may receive: the fund waits for the next generation
    FundDistribution distribution(mod, names, selected, mod.GovernmentFund);
    mod.Ask()->DistributeFund(distribution);
    // The window cannot be left before everything is given; whatever a table left goes to the
    // selected player, so no money is lost.
    if (!distribution.OkEnabled()) {
        distribution.SetSlider(distribution.SliderMax());
        distribution.Give();
    }
    distribution.PayOut(mod);
    mod.GovernmentFund = 0;
    flow.UpdateEverything();
}
