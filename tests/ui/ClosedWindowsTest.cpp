#include "actions/frmAccept.h"
#include "actions/frmBarter.h"
#include "actions/frmEduCost.h"
#include "actions/frmTrade.h"
#include "actions/frmWork.h"
#include "finance/frmAuction.h"
#include "finance/frmAuctionNotice.h"
#include "finance/frmCollections.h"
#include "finance/frmDistribution.h"
#include "finance/frmFinance.h"
#include "flow/frmElection.h"
#include "flow/frmSkillDraw.h"
#include "ui/QtTable.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QMainWindow>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

// A click can reach a window after it has closed: a button's shortcut or Enter animates the
// click, which lands a moment later, and a slider held down keeps stepping. Every control of a
// window that asks about a game does nothing once no question is open.
TEST(ClosedWindows, TheirControlsDoNothingOnceTheQuestionIsOver)
{
    QMainWindow owner;
    QtTable table(&owner);
    const QList<QWidget*> windows = {
        static_cast<QWidget*>(table.Accept()),
        table.Election(),      table.EduCost(),        table.Work(),
        table.BarterWindow(),  table.TradeWindow(),   table.Finance(),        table.Distribution(),
        table.NoticeWindow(),  table.AuctionWindow(), table.CollectionsWindow(), table.SkillDrawWindow()};
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->metaObject()->className());
        for (QWidget* control : window->findChildren<QWidget*>())
            control->setEnabled(true);
        for (auto* button : window->findChildren<QAbstractButton*>())
            button->animateClick();
        for (auto* button : window->findChildren<QAbstractButton*>())
            button->click();
        for (auto* slider : window->findChildren<QAbstractSlider*>()) {
            slider->setRange(0, 10);
            slider->setValue(5);
            slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
        }
        for (auto* combo : window->findChildren<QComboBox*>()) {
            combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
            combo->setCurrentIndex(1);
            emit combo->activated(1);
        }
        for (auto* tabs : window->findChildren<QTabBar*>()) {
            while (tabs->count() < 2)
                tabs->addTab(QStringLiteral("t"));
            tabs->setCurrentIndex(1);
            tabs->setCurrentIndex(0);
        }
        QTest::qWait(150); // the animated clicks land
        EXPECT_FALSE(window->isVisible());
    }
}
