/*
 * Keeps the finance window's arithmetic in hundreds. The constructor stores the Banker's money and
 * the customer's money and balance twice: once as the record and once as the committed values.
 * Reset copies the committed values into the working ones, which Up, Right, Left and SetSlider
 * then change. Commit makes the working values the committed ones, and Summary and Issued compare
 * committed against recorded.
 */
#include "finance/FinanceDeal.h"

#include "game/MoneyText.h"
#include "game/MutuMod.h"

FinanceDeal::FinanceDeal(const MutuMod& mod, int banker, int customer)
    : currency_(mod.CurrencySymbol), banker_(banker), customer_(customer)
{
    const CPlayer* b = mod.Players(banker);
    const CPlayer* c = mod.Players(customer);
    bankerName_ = b ? b->Name() : QString();
    customerName_ = c ? c->Name() : QString();
    // A missing seat counts as 0 money and 0 balance, with an empty name.
    recBank_ = tagBank_ = b ? b->Money() : 0;
    recMoney_ = tagMoney_ = c ? c->Money() : 0;
    recBalance_ = tagBalance_ = c ? c->Balance() : 0;
    Reset();
}

QString FinanceDeal::Money(int hundreds) const { return MoneyText(currency_, hundreds); }

void FinanceDeal::Reset()
{
    bankMoney_ = tagBank_;
    custMoney_ = tagMoney_;
    custBalance_ = tagBalance_;
    slider_ = 0;
    UpdateSlider(custMoney_);
}

void FinanceDeal::UpdateSlider(int money)
{
    // Repayment is capped by both the balance and the money in hand. For example, balance 600 and
    // money 350 give a maximum of 350, which falls in the 201..400 band and is stepped by 50.
    int top = std::min(custBalance_, money);
    sliderEnabled_ = top > 0;
    // With nothing to repay, the slider is disabled and held at 0 with a maximum of 1, so its
    // range is never empty.
    if (top <= 0) {
        slider_ = 0;
        top = 1;
    }
    sliderMax_ = top;
    slider_ = std::min(slider_, sliderMax_);
    sliderStep_ = top >= 5001 ? 1000 : top > 800 ? 200 : top > 400 ? 100 : top <= 200 ? 10 : 50;
}

void FinanceDeal::Up() { bankMoney_ += 200; }

void FinanceDeal::Right()
{
    if (!RightEnabled() || !CustomerShown())
        return;
    if (bankMoney_ < 200)
        Up(); // lent on demand
    custMoney_ += 200;
    custBalance_ += 200;
    bankMoney_ -= 200;
    UpdateSlider(custMoney_);
}

void FinanceDeal::Left()
{
    if (!LeftEnabled() || slider_ > custMoney_ || !CustomerShown())
        return;
    custMoney_ -= slider_;
    custBalance_ -= slider_;
    bankMoney_ += slider_;
    UpdateSlider(custMoney_);
}

void FinanceDeal::SetSlider(int hundreds)
{
    if (sliderEnabled_)
        slider_ = std::clamp(hundreds, 0, sliderMax_);
}

void FinanceDeal::Commit()
{
    tagBank_ = bankMoney_;
    tagMoney_ = custMoney_;
    tagBalance_ = custBalance_;
}

namespace {
struct Flows {
    int Issued, Borrowed, Repaid;
};
Flows Compare(int bank, int money, int balance)
{
    Flows f{};
    // Borrowing is counted in whole loans of 200 from the net money change, so +50 gives 200.
    // Repaid is what the balance did not grow by: 200 - 50 = 150. Issued adds back the bank's
    // change: -50 + 200 - 150 = 0.
    f.Borrowed = money < 0 ? 0 : (money + 199) / 200 * 200;
    f.Repaid = f.Borrowed - balance;
    f.Issued = bank + f.Borrowed - f.Repaid;
    return f;
}
} // namespace

int FinanceDeal::Issued() const
{
    return Compare(tagBank_ - recBank_, tagMoney_ - recMoney_, tagBalance_ - recBalance_).Issued;
}

QString FinanceDeal::Summary() const
{
    const auto [issued, borrowed, repaid] =
        Compare(tagBank_ - recBank_, tagMoney_ - recMoney_, tagBalance_ - recBalance_);
    QString lines;
    if (issued > 0)
        lines += QStringLiteral("\r\nBanker's money increased by ") + Money(issued);
    if (borrowed > 0)
        lines += QStringLiteral("\r\n") + customerName_ + QStringLiteral(" borrowed ") + Money(borrowed);
    if (repaid > 0)
        lines += QStringLiteral("\r\n") + customerName_ + QStringLiteral(" repaid ") + Money(repaid);
    return lines;
}
