#pragma once

// The trade window's working state: units sold for money between the cities of two players.
// In Making Money the sellers set their prices and money may be given outright; in Autonomy
// every unit sells at the fair price of the work it cost.

#include <QString>
#include <array>
#include <vector>

class MutuMod;

class TradeDeal {
public:
    // What one side of the window shows.
    struct Side {
        int Tab = 1;          // 1..5 the resources, 6 money
        int Slider = 0;
        int SliderMax = 200;
        bool SliderEnabled = true;
        bool PriceEnabled = true; // "Set Price"
        bool ArrowEnabled = false;
    };

    TradeDeal(MutuMod& mod, const QString& city1, const QString& city2);

    QString CityName(int side) const { return names_[size_t(side)]; }
    QString Location(int side) const { return side == 0 ? city1_ : city2_; }
    bool MoneyTab() const { return moneyTab_; }      // Making Money only
    bool PricesShown() const { return moneyTab_; }   // sliders and "Set Price"
    const Side& SideAt(int s) const { return sides_[size_t(s)]; }
    int Count(int s, int r) const { return counts_[size_t(s)][size_t(r)]; }
    int Money(int s) const { return money_[size_t(s)]; }
    int Price(int s, int r) const { return prices_[size_t(s)][size_t(r)]; }
    // "Food" .. "Energy" or "Money" for the selected tab.
    QString ResName(int s) const;
    // The price label: the slider's value as money.
    QString PriceText(int s) const;
    QString MoneyText(int s) const;

    void Reset();
    void SelectTab(int s, int tab);
    void SetSlider(int s, int value);
    void SetPrice(int s);
    // The side's transfer button: sells one unit of the selected resource, or gives the slider's
    // money, to the other side.
    void Arrow(int s);

    // "&OK": prices stored, money and units moved; the exchange text ("" when nothing changed).
    QString Accept();
    // The round refused: units back, money as it was. Stored prices stay.
    void UndoLast();

    // Autonomy: the fair price of the unit side s would give next of resource r (0: none).
    int FairPrice(int s, int r) const;

private:
    void ShowSide(int s);

    MutuMod& mod_;
    QString city1_, city2_;
    int player1_, player2_, number1_, number2_;
    std::array<QString, 2> names_;
    bool moneyTab_, fair_;
    std::array<std::array<int, 5>, 2> counts_{};
    std::array<std::array<int, 5>, 2> prices_{};
    // Making Money: whether the side set its price of the resource in this window (a price is
    // set once and holds until "&Reset").
    std::array<std::array<bool, 5>, 2> priceSet_{};
    std::array<int, 2> money_{}, oldMoney_{};
    std::array<Side, 2> sides_;
    std::array<int, 5> change_{};
    std::array<std::vector<int>, 5> unitTable_; // Autonomy: row 1.. the units' costs
    bool done_ = false;
};
