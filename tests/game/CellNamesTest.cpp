/*
 * Tests CellNaming, which turns board coordinates into cell names and back, for both orientations,
 * both first-cell settings and several number offsets. The cases cover round trips, a table of
 * known names, a trailing star, an empty name, and the size limit on the lettered dimension. That
 * last test builds each board with tessellon's HexGeometry and names every on-board cell along
 * with its six neighbours.
 */
#include "game/CellNames.h"
#include "game/RuntimeError.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tessellon/HexGeometry.h>

TEST(CellNames, RoundTripOverWholeBoardsForEveryLayout)
{
    for (int orientation : {0, 1})
        for (int firstCell : {0, 1})
            for (int offset : {0, 5, 13}) {
                // The three fields are orientation, first cell and number offset, in the order the
                // known-name table below also uses.
                const CellNaming naming{orientation, firstCell, offset};
                for (int x = 1; x <= 12; ++x)
                    for (int y = 1; y <= 30; ++y) {
                        const QString name = naming.CellName(x, y);
                        // CellCoords answers with "x,y", so every name must lead back to exactly
                        // the coordinates it came from.
                        EXPECT_EQ(naming.CellCoords(name),
                                  QString::number(x) + ',' + QString::number(y))
                            << orientation << firstCell << offset << " " << name.toStdString();
                    }
            }
}

TEST(CellNames, KnownNames)
{
    const struct {
        CellNaming naming;
        int x, y;
        const char* name;
    } cases[] = {
        // Left-right, top first: letter = 2x + (y And 1) - 2, number = Int((y - 2x) / 2) + offset.
        {{0, 0, 0}, 1, 1, "B-1"},
        {{0, 0, 0}, 1, 2, "A0"},
        {{0, 0, 13}, 4, 20, "G19"},
        {{0, 1, 13}, 4, 20, "H19"},
        // Up-down swaps the roles of x and y.
        {{1, 0, 13}, 20, 4, "G19"},
        {{1, 1, 0}, 2, 1, "B0"},
    };
    // Worked through the formula above for {0, 0, 13} at x 4, y 20: the letter is 2·4 + 0 − 2 = 6,
    // which is G counting A as 0, and the number is Int((20 − 8) / 2) + 13 = 19, so the name is
    // G19. With first cell 1 the same cell is one letter later, H19.
    for (const auto& c : cases) {
        EXPECT_EQ(c.naming.CellName(c.x, c.y), c.name);
        // The string overload takes "x,y" and must agree with the two-integer form.
        EXPECT_EQ(c.naming.CellName(QString("%1,%2").arg(c.x).arg(c.y)), c.name);
    }
}

TEST(CellNames, CoordsIgnoreATrailingStarAndRejectAnEmptyName)
{
    const CellNaming naming{0, 0, 13};
    // The star after G19 is ignored, so the name reads as x 4, y 20.
    EXPECT_EQ(naming.CellCoords("G19*"), "4,20");
    try {
        naming.CellCoords("");
        FAIL();
    } catch (const RuntimeError& e) {
        // An empty name raises RuntimeError number 5 instead of returning coordinates.
        EXPECT_EQ(e.Number(), 5);
    }
}

// On the widest board that may be loaded, every cell and every cell one step beyond its edges
// (where a neighbour scan looks) has a name of one-byte characters that leads back to it; one
// column wider and the far neighbours need a character of two bytes.
TEST(CellNames, TheWidestBoardNamesItsCellsAndTheirNeighboursInOneByte)
{
    // The last test below shows this limit is 190 cells along the lettered dimension.
    const int widest = CellNaming::MaxLetterWidth;
    for (int orientation : {0, 1})
        for (int firstCell : {0, 1}) {
            const CellNaming naming{orientation, firstCell, 7};
            // Lays out a board that is letters cells along the lettered dimension and 4 along the
            // other, names every cell and neighbour on it, and returns the highest leading
            // character it met.
            auto highestLetter = [&](int letters) {
                tessellon::HexGeometry geo;
                geo.SetOrientation(orientation);
                geo.SetFirstCell(firstCell);
                geo.SetBoardWidth(int16_t(orientation ? 4 : letters));
                geo.SetBoardHeight(int16_t(orientation ? letters : 4));
                // The sentinels start at the extremes, so the first name sets both bounds.
                char16_t lowest = 0xFFFF, highest = 0;
                for (int16_t x = 1; x <= geo.BoardWidth(); ++x)
                    for (int16_t y = 1; y <= geo.BoardHeight(); ++y) {
                        if (!geo.OnBoard(x, y))
                            continue;
                        // d of -1 stands for the cell itself, and 0 to 5 step from geo.Base() to
                        // each of the six neighbours, which may lie off the board.
                        for (int d = -1; d < 6; ++d) {
                            int16_t nx = x, ny = y;
                            if (d >= 0)
                                geo.MoveCoord(nx, ny, geo.Base() + d);
                            const QString name = naming.CellName(nx, ny);
                            // Only the leading character is tracked, since that is the one whose
                            // range grows with the board.
                            lowest = std::min(lowest, name[0].unicode());
                            highest = std::max(highest, name[0].unicode());
                            EXPECT_EQ(naming.CellCoords(name), QString("%1,%2").arg(nx).arg(ny));
                        }
                    }
                // Names beyond the low edge must still start at LowestLetter, whatever the layout.
                EXPECT_EQ(lowest, CellNaming::LowestLetter);
                return highest;
            };
            // At MaxLetterWidth the highest leading character is exactly HighestLetter. One more
            // column pushes it past that, which the comment above the test ties to a two-byte
            // character.
            EXPECT_EQ(highestLetter(widest), CellNaming::HighestLetter) << orientation << firstCell;
            EXPECT_GT(highestLetter(widest + 1), CellNaming::HighestLetter) << orientation << firstCell;
        }
}

TEST(CellNames, OnlyTheLetterDimensionLimitsTheBoardSize)
{
    const int widest = CellNaming::MaxLetterWidth;
    // Arguments are orientation, width and height, and an empty string means the board fits. A
    // thousand cells along the numbered dimension passes, while 191 along the lettered one is
    // rejected with a message.
    EXPECT_EQ(CellNaming::SizeProblem(0, widest, 1000), "");
    EXPECT_EQ(CellNaming::SizeProblem(1, 1000, widest), "");
    EXPECT_EQ(CellNaming::SizeProblem(0, widest + 1, 3),
              "the board is 191 cells wide; its cell names fit one byte per character only up to 190 cells wide");
    EXPECT_EQ(CellNaming::SizeProblem(1, 3, widest + 1),
              "the board is 191 cells high; its cell names fit one byte per character only up to 190 cells high");
}
