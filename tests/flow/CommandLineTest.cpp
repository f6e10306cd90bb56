/*
 * Checks CommandLine::Parse on argument lists. Switches come as /word or --word, --map-folder
 * takes the next argument or an =value, and one non-switch argument becomes GamePath. Failures are
 * reported in Error, and an empty list yields no error.
 */
#include "flow/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, SwitchesAndThePath)
{
    CommandLine l = CommandLine::Parse({"/fillp", "/AnySize", "/home/me/My Game.svg"});
    EXPECT_TRUE(l.FillPlayers);
    EXPECT_TRUE(l.AnySize);
    EXPECT_EQ(l.GamePath, "/home/me/My Game.svg");
    EXPECT_EQ(l.Error, "");

    l = CommandLine::Parse({"--fillp", "--anysize", "--map-folder", "/tmp/maps"});
    EXPECT_TRUE(l.FillPlayers && l.AnySize);
    EXPECT_EQ(l.MapFolder, "/tmp/maps");
    EXPECT_EQ(CommandLine::Parse({"--map-folder=/x"}).MapFolder, "/x");
    EXPECT_TRUE(CommandLine::Parse({"--help"}).Help);
    EXPECT_TRUE(CommandLine::Parse({"--version"}).Version);
}

TEST(CommandLine, FillpIsCaseSensitiveAndPathsAreNoSwitches)
{
    // /anysize matches in any case but /fillp only in lower case, so this upper-case form falls
    // through and becomes the path.
    CommandLine l = CommandLine::Parse({"/FILLP"});
    EXPECT_FALSE(l.FillPlayers);
    EXPECT_EQ(l.GamePath, "/FILLP");
    l = CommandLine::Parse({"/home/me/fillpots/anysize.svg"});
    EXPECT_FALSE(l.FillPlayers || l.AnySize);
    EXPECT_EQ(l.GamePath, "/home/me/fillpots/anysize.svg");
}

TEST(CommandLine, ErrorsAreReported)
{
    EXPECT_EQ(CommandLine::Parse({"--frobnicate"}).Error, "unknown option: --frobnicate");
    EXPECT_EQ(CommandLine::Parse({"--map-folder"}).Error, "--map-folder needs a folder");
    EXPECT_EQ(CommandLine::Parse({"a.svg", "b.svg"}).Error,
              "only one saved game can be opened: b.svg");
    EXPECT_EQ(CommandLine::Parse({}).Error, "");
}
