// New-instance defaults and the stored properties a host keeps for the control.
#include <tessellon/Tessellon.h>

namespace tessellon {

namespace {
// An empty image is the default for picture properties on both read and write.
const QVariant kNoPicture = QVariant::fromValue(QImage());
QVariant I16(int16_t v) { return QVariant::fromValue<short>(v); }
QVariant I32(int32_t v) { return QVariant::fromValue<qint32>(v); }
// Runs a setter and swallows RuntimeError; other exceptions still propagate.
template <class F>
void Quietly(F f)
{
    try {
        f();
    } catch (const RuntimeError&) {
        // A form editor offers any number; the control keeps its value.
    }
}

// Values outside int16 are ignored, so the int16_t cast never wraps them.
bool Fits16(int v) { return v >= INT16_MIN && v <= INT16_MAX; }
} // namespace

void Tessellon::PropertyBoardWidth(int v)
{
    if (Fits16(v))
        Quietly([&] { SetBoardWidth(int16_t(v)); });
}

void Tessellon::PropertyBoardHeight(int v)
{
    if (Fits16(v))
        Quietly([&] { SetBoardHeight(int16_t(v)); });
}

void Tessellon::PropertyOrientation(int v)
{
    Quietly([&] { SetOrientation(v); });
}

void Tessellon::PropertyCellWidth(float v)
{
    Quietly([&] { SetCellWidth(v); });
}

void Tessellon::PropertyMousePointer(int v)
{
    if (Fits16(v))
        Quietly([&] { SetMousePointer(int16_t(v)); });
}

void Tessellon::InitProperties()
{
    // Border style, first cell, orientation and cell width are set before SetBoardWidth, which
    // sizes the control from the geometry.
    canvas_.StoreBorderStyle(tsFixedSingle);
    canvas_.SetFirstCell(tsLeft);
    canvas_.SetOrientation(tsLeftRight);
    canvas_.StoreCellWidth(600.0f);
    SetBoardWidth(5);
    canvas_.SetFirstCell(tsLeft);   // every cell visible at the next redraw
    SetBoardHeight(5);
    canvas_.StoreStretchCellPics(true);
}

void Tessellon::ReadProperties(const PropertyBag& bag)
{
    // The background is prepared from the picture before the colours and layout are read.
    canvas_.StorePicture(bag.ReadProperty("Picture", kNoPicture).value<QImage>());
    canvas_.PrepareBackground();
    canvas_.SetForeColor(bag.ReadProperty("ForeColor", I32(ButtonTextColor)).toInt());
    canvas_.StoreBackColor(bag.ReadProperty("BackColor", I32(ButtonFaceColor)).toInt());
    canvas_.StoreBorderColor(bag.ReadProperty("BorderColor", I32(0)).toInt());
    canvas_.StoreBorderStyle(bag.ReadProperty("BorderStyle", I32(tsFixedSingle)).toInt());
    canvas_.SetOrientation(bag.ReadProperty("Orientation", I32(tsLeftRight)).toInt());
    canvas_.SetFirstCell(bag.ReadProperty("FirstCell", I32(tsLeft)).toInt());
    canvas_.StoreStretchCellPics(bag.ReadProperty("StretchCellPics", true).toBool());
    canvas_.StoreCellWidth(bag.ReadProperty("CellWidth", 600.0f).toFloat());
    // Unlike the Property setters, these calls are not wrapped in Quietly, so a stored board size
    // of 1 or less, or a pointer value outside the accepted set, throws error 380 out of
    // ReadProperties.
    SetBoardWidth(int16_t(bag.ReadProperty("BoardWidth", I16(5)).toInt()));
    canvas_.SetFirstCell(FirstCell());   // every cell visible at the next redraw
    SetBoardHeight(int16_t(bag.ReadProperty("BoardHeight", I16(5)).toInt()));
    SetMousePointer(int16_t(bag.ReadProperty("MousePointer", I16(0)).toInt()));
    SetMouseIcon(bag.ReadProperty("MouseIcon", kNoPicture).value<QImage>());
}

void Tessellon::WriteProperties(PropertyBag& bag) const
{
    // Each property is written with the same default that ReadProperties uses for it.
    bag.WriteProperty("Picture", QVariant::fromValue(Picture()), kNoPicture);
    bag.WriteProperty("ForeColor", I32(ForeColor()), I32(ButtonTextColor));
    bag.WriteProperty("BackColor", I32(BackColor()), I32(ButtonFaceColor));
    bag.WriteProperty("BorderColor", I32(BorderColor()), I32(0));
    bag.WriteProperty("BorderStyle", I32(BorderStyle()), I32(tsFixedSingle));
    bag.WriteProperty("Orientation", I32(Orientation()), I32(tsLeftRight));
    bag.WriteProperty("FirstCell", I32(FirstCell()), I32(tsLeft));
    bag.WriteProperty("StretchCellPics", StretchCellPics(), true);
    bag.WriteProperty("BoardHeight", I16(BoardHeight()), I16(5));
    bag.WriteProperty("BoardWidth", I16(BoardWidth()), I16(5));
    bag.WriteProperty("CellWidth", CellWidth(), 600.0f);
    bag.WriteProperty("MousePointer", I16(MousePointer()), I16(0));
    bag.WriteProperty("MouseIcon", QVariant::fromValue(MouseIcon()), kNoPicture);
}

} // namespace tessellon
