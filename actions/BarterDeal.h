#pragma once

// The barter window's working state: units moved one at a time between two cities, the
// balance that Barter between different players must keep, and the exchange made on "&OK" and
// undone when the round refuses it.

#include <QString>
#include <array>

class MutuMod;

class BarterDeal {
public:
    // City1 gives with the right arrows, City2 with the left ones.
    BarterDeal(MutuMod& mod, const QString& city1, const QString& city2);

    // "Barter" in the Barter game, "Distribution" otherwise.
    QString Caption() const;
    QString CityName(int side) const { return names_[size_t(side)]; }
    QString Location(int side) const { return side == 0 ? city1_ : city2_; }
    bool MustBalance() const { return mustBalance_; }
    int Count(int side, int r) const { return counts_[size_t(side)][size_t(r)]; }

    bool RightEnabled(int r) const { return counts_[0][size_t(r)] > 0; }
    bool LeftEnabled(int r) const { return counts_[1][size_t(r)] > 0; }
    void Right(int r);
    void Left(int r);
    void Reset();

    // The first city's net gain in units over all resources; the label shows its size.
    int Balance() const;
    bool Moved() const;
    QString BalanceText() const;
    bool LeftArrowShown() const { return Moved() && Balance() > 0; }
    bool RightArrowShown() const { return Moved() && Balance() < 0; }
    bool OkEnabled() const { return Moved() && (Balance() == 0 || !mustBalance_); }

    // "&OK": the units move; returns the exchange text ("" when nothing moved).
    QString Accept();
    // The round refused: every moved unit goes back with the cost it carries.
    void UndoLast();

private:
    int Gain(int r) const;

    MutuMod& mod_;
    QString city1_, city2_;
    std::array<QString, 2> names_;
    bool mustBalance_;
    std::array<std::array<int, 5>, 2> counts_{};
    std::array<int, 5> change_{};
    bool done_ = false;
};
