/*
 * Exercises the tutorial card dialog in two ways. Through the main window, the card's do-not-show
 * box turns the flow's ShowTutorialCards setting off and back on. On its own, ShowCard builds
 * labels and fraction lines from TutorialCardContent. Each modal callback reads the dialog's state
 * and then dismisses it with OK, the close box, Return or Escape, so the showing call can return.
 */
#include "flow/MainFlow.h"
#include "flow/TutorialCards.h"
#include "flow/frmMain.h"
#include "flow/frmTutorial.h"
#include "game/MutuMod.h"
#include "tests/support/ModalHelper.h"
#include "ui/QtTable.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(frmTutorial, CheckBoxSwitchesTheCardsOffAndOn)
{
    MutuMod mod;
    MainFlow flow(mod);
    frmMain w(mod, flow);
    w.show();
    frmTutorial* card = w.Table().Tutorial();

    // Ticking the box on a card the flow shows switches the cards off.
    bool preTicked = true;
    // preTicked starts true, so the expectation after the call fails if the callback never ran as
    // well as if the box came up ticked.
    WhenModal([&](QWidget*) {
        preTicked = card->chkNoShow->isChecked();
        SaveShot(card, "tutorial-city-location");
        // The click is placed 8 pixels from the left edge, half way down, rather than at the
        // default centre of the widget.
        QTest::mouseClick(card->chkNoShow, Qt::LeftButton, {}, QPoint(8, card->chkNoShow->height() / 2));
        QTest::mouseClick(card->cmdOK, Qt::LeftButton);
    });
    ShowTutorialCard(mod, "Choose a City Location", 0);
    EXPECT_FALSE(preTicked);
    EXPECT_FALSE(mod.Flow.ShowTutorialCards);
    EXPECT_FALSE(card->chkNoShow->isChecked()); // cleared for next time

    // The flow shows nothing now; the Help menu still does, with the box ticked.
    ShowTutorialCard(mod, "Produce Resources", 2);
    WhenModal([&](QWidget*) {
        preTicked = card->chkNoShow->isChecked();
        QTest::mouseClick(card->chkNoShow, Qt::LeftButton, {}, QPoint(8, card->chkNoShow->height() / 2));
        card->close(); // the close box counts like "&OK"
    });
    // The flow call just above comes before any handler is set, so the test relies on it showing
    // nothing now. Menu entry 11 still opens a card with the box already ticked, and unticking it
    // turns both the setting and the Show Cards menu check back on.
    w.mnuHTutorial[11]->trigger();
    EXPECT_TRUE(preTicked);
    EXPECT_TRUE(mod.Flow.ShowTutorialCards);
    EXPECT_TRUE(w.mnuHShowCards->isChecked());
}

TEST(frmTutorial, CardShowsItsLinesAndFractions)
{
    frmTutorial card;
    int fractions = 0;
    QStringList texts;
    QString title;
    WhenModal([&](QWidget*) {
        title = card.windowTitle();
        for (QLabel* l : card.pnlCard->findChildren<QLabel*>())
            texts << l->text();
        // Only frames named lnFraction are counted, and the Fair Price Rule content is expected to
        // draw two of them.
        fractions = int(card.pnlCard->findChildren<QFrame*>("lnFraction").size());
        SaveShot(&card, "tutorial-fair-price-rules");
        QTest::keyClick(&card, Qt::Key_Return);
    });
    card.ShowCard("Fair Price Rule", TutorialCardContent(11, 3), false);
    EXPECT_EQ(title, "Fair Price Rule");
    EXPECT_EQ(fractions, 2);
    EXPECT_TRUE(texts.contains("Workers Employed"));
    EXPECT_TRUE(texts.contains("Number of Players"));
    EXPECT_TRUE(texts.contains(" = Each Player's Equal Share of Costs"));
    EXPECT_TRUE(texts.contains("- Buy and sell at cost"));
    // The panel keeps the number of the card it shows in a dynamic property named card.
    EXPECT_EQ(card.pnlCard->property("card").toInt(), 11);

    // Barter's card 6 lists trading only.
    texts.clear();
    // The same dialog is reused, and texts was cleared so that only this card's labels are
    // gathered, in the order findChildren returns them.
    WhenModal([&](QWidget*) {
        for (QLabel* l : card.pnlCard->findChildren<QLabel*>())
            texts << l->text();
        QTest::keyClick(&card, Qt::Key_Escape);
    });
    card.ShowCard("Finishing the Generation", TutorialCardContent(6, 0), false);
    // The whole list is compared, so an extra label or a change in order fails the test.
    EXPECT_EQ(texts, (QStringList{"The following actions are available in this step:",
                                  "- Trade Resources",
                                  "Choose \"End Generation\" from the menu when everyone is "
                                  "finished with all actions."}));
}
