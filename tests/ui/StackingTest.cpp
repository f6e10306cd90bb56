/*
 * Exercises the stacking helpers. ExecModal runs a dialog modally, lifting it above windows made
 * topmost and putting those back once it closes. SetTopmost keeps a window on top, and ShowFloats
 * hides or shows floating windows. WhenModal and timers act while a dialog waits.
 */
#include "tests/support/ModalHelper.h"
#include "ui/Stacking.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The dialog carries the stays-on-top flag only while it runs. Afterwards the floating window is
// still shown and topmost, and the dialog is enabled.
TEST(Stacking, ModalWindowsRiseAboveFloatingWindowsWhileOpen)
{
    QWidget main;
    main.show();
    QWidget floating(&main, Qt::Tool);
    floating.setObjectName("Float");
    floating.show();
    SetTopmost(&floating, true);
    ASSERT_TRUE(floating.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    QDialog dialog(&main);
    bool onTopWhileOpen = false;
    WhenModal([&](QWidget* w) {
        onTopWhileOpen = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        static_cast<QDialog*>(w)->accept();
    });
    ExecModal(&dialog);
    EXPECT_TRUE(onTopWhileOpen);
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The floating windows are put back on top, where they were.
    EXPECT_TRUE(floating.isVisible());
    EXPECT_TRUE(floating.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(dialog.isEnabled());
}

// The two tool windows differ only in the object name Float. Only the named one is hidden and
// shown again, and it comes back topmost.
TEST(Stacking, ShowFloatsHidesAndShowsOnlyFloatingWindows)
{
    QWidget floating(nullptr, Qt::Tool);
    floating.setObjectName("Float");
    QWidget other(nullptr, Qt::Tool);
    other.show();
    floating.show();
    ShowFloats(false);
    EXPECT_FALSE(floating.isVisible());
    EXPECT_TRUE(other.isVisible());
    ShowFloats(true);
    EXPECT_TRUE(floating.isVisible());
    EXPECT_TRUE(floating.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// A second ExecModal on a dialog that is already running returns Rejected at once and leaves the
// dialog open. The first run keeps its own result, Accepted, and a later run works as usual.
TEST(Stacking, ADialogAskedAgainWhileItWaitsIsGivenUpNotRunTwice)
{
    QDialog dialog;
    int again = -1;
    QTimer::singleShot(0, &dialog, [&] {
        again = ExecModal(&dialog);
        EXPECT_TRUE(dialog.isVisible());
        dialog.accept();
    });
    EXPECT_EQ(ExecModal(&dialog), QDialog::Accepted);
    EXPECT_EQ(again, QDialog::Rejected);
    // Once closed it runs again as before.
    QTimer::singleShot(0, &dialog, [&] { dialog.reject(); });
    EXPECT_EQ(ExecModal(&dialog), QDialog::Rejected);
}

// A dialog already shown on its own becomes the active modal widget once ExecModal runs it, and it
// closes when rejected.
TEST(Stacking, ADialogAlreadyShownOnItsOwnRunsModal)
{
    QWidget main;
    main.show();
    QDialog dialog(&main);
    dialog.show();
    QWidget* modal = nullptr;
    // The 50 ms timer fires inside ExecModal's wait.
    QTimer::singleShot(50, &dialog, [&] {
        modal = QApplication::activeModalWidget();
        dialog.reject();
    });
    EXPECT_EQ(ExecModal(&dialog), QDialog::Rejected);
    EXPECT_EQ(modal, &dialog);
    EXPECT_FALSE(dialog.isVisible());
}
