/*
 * Writes a links file into a temporary folder, runs the routes tool on it and compares its exact
 * stdout for each From and To pair. Link lines are Loc1,Loc2,Player, with spaces around fields
 * allowed. Lines starting with ; and blank lines are skipped, and the last line may lack a line
 * ending. Malformed files give exit 1 with a message on stderr and nothing on stdout, and a wrong
 * argument count gives exit 2.
 */
#include "tests/tools/ToolRunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Always writes Links.txt, so each call replaces the previous file, and every error message names
// Links.txt.
QString WriteLinks(const QTemporaryDir& dir, const QByteArray& text)
{
    return WriteFile(dir, "Links.txt", text);
}
} // namespace

TEST(RoutesTool, PrintsEveryRouteOrEmpty)
{
    QTemporaryDir dir;
    const QString links = WriteLinks(dir, "; a triangle and a tail\r\n"
                                          "A1,B1,1\r\n"
                                          "\r\n"
                                          " B1 , C1 , 2 \r\n"
                                          "A1,C1,3\r\n"
                                          "C1,D1,1\r\n"
                                          "F1,G1,4");
    struct Case {
        const char* From;
        const char* To;
        const char* Out;
    } cases[] = {
        {"A1", "C1", "1,2\n3\n"},
        {"A1*", "D1", "1,2,0\n3,1\n"},
        {"B1", "B1", "1\n2\n"},
        {"A1", "G1", "empty\n"},
        {"A1", "Z9", "empty\n"},
    };
    // SCOPED_TRACE labels any failure with its From and To pair, so each case in the loop can be
    // told apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.From) + " " + c.To);
        const ToolRun run = RunTool({"routes", links, c.From, c.To});
        EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        EXPECT_EQ(run.Out, c.Out);
    }

    // A file holding only a comment has no links, so even a route from a location to itself prints
    // empty.
    const ToolRun none = RunTool({"routes", WriteLinks(dir, "; nothing built yet\n"), "A1", "A1"});
    EXPECT_EQ(none.ExitCode, 0);
    EXPECT_EQ(none.Out, "empty\n");
}

// Line numbers in the messages count comment and blank lines too, as the third case shows. The
// player field must be a whole number from 1 to 6, so x, 7 and 0 are all refused the same way.
TEST(RoutesTool, BadFilesAndUsage)
{
    QTemporaryDir dir;
    struct Case {
        QByteArray Text;
        const char* Error;
    } cases[] = {
        {"A1,B1,1\nA1,B1\n", "Links.txt:2: expected Loc1,Loc2,Player"},
        {"A1,B1,1,2\n", "Links.txt:1: expected Loc1,Loc2,Player"},
        {";\n\nA1,,1\n", "Links.txt:3: a location is empty"},
        {"A1,B1,x\n", "Links.txt:1: the player must be a number from 1 to 6"},
        {"A1,B1,7\n", "Links.txt:1: the player must be a number from 1 to 6"},
        {"A1,B1,0\n", "Links.txt:1: the player must be a number from 1 to 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Error);
        const ToolRun run = RunTool({"routes", WriteLinks(dir, c.Text), "A1", "B1"});
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Err.trimmed(), c.Error);
        EXPECT_TRUE(run.Out.isEmpty());
    }

    const ToolRun missing = RunTool({"routes", dir.filePath("None.txt"), "A1", "B1"});
    EXPECT_EQ(missing.ExitCode, 1);
    // A file that cannot be read is reported with its name first, followed by the reason.
    EXPECT_TRUE(missing.Err.startsWith("None.txt: ")) << missing.Err.toStdString();

    // With only two arguments after the command, the tool reports usage even though the file is
    // also missing.
    const ToolRun usage = RunTool({"routes", dir.filePath("None.txt"), "A1"});
    EXPECT_EQ(usage.ExitCode, 2);
    EXPECT_TRUE(usage.Err.contains("usage")) << usage.Err.toStdString();
}
