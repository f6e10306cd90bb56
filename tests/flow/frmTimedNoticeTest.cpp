/*
 * Checks that the main window's producing and consuming notices each open modally with their
 * caption, a scene picture and a running close timer of the expected interval, and then close on
 * their own. The callback handed to WhenModal inspects the dialog and cuts the timer to one
 * millisecond. The test then expects the notice hidden once the show call returns.
 */
#include "flow/MainFlow.h"
#include "flow/frmMain.h"
#include "flow/frmTimedNotice.h"
#include "game/MutuMod.h"
#include "tests/support/ModalHelper.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

TEST(frmTimedNotice, ProducingAndConsumingCloseThemselves)
{
    MutuMod mod;
    MainFlow flow{mod};
    frmMain main(mod, flow);
    struct Case {
        void (frmMain::*show)();
        QString caption;
        int ms;
        const char* shot;
    };
    for (const Case& c : {Case{&frmMain::ShowProducing, "Producing Resources !", 3000, "producing"},
                          Case{&frmMain::ShowConsuming, "Consuming Resources !", 2000, "consuming"}}) {
        frmTimedNotice* notice = main.TimedNotice();
        bool seen = false;
        WhenModal([&](QWidget* w) {
            // seen records that the modal widget really was this notice, so the final check fails
            // if some other dialog came up instead.
            seen = w == notice;
            SaveShot(notice, c.shot);
            EXPECT_EQ(notice->windowTitle(), c.caption);
            EXPECT_EQ(notice->lblCaption->text(), c.caption);
            EXPECT_FALSE(notice->picScene->pixmap().isNull());
            EXPECT_TRUE(notice->tmrClose->isActive());
            EXPECT_EQ(notice->tmrClose->interval(), c.ms);
            notice->tmrClose->setInterval(1); // the same timer, sooner
        });
        (main.*c.show)();
        EXPECT_TRUE(seen) << c.shot;
        EXPECT_FALSE(notice->isVisible());
    }
}
