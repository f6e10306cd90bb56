#pragma once

// Two cities that exchange in the barter or the trade window: Alex's first city on (2, 2) and,
// on (3, 2), Betty's first city or Alex's second. The windows are the real ones.

#include "tests/support/GameFixture.h"
#include "tests/support/ModalHelper.h"
#include "ui/QtTable.h"

#include <functional>

struct ExchangeFixture {
    GameFixture g;
    QtTable table{nullptr};

    explicit ExchangeFixture(int type, bool sameOwner = false) : g(type)
    {
        g.m.SetAsk(&table);
        g.m.CurrencySymbol = type == vocab::MakingMoney ? "$" : type == vocab::Autonomy ? "H" : "";
        g.AddPlayer(1, "Alex");
        g.AddPlayer(2, "Betty");
        g.AddCity(1, 1, 2, 2);
        g.AddCity(sameOwner ? 1 : 2, sameOwner ? 2 : 1, 3, 2);
    }
    ~ExchangeFixture() { g.m.SetAsk(nullptr); }

    CCity& First() const { return *g.m.CityAt(FirstName()); }
    CCity& Second() const { return *g.m.CityAt(SecondName()); }
    QString FirstName() const { return g.m.CellName(2, 2); }
    QString SecondName() const { return g.m.CellName(3, 2); }

    // Shows the deal in its window; act runs while the window is up and must close it.
    bool Barter(BarterDeal& deal, const std::function<void(frmBarter&)>& act)
    {
        WhenModal([this, act](QWidget*) { act(*table.BarterWindow()); });
        return static_cast<Table&>(table).Barter(deal);
    }
    bool Trade(TradeDeal& deal, const std::function<void(frmTrade&)>& act)
    {
        WhenModal([this, act](QWidget*) { act(*table.TradeWindow()); });
        return static_cast<Table&>(table).Trade(deal);
    }
};
