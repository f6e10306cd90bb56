/*
 * Drives the new-game dialogs with Qt test events, covering New Game, Game Info, Choose Players,
 * Skill Draw and Play Order, mostly obtained from a QtTable. A test registers a WhenModal callback
 * before the call that shows a dialog modally (Ask, Run, a button click). Once the dialog is up,
 * the callback types, clicks and checks, then closes it, and the blocking call returns. A dialog
 * opened from inside another gets a nested WhenModal, registered before the click that opens it.
 * After the dialog closes, the test checks what the call returned or what the dialog kept.
 * SaveShot captures the window at chosen moments.
 */
#include "flow/ComputerTurns.h"
#include "flow/MainFlow.h"
#include "flow/NewGameChoice.h"
#include "flow/SkillDraw.h"
#include "flow/frmChoosePlayers.h"
#include "flow/frmGameInfo.h"
#include "flow/frmNewGame.h"
#include "flow/frmPlayOrder.h"
#include "flow/frmSkillDraw.h"
#include "game/Random.h"
#include "game/Vocabulary.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ModalHelper.h"
#include "ui/QtTable.h"
#include "ui/SkillCardPanel.h"
#include "ui/frmMsgBox.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Chooses entry index of a closed colour list from the keyboard.
void PickColor(QComboBox* list, int index)
{
    // Home first moves to entry 0 whatever was selected before, so the Down presses count from the
    // top; index 2 is Home then two Downs.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

// Selects the colour from the keyboard, so it fires the same change signals a user would.
void FillRow(frmChoosePlayers* w, int row, const QString& name, int color)
{
    // Clearing first makes the typed name replace earlier text rather than append to it.
    w->txtName[size_t(row)]->clear();
    QTest::keyClicks(w->txtName[size_t(row)], name);
    PickColor(w->cboColor[size_t(row)], color);
}

// Clicks "&Begin", which is to give a notice, and returns the notice.
QString BeginNotice(frmChoosePlayers* w, QString* title = nullptr, int* icon = nullptr)
{
    // Filled by the callback while the click below blocks in the notice's modal loop.
    QString notice;
    // The callback must be waiting before the click, because the click does not return until the
    // notice box has been closed.
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<frmMsgBox*>(modal);
        // An ASSERT in the lambda returns only from the lambda, so a window that is not a
        // frmMsgBox leaves the notice empty.
        ASSERT_NE(box, nullptr);
        notice = box->lblMessage->text();
        if (title)
            *title = box->windowTitle();
        // The icon is read from the picture's "tag" property as an integer; the caller passes a
        // pointer only when it wants it.
        if (icon)
            *icon = box->picIcon->property("tag").toInt();
        SaveShot(box, "notice-unique");
        // Return dismisses the box, which ends its modal loop and lets the mouseClick below
        // return.
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Begin is pressed only when a notice is expected, so the callback above is consumed by that
    // notice.
    QTest::mouseClick(w->cmdBegin, Qt::LeftButton);
    return notice;
}

} // namespace

TEST(frmNewGame, DigitKeysSetThePlayersAndTheScrollBarRunsInverted)
{
    QtTable table(nullptr);
    frmNewGame* w = table.NewGameWindow();
    EXPECT_EQ(w->windowTitle(), "New Game");
    ASSERT_EQ(w->lstGameType->count(), 4);
    EXPECT_EQ(w->lstGameType->item(3)->text(), "Autonomy");
    EXPECT_EQ(w->GameType(), 0) << "Barter at first";
    EXPECT_EQ(w->lblPlayers->text(), "1");
    // A value of 6 shows 1 player: the bar runs inverted, players = 7 - value, so the top of the
    // bar means more players.
    EXPECT_EQ(w->vsbPlayers->value(), 6);

    struct Case {
        Qt::Key key;
        QWidget* focus;
        QString players; // shown afterwards
    };
    // Each case puts the focus on a different control; digits 1 to 6 set the count wherever the
    // focus is, while 7, 9, 0 and a letter leave the count unchanged.
    const Case cases[] = {
        {Qt::Key_3, w->lstGameType, "3"}, {Qt::Key_7, w->lstGameType, "3"},
        {Qt::Key_0, w->cmdOK, "3"},       {Qt::Key_6, w->vsbPlayers, "6"},
        {Qt::Key_9, w->vsbPlayers, "6"},  {Qt::Key_A, w->lstGameType, "6"},
        {Qt::Key_2, w->cmdInfo, "2"},
    };
    // The checks run inside the callback because w->Ask() below blocks for as long as the dialog
    // is open.
    WhenModal([&](QWidget*) {
        for (const Case& c : cases) {
            c.focus->setFocus();
            QTest::keyClick(c.focus, c.key);
            // QTest::toString names the key in the failure message, so a failing case is easy to
            // spot.
            EXPECT_EQ(w->lblPlayers->text(), c.players) << "after " << QTest::toString(QKeySequence(c.key));
        }
        EXPECT_EQ(w->GameType(), 0) << "digits do not move the type list";
        // The scroll bar's upper arrow adds a player.
        w->vsbPlayers->triggerAction(QAbstractSlider::SliderSingleStepSub);
        // Before the step the count was 2 (value 5); stepping toward the top gives value 4, which
        // shows 3.
        EXPECT_EQ(w->lblPlayers->text(), "3");
        EXPECT_EQ(w->vsbPlayers->value(), 4);
        // A non-default type is chosen only for the screenshot; Cancel follows, so Ask still
        // returns nothing.
        w->lstGameType->setCurrentRow(2);
        SaveShot(w, "frmNewGame");
        QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
    });
    // Ask runs the dialog modally and gives an empty string when it is cancelled.
    EXPECT_EQ(w->Ask(), "");
    // Cancel does not reset the dialog: the 3 set above is still there for the next Ask.
    EXPECT_EQ(w->Players(), 3) << "the dialog keeps its settings for next time";
}

TEST(frmNewGame, OkPassesOnWhatChoosePlayersAnswers)
{
    QtTable table(nullptr);
    frmNewGame* w = table.NewGameWindow();
    frmChoosePlayers* players = table.ChoosePlayers();

    // Cancelled in Choose Players: New Game closes with nothing chosen.
    int rowsShown = 0;
    // The outer callback drives New Game; the nested one, registered before OK, drives Choose
    // Players, which OK opens modally.
    WhenModal([&](QWidget*) {
        // Key 2 sets two players; row 3 picks Autonomy, both carried into the choice below.
        QTest::keyClick(w->lstGameType, Qt::Key_2);
        w->lstGameType->setCurrentRow(3);
        WhenModal([&](QWidget* modal) {
            EXPECT_EQ(modal, players);
            // rowsShown counts the name boxes visible within the dialog, which should match the
            // two players chosen.
            for (QLineEdit* box : players->txtName)
                rowsShown += box->isVisibleTo(players) ? 1 : 0;
            QTest::mouseClick(players->cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    });
    NewGameChoice choice;
    // ChooseNewGame runs New Game, which runs Choose Players; cancelling the inner dialog makes
    // the whole choice fail and New Game closes too.
    EXPECT_FALSE(table.ChooseNewGame(choice));
    EXPECT_EQ(rowsShown, 2);
    EXPECT_FALSE(w->isVisible());

    // Begun: the type, the number and the rows shown make the choice.
    WhenModal([&](QWidget*) {
        // No keys or rows are set in this round: the type 3 and the two players from the first
        // round still stand.
        WhenModal([&](QWidget*) {
            FillRow(players, 0, "Ann", 3);
            FillRow(players, 1, "Bob", 4);
            QTest::mouseClick(players->cmdBegin, Qt::LeftButton);
        });
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    });
    ASSERT_TRUE(table.ChooseNewGame(choice));
    // The choice holds type, player count, names, colour indexes and one computer flag per row;
    // both rows here are people.
    EXPECT_EQ(choice, (NewGameChoice{3, 2, {"Ann", "Bob"}, {3, 4}, {false, false}}));
    // After Begin, Tag() holds "2", the count chosen above, as text.
    EXPECT_EQ(w->Tag(), "2");
}

TEST(frmGameInfo, MoreInfoShowsTheSelectedTypesPanel)
{
    QtTable table(nullptr);
    frmNewGame* w = table.NewGameWindow();
    frmGameInfo* info = table.GameInfo();
    // Titles and shot names are indexed by game type 0 to 3, the order of the type list.
    const char* const titles[4] = {"BARTER:", "MAJORITY RULE:", "MAKING MONEY:", "AUTONOMY:"};
    const char* const shots[4] = {"frmGameInfo-barter", "frmGameInfo-majority-rule",
                                  "frmGameInfo-making-money", "frmGameInfo-autonomy"};
    for (int type = 0; type < 4; ++type) {
        QString caption;
        // One visibility entry per panel; exactly the selected type's panel should be shown.
        QList<bool> panelsShown;
        QStringList paragraphs;
        bool focusStays = false;
        WhenModal([&](QWidget*) {
            w->lstGameType->setCurrentRow(type);
            // Game Info is opened by the Info button while New Game is modal, hence the nested
            // callback.
            WhenModal([&](QWidget* modal) {
                EXPECT_EQ(modal, info);
                caption = info->windowTitle();
                for (QFrame* panel : info->pnlGame)
                    panelsShown << panel->isVisible();
                // pnlGame, lblTitle and lblSubtitle are indexed by game type.
                const QFrame* panel = info->pnlGame[size_t(type)];
                EXPECT_EQ(info->lblTitle[size_t(type)]->text(), titles[type]);
                EXPECT_EQ(info->lblSubtitle[size_t(type)]->text(),
                          QString::fromLatin1(vocab::GameTypes[size_t(type)].Subtitle));
                // Every label named "txtObject" in the selected panel is one paragraph of the
                // text.
                for (QLabel* p : panel->findChildren<QLabel*>("txtObject"))
                    paragraphs << p->text();
                // The texts can be neither edited nor selected: a click leaves the focus where it was.
                QLabel* text = panel->findChildren<QLabel*>("txtObject").value(0);
                QTest::mouseClick(text, Qt::LeftButton);
                focusStays = info->focusWidget() == info->cmdOK;
                // Placed centred across the screen, a little above the middle.
                const QRect area = info->screen()->availableGeometry();
                // Centred across the available area, within 1 pixel for integer rounding.
                EXPECT_NEAR(info->x(), area.x() + (area.width() - info->width()) / 2, 1);
                // The top sits 0.6 window heights above the middle; with an area 1000 high at y 0
                // and a window 400 high, the top is at 500 - 240 = 260.
                EXPECT_NEAR(info->y(), area.y() + area.height() / 2 - 0.6 * info->height(), 1);
                // The gap from the panel's bottom to OK is at least about twice the panel's top
                // margin, so OK never crowds the text.
                EXPECT_GE(info->cmdOK->y() - panel->geometry().bottom(), 2 * panel->y() - 1);
                SaveShot(info, shots[type]);
                QTest::keyClick(info, Qt::Key_Escape); // "&OK" is the cancel button too
            });
            // The click blocks until Escape in the nested callback has closed Game Info.
            QTest::mouseClick(w->cmdInfo, Qt::LeftButton);
            EXPECT_FALSE(info->isVisible());
            QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
        });
        // Ask only runs the dialog for the callback above; its empty result after Cancel is not
        // checked here.
        w->Ask();
        EXPECT_EQ(caption, "Object of " + vocab::GameTypeName(type));
        QList<bool> expected(4, false);
        expected[type] = true;
        EXPECT_EQ(panelsShown, expected);
        EXPECT_TRUE(focusStays);
        ASSERT_FALSE(paragraphs.isEmpty());
        for (const QString& p : paragraphs) {
            // Apart from the centred formula line, each paragraph starts with exactly four spaces
            // of indent, no more.
            if (!p.contains(" = City Wealth")) { // the formula line is centred instead
                EXPECT_TRUE(p.startsWith("    ") && p[4] != ' ') << p.toStdString();
            }
        }
    }
}

TEST(frmChoosePlayers, BeginWantsEveryShownRowFilledAndDifferent)
{
    QtTable table(nullptr);
    frmChoosePlayers* w = table.ChoosePlayers();
    EXPECT_EQ(w->windowTitle(), "Choose Players");
    // The colour lists share one set of entries, read here from row 1's list.
    QStringList colors;
    for (int i = 0; i < w->cboColor[0]->count(); ++i)
        colors << w->cboColor[0]->itemText(i);
    EXPECT_EQ(colors, (QStringList{"Red", "Yellow", "Green", "Blue", "Purple", "White"}));

    QString colorsNotice, namesNotice, bothNotice, title;
    // Starts at -1 so a notice that never sets the icon shows up as a mismatch.
    int icon = -1;
    // Registered before Ask(3), which shows three rows and blocks until Begin succeeds.
    WhenModal([&](QWidget*) {
        EXPECT_FALSE(w->txtName[3]->isVisible());
        EXPECT_FALSE(w->picColor[3]->isVisible());
        // All names start empty here, so the focus goes to the first row's name.
        EXPECT_EQ(w->focusWidget(), w->txtName[0]) << "the first empty name";
        EXPECT_FALSE(w->cmdBegin->isEnabled());

        // Twenty characters are typed; the box keeps only the first 15.
        QTest::keyClicks(w->txtName[0], "Bartholomew Longname");
        EXPECT_EQ(w->txtName[0]->text(), "Bartholomew Lon") << "15 characters at most";
        FillRow(w, 1, "Cy", 2);
        EXPECT_FALSE(w->cmdBegin->isEnabled()) << "a name and a colour still missing";
        QTest::keyClicks(w->txtName[2], "Di");
        // Row 1 gets Green (2), the same as row 2, for the duplicate check later; row 3 is then
        // the only row without a colour.
        PickColor(w->cboColor[0], 2);
        EXPECT_FALSE(w->cmdBegin->isEnabled()) << "row 3 has no colour";
        PickColor(w->cboColor[2], 4);
        EXPECT_TRUE(w->cmdBegin->isEnabled());
        // The swatch's "color" property follows the list index, 4 being Purple.
        EXPECT_EQ(w->picColor[2]->property("color").toInt(), 4) << "the swatch shows Purple";
        w->txtName[1]->clear();
        // Emptying any shown name disables Begin again.
        EXPECT_FALSE(w->cmdBegin->isEnabled());
        QTest::keyClicks(w->txtName[1], "Di");
        SaveShot(w, "frmChoosePlayers");

        // Rows 1 and 2 share Green and rows 2 and 3 the name "Di": colours are named first.
        bothNotice = BeginNotice(w);
        // Red for row 1 clears the colour clash, so only the repeated name "Di" remains.
        PickColor(w->cboColor[0], 0);
        namesNotice = BeginNotice(w, &title, &icon);
        w->txtName[2]->setText("di"); // names differ in case: unique
        // Row 2 taking Red now clashes with row 1, giving the colours notice again.
        PickColor(w->cboColor[1], 0);
        colorsNotice = BeginNotice(w);
        EXPECT_TRUE(w->isVisible()) << "a notice leaves the dialog open";
        // White (5) makes all three colours distinct, so Begin closes the dialog.
        PickColor(w->cboColor[1], 5);
        QTest::mouseClick(w->cmdBegin, Qt::LeftButton);
    });
    // Ask returns the number of players begun with, here the 3 rows shown.
    EXPECT_EQ(w->Ask(3), 3);
    EXPECT_EQ(bothNotice, "Please choose unique colors.");
    EXPECT_EQ(namesNotice, "Please choose unique names.");
    EXPECT_EQ(colorsNotice, "Please choose unique colors.");
    EXPECT_EQ(title, "Mutuara");
    EXPECT_EQ(icon, 3) << "the information icon";
    EXPECT_EQ(w->Names().mid(0, 3), (QStringList{"Bartholomew Lon", "Di", "di"}));
    // Colours by row: Red (0), White (5), Purple (4).
    EXPECT_EQ(w->Colors().mid(0, 3), (QList<int>{0, 5, 4}));

    // Shown again with every name filled in, "&Begin" has the focus.
    WhenModal([&](QWidget*) {
        // Ask(2) shows two rows whose names are all filled from the last game, so Begin takes the
        // focus instead of a name box.
        EXPECT_EQ(w->focusWidget(), w->cmdBegin);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // Escape cancels, and Ask then returns 0.
    EXPECT_EQ(w->Ask(2), 0);
}

// A row turned to "Computer" gets a free name and colour, keeps what was already chosen, can be
// renamed, and the choice carries who plays each seat; "/fillp" rows are people again.
TEST(frmChoosePlayers, ComputerRowsGetANameAndAColourAndCanBeRenamed)
{
    // The New Game window is needed here because the rows are reached through its OK button.
    QtTable table(nullptr);
    frmNewGame* newGame = table.NewGameWindow();
    frmChoosePlayers* w = table.ChoosePlayers();
    EXPECT_EQ(w->cboKind[0]->itemText(0), "Person");
    EXPECT_EQ(w->cboKind[0]->itemText(1), "Computer");
    WhenModal([&](QWidget*) {
        // Key 4 gives four rows; row 2 is Making Money, both seen in the choice below.
        QTest::keyClick(newGame->lstGameType, Qt::Key_4);
        newGame->lstGameType->setCurrentRow(2);
        WhenModal([&](QWidget*) {
            // Four players: row 4's kind list is shown, row 5's is not.
            EXPECT_TRUE(w->cboKind[3]->isVisible());
            EXPECT_FALSE(w->cboKind[4]->isVisible());
            FillRow(w, 0, "Ann", 0);
            FillRow(w, 1, "Bob", 2);
            // PickColor works on any closed combo box; for the kind list, index 1 is Computer.
            PickColor(w->cboKind[1], 1); // named already: keeps name and colour
            // Row 3 has no name or colour, so it is filled in: its number in the name and the
            // first free colour, Yellow (1), since Ann has Red and Bob Green.
            PickColor(w->cboKind[2], 1);
            PickColor(w->cboKind[3], 1);
            EXPECT_EQ(w->txtName[1]->text(), "Bob");
            EXPECT_EQ(w->cboColor[1]->currentIndex(), 2);
            EXPECT_EQ(w->txtName[2]->text(), "Computer 3");
            EXPECT_EQ(w->cboColor[2]->currentIndex(), 1) << "the first colour nobody has";
            EXPECT_EQ(w->txtName[3]->text(), "Computer 4");
            // For row 4, Red, Green and Yellow are taken, so it gets Blue (3).
            EXPECT_EQ(w->cboColor[3]->currentIndex(), 3);
            EXPECT_TRUE(w->lblPlayer[2]->text().startsWith("3 ")) << "the row number carries the mark";
            EXPECT_TRUE(w->cmdBegin->isEnabled());
            // A computer row can be renamed; the new name is used while the row stays a computer.
            w->txtName[3]->clear();
            QTest::keyClicks(w->txtName[3], "Hal");
            SaveShot(w, "frmChoosePlayers-computer");
            QTest::mouseClick(w->cmdBegin, Qt::LeftButton);
        });
        QTest::mouseClick(newGame->cmdOK, Qt::LeftButton);
    });
    NewGameChoice choice;
    ASSERT_TRUE(table.ChooseNewGame(choice));
    // Bob's row counts as a computer though its name and colour came from a person's entry.
    EXPECT_EQ(choice, (NewGameChoice{2, 4, {"Ann", "Bob", "Computer 3", "Hal"}, {0, 2, 1, 3}, {false, true, true, true}}));

    // A name a computer row would take is skipped when another row has it.
    w->txtName[4]->clear();
    // Set outside any modal loop: the rows react to direct changes too.
    w->txtName[5]->setText("computer 5");
    w->cboKind[4]->setCurrentIndex(1);
    // "Computer 5" is skipped because row 6 holds it in different case, so the free-name search
    // ignores case; the next number, 6, is taken.
    EXPECT_EQ(w->txtName[4]->text(), "Computer 6");

    // "/fillp" fills six people.
    w->Prefill(newgame::Prefilled());
    // Prefill sets every row back to a person, and the row label loses its mark.
    EXPECT_EQ(w->Computer(), (QList<bool>{false, false, false, false, false, false}));
    EXPECT_EQ(w->lblPlayer[2]->text(), "3");
}

// A game of computer seats only may begin.
TEST(frmChoosePlayers, EveryRowMayBeAComputer)
{
    // Names cleared and colours set to -1 (none), so every computer row must find a name and a
    // colour by itself.
    QtTable table(nullptr);
    frmChoosePlayers* w = table.ChoosePlayers();
    for (int i = 0; i < 6; ++i) {
        w->txtName[size_t(i)]->clear();
        w->cboColor[size_t(i)]->setCurrentIndex(-1);
    }
    WhenModal([&](QWidget*) {
        // Rows turn to Computer in order, each taking the lowest free colour, so the colours come
        // out 0 to 5.
        for (int i = 0; i < 6; ++i)
            PickColor(w->cboKind[size_t(i)], 1);
        EXPECT_TRUE(w->cmdBegin->isEnabled());
        QTest::mouseClick(w->cmdBegin, Qt::LeftButton);
    });
    // Ask(6) shows all six rows and returns 6 once Begin is pressed.
    EXPECT_EQ(w->Ask(6), 6);
    EXPECT_EQ(w->Colors(), (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(w->Names()[5], "Computer 6");
    EXPECT_EQ(w->Computer(), (QList<bool>{true, true, true, true, true, true}));
}

TEST(frmChoosePlayers, NamesTakeWhatASavedGameHolds)
{
    QtTable table(nullptr);
    frmChoosePlayers* w = table.ChoosePlayers();
    QString notice;
    WhenModal([&](QWidget*) {
        // Characters a saved game cannot hold are not taken; Latin-1 ones are.
        for (QChar ch : QString::fromUtf8("Jo\u00eblle \u0416\u20ac")) // typed one by one
            QTest::sendKeyEvent(QTest::Click, w->txtName[0], Qt::Key_unknown, QString(ch), Qt::NoModifier);
        // Each character arrives as its own key event carrying text; the Latin-1 ones and the
        // space are kept, the two others are dropped.
        EXPECT_EQ(w->txtName[0]->text(), QString::fromUtf8("Jo\u00eblle "));
        w->txtName[0]->clear();
        QTest::keyClicks(w->txtName[0], "Ann");
        PickColor(w->cboColor[0], 0);
        // A name of blanks only is no name.
        QTest::keyClicks(w->txtName[1], "   ");
        // Row 2's name holds only blanks, so Begin stays disabled.
        PickColor(w->cboColor[1], 1);
        EXPECT_FALSE(w->cmdBegin->isEnabled());
        // "Ann " comes back from a saved game as "Ann".
        w->txtName[1]->clear();
        // "Ann " counts as a name for Begin, but it clashes with "Ann" once the trailing blank is
        // dropped.
        QTest::keyClicks(w->txtName[1], "Ann ");
        EXPECT_TRUE(w->cmdBegin->isEnabled());
        notice = BeginNotice(w);
        // A different name removes the clash, so Begin closes the dialog.
        w->txtName[1]->setText("Bea");
        QTest::mouseClick(w->cmdBegin, Qt::LeftButton);
    });
    EXPECT_EQ(w->Ask(2), 2);
    EXPECT_EQ(notice, "Please choose unique names.");
}

TEST(frmSkillDraw, EachPlayerDrawsInTurnByClickOrKey)
{
    // Rnd 0.5 gives Pioneer, 0 Privileged, 0.9 Primitive (Int(Rnd x 2.99)).
    ScriptedRandom random({0.5, 0.0, 0.9, 0.5});
    // Colours are per player in the same order; Alex's 0 shows as red in the name box.
    SkillDraw draw(random, {"Alex", "Betty", "Charles", "Maximilian Dunn"}, {0, 2, 3, 1});
    QtTable table(nullptr);
    frmSkillDraw* w = table.SkillDrawWindow();
    EXPECT_EQ(w->windowTitle(), "Draw Skill Cards");
    // The window has no close button, so drawing can only end through OK.
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);

    struct Step {
        std::function<void()> draw;
        QString title, resultLine, nextName;
    };
    // The four steps draw in four different ways: a click on the deck picture, Space, Return and a
    // click on the deck label.
    const Step steps[] = {
        {[&] { QTest::mouseClick(w->picDeck, Qt::LeftButton); }, "PIONEER", "Alex drew a Pioneer card.", "Betty"},
        {[&] { QTest::keyClick(w, Qt::Key_Space); }, "PRIVILEGED", "Betty drew a Privileged card.", "Charles"},
        {[&] { QTest::keyClick(w, Qt::Key_Return); }, "PRIMITIVE", "Charles drew a Primitive card.", "Maximilian Dunn"},
        {[&] { QTest::mouseClick(w->lblDeck, Qt::LeftButton); }, "PIONEER", "Maximilian Dunn drew a Pioneer card.", ""},
    };
    WhenModal([&](QWidget*) {
        EXPECT_EQ(w->lblName->text(), "Alex");
        EXPECT_TRUE(w->lblName->styleSheet().contains("background: #ff0000")) << "Alex's red";
        EXPECT_EQ(w->lblDeck->text(), "SKILL CARD");
        EXPECT_TRUE(w->lblHint->isVisible());
        EXPECT_EQ(w->lblHint->text(), "Click the deck or press Space to draw a card.");
        EXPECT_EQ(w->lblResult->text(), "");
        EXPECT_FALSE(w->cmdOK->isEnabled());
        EXPECT_FALSE(w->pnlCard->isVisible());
        SaveShot(w, "frmSkillDraw-first");
        // Escape is ignored while cards are left to draw.
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible()) << "no way out before everyone has drawn";
        for (const Step& s : steps) {
            s.draw();
            EXPECT_EQ(w->pnlCard->lblTitle->text(), s.title);
            EXPECT_EQ(w->lblResult->text(), s.resultLine);
            if (!s.nextName.isEmpty()) {
                EXPECT_EQ(w->lblName->text(), s.nextName);
            }
            // Only "Maximilian Dunn" has 15 characters, so this runs once, after the third draw.
            if (s.nextName.size() == 15) {
                EXPECT_LE(w->lblName->fontMetrics().horizontalAdvance(s.nextName), w->lblName->width())
                    << "a long name fits its box";
                SaveShot(w, "frmSkillDraw-long-name");
            }
            // True only after the first draw, when the Pioneer card is on show.
            if (s.title == "PIONEER" && s.nextName == "Betty") {
                EXPECT_EQ(w->pnlCard->lblSkills->text(),
                          "People have skills to produce food, fiber, wood and river, farmland, & "
                          "prairie transportation.");
                EXPECT_EQ(w->pnlCard->lblEmploy->text(), "Employ");
                EXPECT_EQ(w->pnlCard->lblOneHarvest->text(), "6,000 people for 1 harvest");
                EXPECT_EQ(w->pnlCard->lblTwoHarvests->text(), "10,000 people for 2 harvests");
                SaveShot(w, "frmSkillDraw-drawn");
            }
        }
        // After the last draw OK is enabled and is the default, so the Return below closes the
        // window.
        EXPECT_TRUE(w->cmdOK->isEnabled());
        EXPECT_TRUE(w->cmdOK->isDefault());
        EXPECT_FALSE(w->picDeck->isVisible());
        EXPECT_FALSE(w->pnlDraw->isVisible());
        EXPECT_FALSE(w->lblHint->isVisible()) << "nothing left to draw";
        SaveShot(w, "frmSkillDraw-done");
        QTest::keyClick(w, Qt::Key_Return);
    });
    // Run shows the window modally and returns when OK is pressed.
    w->Run(draw);
    EXPECT_FALSE(w->isVisible());
    // Cards in draw order: Pioneer (1), Privileged (0), Primitive (2), Pioneer (1).
    EXPECT_EQ(draw.Cards(), (QList<int>{1, 0, 2, 1}));
    // Four values for four players, all used; the key presses before the first draw used none.
    EXPECT_EQ(random.Remaining(), 0) << "one draw per player, no more";
}

// In a game of people and computer players the computer players draw by themselves in the
// window, one after the other at their pace; while a computer draws, the deck is not the
// person's: a click or a key draws nothing.
TEST(frmSkillDraw, ComputerPlayersDrawByThemselves)
{
    GameFixture g;
    MainFlow flow{g.m};
    const QStringList names = {"Alex", "Betty", "Charles", "Dee"};
    // Seats are numbered from 1; seats 2 and 3, Betty and Charles, are marked as computers below.
    for (int seat = 1; seat <= 4; ++seat)
        g.AddPlayer(seat, names[seat - 1]);
    g.m.Flow.GameInProgress = true;
    g.m.Flow.Computer[2] = g.m.Flow.Computer[3] = true;
    ComputerTurns computers(g.m, flow);
    // Fast pace keeps the computers' draws short enough for the polling loop below.
    computers.SetPace(ComputerTurns::Pace::Fast, false);
    QtTable table(nullptr);
    // The table gets the computer turns and the model, so the skill window can let computer seats
    // draw by themselves.
    table.computers = &computers;
    table.mod = &g.m;
    ScriptedRandom random({0.5, 0.0, 0.9, 0.5});
    SkillDraw draw(random, names, {0, 2, 3, 1});
    frmSkillDraw* w = table.SkillDrawWindow();
    QStringList hints;
    bool deckRefused = false;
    WhenModal([&](QWidget*) {
        EXPECT_TRUE(w->DeckEnabled());
        hints << w->lblHint->text();
        // After Alex draws, Betty is on turn and her name carries the computer mark.
        QTest::keyClick(w, Qt::Key_Space); // Alex, a person, draws
        EXPECT_EQ(w->lblName->text(), "Betty \u2699");
        hints << w->lblHint->text();
        EXPECT_FALSE(w->DeckEnabled());
        // A click and a Space while a computer is on turn must not draw; the count stays at 1.
        QTest::mouseClick(w->picDeck, Qt::LeftButton);
        QTest::keyClick(w, Qt::Key_Space);
        deckRefused = draw.Drawn() == 1;
        SaveShot(w, "frmSkillDraw-computer");
        // Betty and Charles draw on their own, each card shown in turn.
        QStringList seen;
        // Polls every 5 ms, at most 400 times, until three cards are drawn, noting each new result
        // line so every computer card is seen in turn.
        for (int i = 0; i < 400 && draw.Drawn() < 3; ++i) {
            QTest::qWait(5);
            if (!seen.contains(w->lblResult->text()) && !w->lblResult->text().isEmpty())
                seen << w->lblResult->text();
        }
        EXPECT_EQ(seen, (QStringList{"Alex drew a Pioneer card.", "Betty drew a Privileged card.",
                                     "Charles drew a Primitive card."}));
        EXPECT_EQ(w->lblName->text(), "Dee");
        // Three fast pauses pass; Dee, a person, is on turn, so nothing more is drawn.
        QTest::qWait(3 * ComputerTurns::PauseMs(ComputerTurns::Pace::Fast));
        EXPECT_EQ(draw.Drawn(), 3) << "Dee, a person, draws for herself";
        EXPECT_TRUE(w->DeckEnabled());
        hints << w->lblHint->text();
        QTest::mouseClick(w->picDeck, Qt::LeftButton);
        EXPECT_TRUE(w->cmdOK->isEnabled());
        QTest::keyClick(w, Qt::Key_Return);
    });
    // DrawSkillCards is called through the Table base, the path the game flow uses, which opens
    // the window.
    static_cast<Table&>(table).DrawSkillCards(draw);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(deckRefused);
    EXPECT_EQ(hints, (QStringList{"Click the deck or press Space to draw a card.", "The computer draws this card.",
                                  "Click the deck or press Space to draw a card."}));
    EXPECT_EQ(draw.Cards(), (QList<int>{1, 0, 2, 1}));
    table.computers = nullptr;
}

TEST(frmPlayOrder, BankerLineOnlyWhenOneWasDrawn)
{
    frmPlayOrder w;
    EXPECT_EQ(w.windowTitle(), "Order of Game Play");
    EXPECT_EQ(w.lblHeading->text(), "The order of play for this generation is:");

    // Each line comes ready numbered; the second argument names the Banker.
    w.SetOrder({"1. Betty", "2. Alex", "3. Charles"}, "Betty");
    w.show();
    EXPECT_EQ(w.lblBanker->text(), "Betty has been selected Banker!");
    EXPECT_TRUE(w.picMoney[0]->isVisible());
    EXPECT_TRUE(w.picMoney[1]->isVisible());
    EXPECT_EQ(w.lblOrder->text(), "1. Betty\n2. Alex\n3. Charles");
    // The heading's position with the Banker shown, compared below.
    const int headingWithBanker = w.lblHeading->y();
    SaveShot(&w, "frmPlayOrder-banker");

    // An empty Banker name hides the Banker panel and the money pictures, and the heading moves up
    // into the freed space.
    w.SetOrder({"1. Charles", "2. Betty"}, "");
    EXPECT_FALSE(w.pnlBanker->isVisible());
    EXPECT_FALSE(w.picMoney[0]->isVisible());
    EXPECT_LT(w.lblHeading->y(), headingWithBanker) << "the list moves up";
    SaveShot(&w, "frmPlayOrder");
}
