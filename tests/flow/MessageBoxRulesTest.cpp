/*
 * Tests the message box rules: which buttons a style value selects, which of them cancels and is
 * default, which icon shows, which keys answer, how tabs are laid out in prompts and the title,
 * and when the stock box is used. The last test checks the scripted table that answers questions
 * from a queue of preset answers and records every message it gets.
 */
#include "flow/MessageBoxRules.h"
#include "flow/ScriptedTable.h"

#include <gtest/gtest.h>

TEST(MessageBoxRules, ButtonSetsCancelButtonsAndDefaults)
{
    struct Case {
        int set;
        QList<int> codes;
        int cancel;
    };
    // Each row is button set, its button codes, and the code that cancels (0 when none); sets 6
    // and 15 select no buttons.
    const Case cases[] = {{0, {1}, 0},       {1, {1, 2}, 2}, {2, {3, 4, 5}, 0},
                          {3, {6, 7, 2}, 2}, {4, {6, 7}, 0}, {5, {4, 2}, 2},
                          {6, {}, 0},        {15, {}, 0}};
    for (const Case& c : cases) {
        // The set is ORed with 48 to show that the icon bits do not change the buttons chosen.
        EXPECT_EQ(mesgbox::ButtonSet(c.set | 48), c.codes) << c.set;
        EXPECT_EQ(mesgbox::CancelButton(c.set), c.cancel) << c.set;
    }
    EXPECT_EQ(mesgbox::ButtonCaption(1), "&OK");
    EXPECT_EQ(mesgbox::ButtonCaption(7), "&No");
    // 512 picks the third button and 256 the second, as positions counted from 0.
    EXPECT_EQ(mesgbox::DefaultButtonPosition(3 | 512), 2);
    EXPECT_EQ(mesgbox::DefaultButtonPosition(4 | 256), 1);
    EXPECT_EQ(mesgbox::DefaultButtonPosition(0 | 512), 0); // no third button: the first
}

TEST(MessageBoxRules, IconsByFlag)
{
    EXPECT_EQ(mesgbox::IconNumber(0), -1);
    // The low button bits and the default-button bit 256 do not affect the icon; 80 matches no
    // icon.
    EXPECT_EQ(mesgbox::IconNumber(16 | 4), 0);
    EXPECT_EQ(mesgbox::IconNumber(32), 1);
    EXPECT_EQ(mesgbox::IconNumber(48 | 256), 2);
    EXPECT_EQ(mesgbox::IconNumber(64), 3);
    EXPECT_EQ(mesgbox::IconNumber(80), -1);
}

TEST(MessageBoxRules, KeysActOnlyOnButtonsPresent)
{
    // Letters match in either case, but only buttons in the given set answer: 'c' gives 0 for
    // YesNo and Cancel for YesNoCancel.
    EXPECT_EQ(mesgbox::KeyResult('n', msg::YesNo), msg::No);
    EXPECT_EQ(mesgbox::KeyResult('Y', msg::YesNo), msg::Yes);
    EXPECT_EQ(mesgbox::KeyResult('c', msg::YesNo), 0);
    EXPECT_EQ(mesgbox::KeyResult('c', msg::YesNoCancel), msg::Cancel);
    EXPECT_EQ(mesgbox::KeyResult('I', msg::AbortRetryIgnore), msg::Ignore);
    EXPECT_EQ(mesgbox::KeyResult('o', msg::OKOnly), msg::OK);
    EXPECT_EQ(mesgbox::KeyResult('x', msg::OKCancel), 0);
    // A letter outside ASCII answers nothing.
    EXPECT_EQ(mesgbox::KeyResult(QChar(0x00e9), msg::OKCancel), 0);
}

TEST(MessageBoxRules, TabsTitleAndStockBox)
{
    // Shown prompts expand each tab to five spaces, while laid-out prompts turn it into one space.
    EXPECT_EQ(mesgbox::ShowPrompt("a\tb\t"), "a     b     ");
    EXPECT_EQ(mesgbox::LayoutPrompt("a\tb"), "a b");
    // The key "App.Title" resolves to the application's title; any other title passes unchanged.
    EXPECT_EQ(mesgbox::ResolveTitle("App.Title"), "Mutuara");
    EXPECT_EQ(mesgbox::ResolveTitle("Trade"), "Trade");
    EXPECT_FALSE(mesgbox::UsesStockBox(4095));
    // 4096 is the lowest value that selects the stock box.
    EXPECT_TRUE(mesgbox::UsesStockBox(4096));
}

TEST(ScriptedTable, AnswersFromTheScriptAndRecords)
{
    ScriptedTable t;
    t.AnswerMessage(msg::Retry);
    EXPECT_EQ(t.AskMessage("Try\tagain?", msg::RetryCancel, "App.Title"), msg::Retry);
    t.ShowMessage("Done\t!", msg::Information, "Trade");
    ASSERT_EQ(t.messages.size(), 2);
    // A question is recorded with its tab as one space and the resolved title, while a notice
    // keeps five spaces per tab.
    EXPECT_EQ(t.messages[0].prompt, "Try again?");
    EXPECT_EQ(t.messages[0].title, "Mutuara");
    EXPECT_TRUE(t.messages[1].notice);
    EXPECT_EQ(t.messages[1].prompt, "Done     !");
    // Asking with no answer queued throws.
    EXPECT_THROW(t.AskMessage("Unscripted", msg::YesNo, ""), std::logic_error);
    t.AnswerMessage(msg::Cancel);
    // A queued Cancel cannot answer a YesNo question, so it throws, and the queue is then empty.
    EXPECT_THROW(t.AskMessage("No cancel here", msg::YesNo, ""), std::logic_error);
    EXPECT_TRUE(t.Exhausted());
}
