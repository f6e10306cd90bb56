/*
 * Holds the working copy of an exchange between two cities while the trade window is open. Reset
 * loads unit counts, prices and money from the live cities and players. SelectTab, SetSlider,
 * SetPrice and Arrow change only those copies, and ShowSide recomputes each side's enabled
 * controls after every change. Accept writes the result back and records the unit changes and the
 * old money, so that UndoLast can reverse it if the round is refused. In Autonomy a per-resource
 * table of unit costs, built once, supplies the fixed prices.
 */
#include "actions/TradeDeal.h"

#include "game/MoneyText.h"
#include "game/MutuMod.h"

#include <cmath>
#include <cstdlib>

TradeDeal::TradeDeal(MutuMod& mod, const QString& city1, const QString& city2)
    : mod_(mod), city1_(city1), city2_(city2), player1_(mod.CityOwnerAt(city1)),
      player2_(mod.CityOwnerAt(city2)), number1_(mod.CityNumberAt(city1)), number2_(mod.CityNumberAt(city2)),
      names_{mod.CityDisplayName(city1), mod.CityDisplayName(city2)},
      moneyTab_(mod.GameType == vocab::MakingMoney), fair_(mod.GameType == vocab::Autonomy)
{
    // The table lists both stacks as one sequence, with the boundary at city1's count. For
    // example, city1 costs 300 and 460 (bottom first) and city2 costs 250 and 520 give the row 0,
    // 300, 460, 520, 250. City1's top unit is at index 2 and city2's at index 3. Moving a unit
    // only shifts the boundary.
    if (fair_) {
        const CCity* a = mod.CityAt(city1);
        const CCity* b = mod.CityAt(city2);
        for (int r = 0; r < 5; ++r) {
            std::vector<int>& rows = unitTable_[size_t(r)];
            rows.push_back(0); // row 0 unused
            if (a)
                for (int16_t cost : a->Stock(r).Items()) // bottom of the stack first
                    rows.push_back(cost);
            if (b)
                for (auto it = b->Stock(r).Items().rbegin(); it != b->Stock(r).Items().rend(); ++it)
                    rows.push_back(*it); // top of the stack first
        }
    }
    // The constructor builds the table before Reset, which then reads the counts that FairPrice
    // indexes the table with.
    Reset();
}

void TradeDeal::Reset()
{
    const CCity* a = mod_.CityAt(city1_);
    const CCity* b = mod_.CityAt(city2_);
    const CPlayer* p1 = mod_.Players(player1_);
    const CPlayer* p2 = mod_.Players(player2_);
    for (int r = 0; r < 5; ++r) {
        // Reset rereads the live cities, so it discards every move and every set price made in the
        // window.
        counts_[0][size_t(r)] = a ? a->Resources(r) : 0;
        counts_[1][size_t(r)] = b ? b->Resources(r) : 0;
        // Each side starts from its player's stored selling price for this city and generation.
        prices_[0][size_t(r)] = p1 ? p1->SellingPrice(r, number1_, mod_.Generation) : 0;
        prices_[1][size_t(r)] = p2 ? p2->SellingPrice(r, number2_, mod_.Generation) : 0;
    }
    money_ = {p1 ? p1->Money() : 0, p2 ? p2->Money() : 0};
    priceSet_ = {};
    sides_ = {};
    for (int s = 0; s < 2; ++s)
        ShowSide(s);
}

QString TradeDeal::ResName(int s) const
{
    const int t = sides_[size_t(s)].Tab;
    return t == 6 ? QStringLiteral("Money") : vocab::ResourceName(t - 1);
}

QString TradeDeal::PriceText(int s) const
{
    return ::MoneyText(mod_.CurrencySymbol, sides_[size_t(s)].Slider);
}

QString TradeDeal::MoneyText(int s) const
{
    return ::MoneyText(mod_.CurrencySymbol, money_[size_t(s)]);
}

int TradeDeal::FairPrice(int s, int r) const
{
    const std::vector<int>& rows = unitTable_[size_t(r)];
    // Side 0 gives the unit at the boundary and side 1 gives the one just past it. In the example
    // with counts 2, the prices are 460 → 5 and 520 → 5. After city1 sells one unit, the count is
    // 1, so city1 offers 300 → 3 and city2 would give 460 → 5. Row 0 or a row past the end means
    // there is nothing to give.
    const size_t row = size_t(counts_[0][size_t(r)] + s);
    if (row < 1 || row >= rows.size())
        return 0;
    return int(std::nearbyint(rows[row] / 100.0));
}

void TradeDeal::ShowSide(int s)
{
    Side& side = sides_[size_t(s)];
    side.Slider = 0;
    // On the money tab the slider can give at most what the side holds, and a negative balance
    // counts as nothing.
    if (side.Tab == 6) {
        side.SliderMax = std::max(0, money_[size_t(s)]);
        side.SliderEnabled = side.ArrowEnabled = money_[size_t(s)] != 0;
        return;
    }
    const int r = side.Tab - 1;
    // A side with none of the resource can neither set a price nor sell.
    if (counts_[size_t(s)][size_t(r)] == 0) {
        side.ArrowEnabled = side.PriceEnabled = side.SliderEnabled = false;
        return;
    }
    if (!fair_) {
        // A seller names his price once; it holds for every unit of the resource he sells in
        // this window, so that "&OK" books each sale at the price it was made at.
        const bool set = priceSet_[size_t(s)][size_t(r)];
        if (set)
            side.Slider = prices_[size_t(s)][size_t(r)];
        side.SliderEnabled = side.PriceEnabled = !set;
        side.ArrowEnabled = set;
        return;
    }
    // A unit whose work rounds to no price cannot be priced by hand either: it is not for sale.
    const int price = FairPrice(s, r);
    // A zero price is not stored, so the last stored price stays. Disabling the arrow keeps that
    // unit from being sold.
    if (price != 0)
        prices_[size_t(s)][size_t(r)] = price;
    side.Slider = price;
    side.ArrowEnabled = price != 0;
    side.PriceEnabled = side.SliderEnabled = false;
}

void TradeDeal::SelectTab(int s, int tab)
{
    // Tab 6, money, is accepted only when the window has a money tab. Out-of-range sides and tabs
    // are ignored.
    if (s < 0 || s > 1 || tab < 1 || tab > (moneyTab_ ? 6 : 5))
        return;
    sides_[size_t(s)].Tab = tab;
    sides_[size_t(s)].SliderMax = 200;
    ShowSide(s);
}

void TradeDeal::SetSlider(int s, int value)
{
    Side& side = sides_[size_t(s)];
    // The slider is only set while enabled. This stops a locked price from being changed behind
    // the disabled control.
    if (side.SliderEnabled)
        side.Slider = std::clamp(value, 0, side.SliderMax);
}

void TradeDeal::SetPrice(int s)
{
    Side& side = sides_[size_t(s)];
    // Autonomy prices are fixed and money has no price, so only an open Making Money resource
    // price can be locked.
    if (fair_ || side.Tab == 6 || !side.PriceEnabled)
        return;
    prices_[size_t(s)][size_t(side.Tab - 1)] = side.Slider;
    priceSet_[size_t(s)][size_t(side.Tab - 1)] = true;
    side.PriceEnabled = side.SliderEnabled = false;
    side.ArrowEnabled = true;
}

void TradeDeal::Arrow(int s)
{
    Side& side = sides_[size_t(s)];
    if (!side.ArrowEnabled)
        return;
    const size_t me = size_t(s), other = size_t(1 - s);
    if (side.Tab == 6) {
        // A gift is capped by what the giver holds.
        const int gift = std::min(side.Slider, money_[me]);
        money_[me] -= gift;
        money_[other] += gift;
    } else {
        const size_t r = size_t(side.Tab - 1);
        const int price = prices_[me][r];
        // A sale happens only if the seller has a unit and the buyer can pay its price. Otherwise
        // the click does nothing.
        if (counts_[me][r] > 0 && money_[other] >= price) {
            --counts_[me][r];
            ++counts_[other][r];
            money_[me] += price;
            money_[other] -= price;
        }
    }
    // Both sides are redrawn because a sale or gift changes both sides' counts and money, and with
    // them the other side's limits.
    ShowSide(0);
    ShowSide(1);
}

QString TradeDeal::Accept()
{
    CCity* a = mod_.CityAt(city1_);
    CCity* b = mod_.CityAt(city2_);
    CPlayer* p1 = mod_.Players(player1_);
    CPlayer* p2 = mod_.Players(player2_);
    if (!a || !b || !p1 || !p2)
        return {};
    const int g = mod_.Generation;
    for (int r = 0; r < 5; ++r) {
        // A negative change means city1 gave units and a positive one means it received them.
        // Because units only move between these two cities, city2's change is the opposite.
        change_[size_t(r)] = counts_[0][size_t(r)] - a->Resources(r);
        if (!fair_) {
            p1->SetSellingPrice(r, number1_, g, int16_t(prices_[0][size_t(r)]));
            p2->SetSellingPrice(r, number2_, g, int16_t(prices_[1][size_t(r)]));
        }
    }
    oldMoney_ = {p1->Money(), p2->Money()};
    p1->SetMoney(money_[0]);
    p2->SetMoney(money_[1]);
    int k1 = 0, k2 = 0;
    long total1 = 0, total2 = 0;
    for (int r = 0; r < 5; ++r) {
        auto move = [&](CCity* from, CCity* to, int price, int& k, long& total) {
            const int16_t cost = from->PopRes(r);
            // In Making Money the received unit carries the price paid as its cost. Otherwise it
            // keeps the cost it had, and the text totals that cost divided by 100 and rounded. For
            // example, city1 selling 2 Food at 30 gives change −2, two pops from a and pushes to
            // b, k1 = 2 and total1 = 60.
            if (moneyTab_) {
                to->AddRes(r, int16_t(price));
                total += price;
            } else {
                to->AddRes(r, cost);
                total += long(std::nearbyint(cost / 100.0));
            }
            ++k;
        };
        for (int n = change_[size_t(r)]; n < 0; ++n)
            move(a, b, prices_[0][size_t(r)], k1, total1);
        for (int n = change_[size_t(r)]; n > 0; --n)
            move(b, a, prices_[1][size_t(r)], k2, total2);
    }
    done_ = true;
    auto gives = [&](int side, int k, long total, const char* end) {
        return names_[size_t(side)] + QStringLiteral(" gives %1 resource%2\r\nTotal Cost: ").arg(k).arg(k > 1 ? "s" : "") +
               ::MoneyText(mod_.CurrencySymbol, total) + QLatin1String(end);
    };
    QString text;
    if (k1 >= 1)
        text = gives(0, k1, total1, ".");
    if (k2 >= 1)
        text += (text.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + gives(1, k2, total2, " .");
    // This is the part of player 1's money change that sales do not explain, which is a gift. For
    // example, with 100 before, 2 units sold for 60 and money_[0] at 180: extra = 180 + 0 − 100 −
    // 60 = 20, so city2 gives city1 20.
    const long extra = long(money_[0]) + total2 - oldMoney_[0] - total1;
    if (extra != 0) {
        if (!text.isEmpty())
            text += QStringLiteral("\r\n\r\n");
        const QString amount = ::MoneyText(mod_.CurrencySymbol, std::labs(extra));
        text += extra > 0 ? names_[1] + QStringLiteral(" gives ") + names_[0] + QLatin1Char(' ') + amount
                          : names_[0] + QStringLiteral(" gives ") + names_[1] + QLatin1Char(' ') + amount;
    }
    // The leading line break lets the caller append the text straight after its own first line.
    return text.isEmpty() ? text : QStringLiteral("\r\n") + text;
}

void TradeDeal::UndoLast()
{
    CCity* a = mod_.CityAt(city1_);
    CCity* b = mod_.CityAt(city2_);
    CPlayer* p1 = mod_.Players(player1_);
    CPlayer* p2 = mod_.Players(player2_);
    // UndoLast moves the top units back, so it relies on both stacks being unchanged since Accept.
    // done_ keeps it from running twice or before an Accept.
    if (!done_ || !a || !b || !p1 || !p2)
        return;
    for (int r = 0; r < 5; ++r) {
        for (int n = change_[size_t(r)]; n > 0; --n)
            b->AddRes(r, a->PopRes(r));
        for (int n = change_[size_t(r)]; n < 0; ++n)
            a->AddRes(r, b->PopRes(r));
    }
    p1->SetMoney(oldMoney_[0]);
    p2->SetMoney(oldMoney_[1]);
    done_ = false;
}
