// Stored properties: defaults are not written, values come back, order is fixed.
#include <tessellon/Tessellon.h>

#include <QBuffer>
#include <gtest/gtest.h>

using namespace tessellon;

// Every value of a new control equals its default, and defaults are not written, so the bag stays
// empty.
TEST(TessellonProperties, DefaultControlWritesNothing)
{
    Tessellon t;
    PropertyBag bag;
    t.WriteProperties(bag);
    EXPECT_EQ(bag.Count(), 0);
}

// Only the three changed values are written, in the fixed writing order, with BoardHeight before
// BoardWidth even though it was set after.
TEST(TessellonProperties, RoundTripWithDefaultsAbsent)
{
    Tessellon t;
    t.SetBoardWidth(3);
    t.SetBoardHeight(3);
    t.SetCellWidth(558);
    PropertyBag bag;
    t.WriteProperties(bag);
    EXPECT_EQ(bag.Names(), (QStringList{"BoardHeight", "BoardWidth", "CellWidth"}));

    // Through a stream, as a host would keep it.
    QByteArray bytes;
    {
        // The scope ends the writing stream before a reading stream is opened on the same bytes.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << bag;
    }
    PropertyBag back;
    QDataStream in(bytes);
    in >> back;

    Tessellon u;
    u.ReadProperties(back);
    EXPECT_EQ(u.BoardWidth(), 3);
    EXPECT_EQ(u.BoardHeight(), 3);
    EXPECT_FLOAT_EQ(u.CellWidth(), 558.0f);
    // An equal widget size shows that reading the properties rebuilds the layout and not just the
    // stored values.
    EXPECT_EQ(u.size(), t.size());
}

// Every property moved off its default is written once, in a fixed order that is not the order of
// the setters. Each one reads back unchanged, and CellHeight is derived from it: 450 / 6 * 7 =
// 525.
TEST(TessellonProperties, EveryKeyInWritingOrder)
{
    Tessellon t;
    QImage pic(4, 4, QImage::Format_RGB32);
    pic.fill(Qt::green);
    t.SetPicture(pic);
    t.SetForeColor(RGB(1, 1, 1));
    t.SetBackColor(RGB(2, 2, 2));
    t.SetBorderColor(RGB(3, 3, 3));
    t.SetBorderStyle(tsNone);
    t.SetOrientation(tsUpDown);
    t.SetFirstCell(tsTop);
    t.SetStretchCellPics(false);
    t.SetBoardHeight(7);
    t.SetBoardWidth(9);
    t.SetCellWidth(450);
    t.SetMousePointer(2);
    t.SetMouseIcon(pic);
    PropertyBag bag;
    t.WriteProperties(bag);
    EXPECT_EQ(bag.Names(), (QStringList{"Picture", "ForeColor", "BackColor", "BorderColor", "BorderStyle",
                                        "Orientation", "FirstCell", "StretchCellPics", "BoardHeight",
                                        "BoardWidth", "CellWidth", "MousePointer", "MouseIcon"}));

    Tessellon u;
    u.ReadProperties(bag);
    EXPECT_EQ(u.Picture(), pic);
    EXPECT_EQ(u.ForeColor(), RGB(1, 1, 1));
    EXPECT_EQ(u.BackColor(), RGB(2, 2, 2));
    EXPECT_EQ(u.BorderColor(), RGB(3, 3, 3));
    EXPECT_EQ(u.BorderStyle(), tsNone);
    EXPECT_EQ(u.Orientation(), tsUpDown);
    EXPECT_EQ(u.FirstCell(), tsTop);
    EXPECT_FALSE(u.StretchCellPics());
    EXPECT_EQ(u.BoardHeight(), 7);
    EXPECT_EQ(u.BoardWidth(), 9);
    EXPECT_FLOAT_EQ(u.CellWidth(), 450.0f);
    EXPECT_NEAR(u.CellHeight(), 450.0f / 6 * 7, 1e-3);
    EXPECT_EQ(u.MousePointer(), 2);
    EXPECT_EQ(u.MouseIcon(), pic);
    EXPECT_EQ(u.size(), t.size());
    // Cell visibility is not among the stored properties, so cell (1,1) is visible after reading.
    EXPECT_TRUE(u.CellVisible(1, 1));
}

// A stored value out of range raises RuntimeError 380 when read. A refused BoardWidth of 1 leaves
// the width at its default of 5.
TEST(TessellonProperties, BadStoredValueIsAnError)
{
    PropertyBag bag;
    // The third argument is the default, and 42 differs from it, so the value is written to the
    // bag.
    bag.WriteProperty("MousePointer", QVariant::fromValue<short>(42), QVariant::fromValue<short>(0));
    Tessellon t;
    try {
        t.ReadProperties(bag);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 380);
    }
    PropertyBag tiny;
    tiny.WriteProperty("BoardWidth", QVariant::fromValue<short>(1), QVariant::fromValue<short>(5));
    Tessellon u;
    EXPECT_THROW(u.ReadProperties(tiny), RuntimeError);
    EXPECT_EQ(u.BoardWidth(), 5);
}
