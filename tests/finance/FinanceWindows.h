#pragma once

// The finance windows shown through the real Qt table: Alex the Banker and Betty, in Making
// Money; act runs while a window is up and must close it.

#include "tests/support/GameFixture.h"
#include "tests/support/ModalHelper.h"
#include "ui/QtTable.h"

#include <QAbstractButton>
#include <QTest>
#include <functional>

struct FinanceWindows {
    GameFixture g{vocab::MakingMoney};
    QtTable table{nullptr};

    FinanceWindows()
    {
        g.m.SetAsk(&table);
        g.m.CurrencySymbol = "$";
        g.AddPlayer(1, "Alex").SetMoney(1000);
        g.AddPlayer(2, "Betty").SetMoney(300);
        g.m.Flow.Banker = 1;
    }
    ~FinanceWindows() { g.m.SetAsk(nullptr); }

    Table& Ask() { return table; }

    // Runs act on the window that get() returns once it is up, then asks the question.
    template <class Window, class Question>
    auto Show(Window* (QtTable::*get)(), const std::function<void(Window&)>& act, Question ask)
    {
        WhenModal([this, get, act](QWidget*) { act(*(table.*get)()); });
        return ask();
    }
};

inline void Click(QAbstractButton* b, int times = 1)
{
    for (int k = 0; k < times; ++k)
        QTest::mouseClick(b, Qt::LeftButton);
}
