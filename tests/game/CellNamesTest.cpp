#include "game/CellNames.h"
#include "game/RuntimeError.h"

#include <gtest/gtest.h>

TEST(CellNames, RoundTripOverWholeBoardsForEveryLayout)
{
    for (int orientation : {0, 1})
        for (int firstCell : {0, 1})
            for (int offset : {0, 5, 13}) {
                const CellNaming naming{orientation, firstCell, offset};
                for (int x = 1; x <= 12; ++x)
                    for (int y = 1; y <= 30; ++y) {
                        const QString name = naming.CellName(x, y);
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
    for (const auto& c : cases) {
        EXPECT_EQ(c.naming.CellName(c.x, c.y), c.name);
        EXPECT_EQ(c.naming.CellName(QString("%1,%2").arg(c.x).arg(c.y)), c.name);
    }
}

TEST(CellNames, CoordsIgnoreATrailingStarAndRejectAnEmptyName)
{
    const CellNaming naming{0, 0, 13};
    EXPECT_EQ(naming.CellCoords("G19*"), "4,20");
    try {
        naming.CellCoords("");
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 5);
    }
}
