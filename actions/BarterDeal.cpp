/*
 * The constructor records two cities, their display names and whether the deal must balance, then
 * Reset copies both cities' five resource stocks into counts_. Right and Left move one working
 * unit between the two sides, and Gain compares side 0's count with city1's real stock. Balance
 * and Moved sum those gains for the window's label, arrows and OK button. Accept turns the gains
 * into real unit transfers and keeps them in change_ so UndoLast can reverse them. Both end with
 * Reset, so the counts match the cities again.
 */
#include "actions/BarterDeal.h"

#include "game/MoneyText.h"
#include "game/MutuMod.h"

#include <cstdlib>

BarterDeal::BarterDeal(MutuMod& mod, const QString& city1, const QString& city2)
    : mod_(mod), city1_(city1), city2_(city2),
      names_{mod.CityDisplayName(city1), mod.CityDisplayName(city2)},
      mustBalance_(mod.GameType == vocab::Barter && mod.CityOwnerAt(city1) != mod.CityOwnerAt(city2))
{
    Reset();
}

QString BarterDeal::Caption() const
{
    return mod_.GameType == vocab::Barter ? QStringLiteral("Barter") : QStringLiteral("Distribution");
}

void BarterDeal::Reset()
{
    const CCity* a = mod_.CityAt(city1_);
    const CCity* b = mod_.CityAt(city2_);
    for (int r = 0; r < 5; ++r) {
        // A missing city counts as holding none of every resource.
        counts_[0][size_t(r)] = a ? a->Resources(r) : 0;
        counts_[1][size_t(r)] = b ? b->Resources(r) : 0;
    }
}

void BarterDeal::Right(int r)
{
    // An r outside 0..4 would index past counts_, and a side holding none of r has nothing more to
    // give.
    if (r < 0 || r > 4 || !RightEnabled(r))
        return;
    --counts_[0][size_t(r)];
    ++counts_[1][size_t(r)];
}

void BarterDeal::Left(int r)
{
    if (r < 0 || r > 4 || !LeftEnabled(r))
        return;
    ++counts_[0][size_t(r)];
    --counts_[1][size_t(r)];
}

int BarterDeal::Gain(int r) const
{
    const CCity* a = mod_.CityAt(city1_);
    // Each move takes from one side and adds to the other, so city1's gain is city2's loss. For
    // example, a stock of 3 and a count of 5 gives a gain of 2, which means city2 gives two units.
    return counts_[0][size_t(r)] - (a ? a->Resources(r) : 0);
}

int BarterDeal::Balance() const
{
    int sum = 0;
    for (int r = 0; r < 5; ++r)
        sum += Gain(r);
    return sum;
}

bool BarterDeal::Moved() const
{
    for (int r = 0; r < 5; ++r)
        if (Gain(r) != 0)
            return true;
    return false;
}

// The label shows only the size of the balance, since the arrows show its direction. It is empty
// rather than "0" while nothing has moved.
QString BarterDeal::BalanceText() const { return Moved() ? QString::number(std::abs(Balance())) : QString(); }

QString BarterDeal::Accept()
{
    CCity* a = mod_.CityAt(city1_);
    CCity* b = mod_.CityAt(city2_);
    if (!a || !b)
        return {};
    // The gains are captured before any transfer, because Gain reads the live stock that the loops
    // below change.
    for (int r = 0; r < 5; ++r)
        change_[size_t(r)] = Gain(r);
    int k1 = 0, k2 = 0;
    long cost1 = 0, cost2 = 0;
    for (int r = 0; r < 5; ++r) {
        // A negative change means city1 gives. For example, a change of -2 runs for n = -2 and n =
        // -1, so two units are popped. Each popped unit's cost moves with it to city2 and is added
        // to the message total.
        for (int n = change_[size_t(r)]; n < 0; ++n) {
            const int16_t cost = a->PopRes(r);
            b->AddRes(r, cost);
            cost1 += cost;
            ++k1;
        }
        for (int n = change_[size_t(r)]; n > 0; --n) {
            const int16_t cost = b->PopRes(r);
            a->AddRes(r, cost);
            cost2 += cost;
            ++k2;
        }
    }
    // UndoLast acts only while this is set, that is, only after an Accept.
    done_ = true;
    // Re-reads the changed stocks, so the counts equal the cities and Moved turns false.
    Reset();
    auto gives = [&](const QString& name, int k, long cost) {
        QString text = name + QStringLiteral(" gives %1 resource%2").arg(k).arg(k > 1 ? "s" : "");
        // The Making Money game leaves out the cost line.
        if (mod_.GameType != vocab::MakingMoney)
            text += QStringLiteral("\r\nTotal Cost: ") + GroupedNumber(cost) + QStringLiteral(" people's work.");
        return text;
    };
    QString text;
    if (k1 > 0)
        text = gives(names_[0], k1, cost1) + (k2 > 0 ? QStringLiteral("\r\n\r\n") : QString());
    if (k2 > 0)
        text += gives(names_[1], k2, cost2);
    // Nothing moved gives an empty text; otherwise the text starts with a line break.
    return text.isEmpty() ? text : QStringLiteral("\r\n") + text;
}

void BarterDeal::UndoLast()
{
    CCity* a = mod_.CityAt(city1_);
    CCity* b = mod_.CityAt(city2_);
    if (!done_ || !a || !b)
        return;
    for (int r = 0; r < 5; ++r) {
        // A positive change meant city2 gave to city1, so those units go back from city1 to city2,
        // each with the cost it carries.
        for (int n = change_[size_t(r)]; n > 0; --n)
            b->AddRes(r, a->PopRes(r));
        for (int n = change_[size_t(r)]; n < 0; ++n)
            a->AddRes(r, b->PopRes(r));
    }
    done_ = false;
    Reset();
}
