/*
 * Runs frmMsgBox through AskMessage and ShowMessage. WhenModal callbacks act while the box waits:
 * they read what it shows, click a button or press a key, and the box's return value is then
 * checked. Look turns the visible buttons into their codes, read from the digits at the end of
 * each button's object name and ordered by x, and records which one is the default. The last test
 * goes through QtTable instead, so that a second question can be asked while the first one waits.
 */
#include "flow/Table.h"
#include "tests/support/ModalHelper.h"
#include "ui/QtTable.h"
#include "ui/frmMsgBox.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What a box showed when it was looked at. icon holds the icon picture's tag property and stays -2
// until read, so it is told apart from -1, the box without an icon.
struct Seen {
    QString title, text;
    QList<int> codes;      // buttons shown, left to right
    int defaultCode = 0;
    int icon = -2;
};

Seen Look(frmMsgBox& box)
{
    Seen s;
    s.title = box.windowTitle();
    s.text = box.lblMessage->text();
    s.icon = box.picIcon->property("tag").toInt();
    QList<QPushButton*> shown;
    // Slots 1 to 7 are checked, and a slot may be null or hidden.
    for (int k = 1; k < 8; ++k)
        if (box.cmdButton[k] && box.cmdButton[k]->isVisible())
            shown << box.cmdButton[k];
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    for (QPushButton* b : shown) {
        // The code is the number that follows the ninth character of the object name.
        const int code = b->objectName().mid(9).toInt();
        s.codes << code;
        if (b->isDefault())
            s.defaultCode = code;
    }
    return s;
}

} // namespace

// Each of the six sets is asked once for every button it has, clicking a different position each
// time. So every button of every set is shown to return its own code and to close the box.
TEST(frmMsgBox, EveryButtonSetInOrderAndEachButtonReturnsItsCode)
{
    const QList<QList<int>> sets = {{1}, {1, 2}, {3, 4, 5}, {6, 7, 2}, {6, 7}, {4, 2}};
    frmMsgBox box;
    for (int set = 0; set < sets.size(); ++set) {
        for (int position = 0; position < sets[set].size(); ++position) {
            Seen seen;
            WhenModal([&, position](QWidget*) {
                seen = Look(box);
                QTest::mouseClick(box.cmdButton[sets[set][position]], Qt::LeftButton);
            });
            const int result = box.AskMessage("Go on?", set, "Test");
            EXPECT_EQ(seen.codes, sets[set]) << set;
            EXPECT_EQ(result, sets[set][position]) << set;
            EXPECT_FALSE(box.isVisible());
        }
    }
}

// buttons is the sum of a set (0 to 5), an icon (16, 32, 48 or 64) and a default (256 or 512). For
// example, 4 | 32 | 256 is set 4 with the question icon and its second button, code 7, as the
// default. Enter returns that default, and a title passed as App.Title is shown as Mutuara.
TEST(frmMsgBox, DefaultButtonIconAndTitle)
{
    struct Case {
        int buttons;
        int defaultCode;
        int icon;
        const char* shot;
    };
    const Case cases[] = {{0 | 16, 1, 0, "msgbox-critical"},
                          {4 | 32 | 256, 7, 1, "msgbox-question"},
                          {3 | 48 | 512, 2, 2, "msgbox-exclamation"},
                          {1 | 64, 1, 3, "msgbox-information"},
                          {2, 3, -1, "msgbox-plain"}};
    frmMsgBox box;
    for (const Case& c : cases) {
        Seen seen;
        WhenModal([&](QWidget* w) {
            seen = Look(box);
            SaveShot(&box, c.shot);
            QTest::keyClick(w, Qt::Key_Return);
        });
        const int result = box.AskMessage(
            c.icon == 1 ? "The map you have chosen only has room for 8 cities. With 3 players, you "
                          "may need up to 9 cities at once.\nAre you sure you want to continue?"
                        : "This city does not have enough people with free time.",
            c.buttons, "App.Title");
        EXPECT_EQ(seen.defaultCode, c.defaultCode) << c.buttons;
        EXPECT_EQ(result, c.defaultCode) << c.buttons; // Enter presses the default button
        EXPECT_EQ(seen.icon, c.icon) << c.buttons;
        EXPECT_EQ(seen.title, "Mutuara");
    }
}

// 36 is set 4 with icon 32, which gives buttons 6 and 7. The layout keeps 8 pixels around the icon
// and the label, 8 between the buttons and 8 below them, and centres the row of buttons.
TEST(frmMsgBox, LayoutKeepsItsMargins)
{
    frmMsgBox box;
    WhenModal([&](QWidget*) {
        const QRect label = box.lblMessage->geometry();
        const QRect icon = box.picIcon->geometry();
        EXPECT_EQ(icon.left(), 8);
        EXPECT_EQ(label.left(), icon.right() + 1 + 8);
        const int below = std::max(label.bottom(), icon.bottom()) + 1 + 8;
        int left = box.width(), right = 0;
        for (int code : {6, 7}) {
            EXPECT_EQ(box.cmdButton[code]->y(), below);
            left = std::min(left, box.cmdButton[code]->x());
            right = std::max(right, box.cmdButton[code]->geometry().right() + 1);
        }
        EXPECT_EQ(box.cmdButton[7]->x() - (box.cmdButton[6]->geometry().right() + 1), 8);
        EXPECT_NEAR(left, box.width() - right, 1); // centred
        EXPECT_EQ(box.height(), box.cmdButton[6]->geometry().bottom() + 1 + 8);
        box.cmdButton[6]->click();
    });
    box.AskMessage("Are you sure you want to exit?", 36, "App.Title");
}

TEST(frmMsgBox, LetterKeysActOnlyOnButtonsPresent)
{
    frmMsgBox box;
    bool stillOpenAfterC = false;
    WhenModal([&](QWidget* w) {
        QTest::keyClick(w, Qt::Key_C);
        QTest::keyClick(w, Qt::Key_Escape); // no cancel button either
        stillOpenAfterC = box.isVisible();
        QTest::keyClick(w, Qt::Key_N);
    });
    EXPECT_EQ(box.AskMessage("Continue?", msg::YesNo, "t"), msg::No);
    EXPECT_TRUE(stillOpenAfterC);

    WhenModal([&](QWidget* w) { QTest::keyClick(w, Qt::Key_C); });
    EXPECT_EQ(box.AskMessage("Continue?", msg::YesNoCancel, "t"), msg::Cancel);
    WhenModal([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(box.AskMessage("Continue?", msg::RetryCancel, "t"), msg::Cancel);
    WhenModal([&](QWidget* w) { QTest::keyClick(w, Qt::Key_I); });
    EXPECT_EQ(box.AskMessage("Failed", msg::AbortRetryIgnore, "t"), msg::Ignore);
}

// Set 9 shows no buttons. Escape still closes the box, and the result is 0.
TEST(frmMsgBox, ABoxWithoutButtonsStillCloses)
{
    frmMsgBox box;
    WhenModal([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(box.AskMessage("Odd", 9, "t"), 0);
}

// The same text shows as Food followed by five spaces and 12 in a notice, and as Food 12 with one
// space in a question. O answers the OK button in both.
TEST(frmMsgBox, TabsBecomeFiveSpacesInNoticesAndOneInQuestions)
{
    frmMsgBox box;
    QString shown;
    WhenModal([&](QWidget* w) {
        shown = box.lblMessage->text();
        QTest::keyClick(w, Qt::Key_O);
    });
    box.ShowMessage("Food\t12", msg::OKOnly, "t");
    EXPECT_EQ(shown, "Food     12");
    WhenModal([&](QWidget* w) {
        shown = box.lblMessage->text();
        QTest::keyClick(w, Qt::Key_O);
    });
    box.AskMessage("Food\t12", msg::OKOnly, "t");
    EXPECT_EQ(shown, "Food 12");
}

// With 0x1000 added, the question goes to a stock QMessageBox. Its No button still returns
// msg::No, and frmMsgBox is not shown.
TEST(frmMsgBox, StockBoxAboveTheFlagsAndItsResultUnchanged)
{
    frmMsgBox box;
    bool stock = false;
    WhenModal([&](QWidget* w) {
        auto* m = qobject_cast<QMessageBox*>(w);
        stock = m != nullptr;
        if (m)
            m->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(box.AskMessage("Really?", 0x1000 | msg::YesNo, "t"), msg::No);
    EXPECT_TRUE(stock);
    EXPECT_FALSE(box.isVisible());
}

// A wait cursor set before the box is replaced by the arrow while the box is open. After it
// closes, the wait cursor is back as the only override, so a single restore empties the stack.
TEST(frmMsgBox, PointerIsTheArrowWhileOpenAndComesBackAfter)
{
    frmMsgBox box;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Qt::CursorShape during = Qt::BlankCursor;
    WhenModal([&](QWidget* w) {
        during = QApplication::overrideCursor()->shape();
        QTest::keyClick(w, Qt::Key_O);
    });
    box.AskMessage("Done", 0, "t");
    EXPECT_EQ(during, Qt::ArrowCursor);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(frmMsgBox, AQuestionAskedWhileAnotherWaitsGetsABoxOfItsOwn)
{
    // Something the first question's wait lets run (a timer, a queued command) asks again: both
    // questions are shown and each gets its own answer.
    QWidget owner;
    QtTable table(&owner);
    QStringList asked;
    int inner = -1;
    // ModalAnswers answers every frmMsgBox by its prompt. The outer handler asks the inner
    // question before pressing Y, so the inner box must open and be answered with N while the
    // outer one still waits.
    ModalAnswers a;
    a.On("frmMsgBox", [&](QWidget* d) {
        const QString prompt = d->findChild<QLabel*>("lblMessage")->text();
        asked << prompt;
        if (prompt == "Outer?") {
            inner = table.AskMessage("Inner?", int(msg::YesNo), "Test");
            QTest::keyClick(d, Qt::Key_Y);
        } else {
            QTest::keyClick(d, Qt::Key_N);
        }
    });
    const int outer = table.AskMessage("Outer?", int(msg::YesNo), "Test");
    EXPECT_EQ(asked, (QStringList{"Outer?", "Inner?"}));
    EXPECT_EQ(inner, int(msg::No));
    EXPECT_EQ(outer, int(msg::Yes));
}
