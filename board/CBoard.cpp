#include "board/CBoard.h"

#include "game/CellNames.h"
#include "game/Numeric.h"
#include "game/RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cmath>

namespace {

// Raised inside the parser and turned into "<file>:<line>: <what>" at its edge.
struct LoadError {
    int line;
    QString what;
};

class MapReader {
public:
    // Latin-1 decoding and splitting on '\n'; a trailing '\r' is dropped per line, so CRLF files
    // read the same.
    explicit MapReader(const QByteArray& data) : lines_(QString::fromLatin1(data).split(u'\n')) {}

    // The next line that is not blank and does not start with ";" (untrimmed), or false at the
    // end of the data.
    bool NextDataLine(QString* line)
    {
        while (next_ < lines_.size()) {
            QString text = lines_[next_++];
            if (text.endsWith(u'\r'))
                text.chop(1);
            if (text.trimmed().isEmpty() || text.startsWith(u';'))
                continue;
            *line = text;
            // Taken after the increment, so line numbers are 1-based.
            lineNumber_ = int(next_);
            return true;
        }
        return false;
    }

    int LineNumber() const { return lineNumber_; }

private:
    QStringList lines_;
    qsizetype next_ = 0;
    int lineNumber_ = 0;
};

// Hands out one field per Take from the front of rest_, a view into the caller's line.
class Fields {
public:
    // line is kept by the caller while the fields are taken.
    Fields(const QString& line, int lineNumber) : rest_(line), line_(lineNumber) {}

    QStringView Take(const char* name)
    {
        // After the last field has been taken, any further request means the line is too short.
        if (done_)
            throw LoadError{line_, QStringLiteral("the %1 field is missing").arg(QLatin1String(name))};
        QStringView field;
        const qsizetype comma = rest_.indexOf(u',');
        if (comma < 0) {
            field = rest_;
            done_ = true;
        } else {
            field = rest_.left(comma);
            rest_ = rest_.mid(comma + 1);
        }
        // The first and last characters are dropped: "\"abc\"" gives abc. Trimming follows, so
        // spaces inside the quotes go too.
        if (field.startsWith(u'"'))
            field = field.mid(1, field.size() - 2);
        return field.trimmed();
    }

    double Number(const char* name)
    {
        const QStringView text = Take(name);
        bool ok = false;
        const double value = ToNumber(text, &ok);
        if (!ok || !std::isfinite(value))
            throw LoadError{line_, QStringLiteral("the %1 field must be a number, not \"%2\"")
                                       .arg(QLatin1String(name), text.left(40).toString())};
        return value;
    }

    int16_t Int16(const char* name)
    {
        const double value = Number(name);
        try {
            // Values that do not fit int16 raise RuntimeError, which is re-raised with this line's
            // number.
            return num::CInt(value);
        } catch (const RuntimeError&) {
            throw LoadError{line_, QStringLiteral("the %1 field is out of range").arg(QLatin1String(name))};
        }
    }

    int16_t Int16InRange(const char* name, int lo, int hi)
    {
        const int16_t value = Int16(name);
        // For example a Border of 2 gives "the Border field must be 0 to 1".
        if (value < lo || value > hi)
            throw LoadError{line_, QStringLiteral("the %1 field must be %2 to %3")
                                       .arg(QLatin1String(name))
                                       .arg(lo)
                                       .arg(hi)};
        return value;
    }

    // -1/0, any number (non-zero is true) or True/False.
    bool Boolean(const char* name)
    {
        const QStringView text = Take(name);
        if (text.compare(u"true", Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(u"false", Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        const double value = ToNumber(text, &ok);
        if (!ok)
            throw LoadError{line_, QStringLiteral("the %1 field must be -1 or 0, not \"%2\"")
                                       .arg(QLatin1String(name), text.left(40).toString())};
        // Any non-zero number counts as true, so 0.5 and -1 both do.
        return value != 0.0;
    }

    quint32 Bits(const char* name, int width)
    {
        const QStringView text = Take(name);
        quint32 value = 0;
        // The length must match exactly: "101" is refused for a 6-digit field. Digits are read
        // most significant first, so "000101" gives 5.
        bool ok = text.size() == width;
        for (int i = 0; ok && i < width; ++i) {
            const QChar c = text[i];
            if (c != u'0' && c != u'1')
                ok = false;
            else
                value = value * 2 + (c == u'1' ? 1 : 0);
        }
        if (!ok)
            throw LoadError{line_, QStringLiteral("the %1 field must be %2 digits 0 or 1")
                                       .arg(QLatin1String(name))
                                       .arg(width)};
        return value;
    }

private:
    // Almost every field is a small whole number, read here directly; anything else the way
    // QString reads a double.
    static double ToNumber(QStringView text, bool* ok)
    {
        const qsizetype sign = text.startsWith(u'-') ? 1 : 0;
        const qsizetype digits = text.size() - sign;
        if (digits >= 1 && digits <= 9) {
            int value = 0;
            qsizetype i = sign;
            for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
                value = value * 10 + (text[i].unicode() - u'0');
            if (i == text.size()) {
                *ok = true;
                return sign ? -double(value) : double(value);
            }
        }
        return text.toDouble(ok);
    }

    QStringView rest_;
    int line_;
    bool done_ = false;
};

// The order of the six side fields on a cell line; index d holds PassTerrain direction d + 1.
const char* const kSideNames[6] = {"NorthEast", "East", "SouthEast", "SouthWest", "West", "NorthWest"};

} // namespace

// Coordinates run 0..width and 0..height inclusive, stored row by row with a stride of width_ + 1:
// on a 40-wide board, (3, 2) is 2 * 41 + 3 = 85.
int CBoard::Index(int x, int y) const
{
    if (x < 0 || y < 0 || x > width_ || y > height_ || cells_.empty())
        throw RuntimeError::SubscriptOutOfRange();
    return y * (width_ + 1) + x;
}

bool CBoard::Load(const QString& path, QString* error)
{
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: cannot open the file (%2)").arg(name, file.errorString());
        return false;
    }
    return LoadText(file.readAll(), name, error);
}

bool CBoard::LoadText(const QByteArray& data, const QString& sourceName, QString* error)
{
    MapReader reader(data);
    // Parsing fills a local board that replaces *this only on success, so a failed load leaves the
    // current board untouched.
    CBoard board;
    try {
        QString line;
        if (!reader.NextDataLine(&line))
            throw LoadError{0, QStringLiteral("the board size line is missing")};
        const int sizeLine = reader.LineNumber();
        {
            Fields f(line, sizeLine);
            // Width and height are checked before Reset allocates (width + 1) * (height + 1)
            // cells.
            const int w = f.Int16InRange("width", 1, MaxBoardSize);
            const int h = f.Int16InRange("height", 1, MaxBoardSize);
            board.Reset(w, h);
        }
        if (!reader.NextDataLine(&line))
            throw LoadError{0, QStringLiteral("the board settings line is missing")};
        {
            Fields f(line, reader.LineNumber());
            const int border = f.Int16InRange("Border", 0, 1);
            const int orientation = f.Int16InRange("Orientation", 0, 1);
            const int firstCell = f.Int16InRange("FirstCell", 0, 1);
            const int offset = f.Int16("Coord Offset");
            const double imageWidth = f.Number("Image Width");
            if (imageWidth <= 0 || imageWidth > MaxImageWidthPixels)
                throw LoadError{reader.LineNumber(),
                                QStringLiteral("the Image Width field must be above 0 and at most %1")
                                    .arg(qint64(MaxImageWidthPixels))};
            board.SetSettings(border, orientation, firstCell, offset, imageWidth);
        }
        // Names that a saved game could not hold back are refused with the map.
        if (const QString problem = CellNaming::SizeProblem(board.orientation_, board.width_, board.height_);
            !problem.isEmpty())
            throw LoadError{sizeLine, problem};
        // Counts the cell lines read with Valid true.
        int valid = 0;
        while (reader.NextDataLine(&line)) {
            Fields f(line, reader.LineNumber());
            const int x = f.Int16("x");
            const int y = f.Int16("y");
            // Cells beyond the board are skipped without reading their other fields, while
            // negative coordinates refuse the whole map.
            if (x > board.width_ || y > board.height_)
                continue;
            if (x < 0 || y < 0)
                throw LoadError{reader.LineNumber(), QStringLiteral("the cell coordinates must not be negative")};
            Cell cell;
            cell.Valid = f.Boolean("Valid");
            cell.Visible = f.Boolean("Visible");
            cell.Terrain = uint8_t(f.Bits("Terrain", 6));
            cell.Minerals = int32_t(f.Bits("Mineral", 20));
            cell.Energy = uint8_t(f.Bits("Energy", 8));
            for (int d = 0; d < 6; ++d) {
                const int16_t side = f.Int16(kSideNames[d]);
                if (side == 32767)
                    throw LoadError{reader.LineNumber(), QStringLiteral("the %1 field is out of range")
                                                             .arg(QLatin1String(kSideNames[d]))};
                cell.Sides[d] = side;
            }
            board.SetCell(x, y, cell);
            // Every accepted cell line is counted, a repeated coordinate included; a later line
            // for the same cell overwrites the earlier one.
            ++board.cellLines_;
            if (cell.Valid)
                ++valid;
        }
        // Replaces the running count SetCell kept with the number of Valid lines read.
        board.possibleCities_ = num::ToInt16(valid);
    } catch (const LoadError& e) {
        if (error)
            *error = e.line > 0 ? QStringLiteral("%1:%2: %3").arg(sourceName).arg(e.line).arg(e.what)
                                : QStringLiteral("%1: %2").arg(sourceName, e.what);
        return false;
    } catch (const RuntimeError& e) {
        if (error)
            *error = QStringLiteral("%1:%2: %3").arg(sourceName).arg(reader.LineNumber()).arg(e.Text());
        return false;
    }
    *this = std::move(board);
    return true;
}

uint8_t CBoard::Terrain(int x, int y) const { return cells_[Index(x, y)].Terrain; }

int16_t CBoard::PassTerrain(int x, int y, int dir) const
{
    // Directions are 1..6, stored at Sides[dir - 1].
    if (dir < 1 || dir > 6)
        throw RuntimeError::SubscriptOutOfRange();
    return cells_[Index(x, y)].Sides[dir - 1];
}

bool CBoard::CityValid(int x, int y) const { return cells_[Index(x, y)].Valid; }
bool CBoard::CellVisible(int x, int y) const { return cells_[Index(x, y)].Visible; }
int32_t CBoard::Minerals(int x, int y) const { return cells_[Index(x, y)].Minerals; }
uint8_t CBoard::Energy(int x, int y) const { return cells_[Index(x, y)].Energy; }

namespace {
// Each kind is a 2-bit count at bit 2 * kind, lowered by one and held at 0. With packed 12 (binary
// 1100) and kind 1, the shift is 2, the count 3 becomes 2, and the result is 8.
template <typename T>
T Deplete(T packed, int kind)
{
    const int shift = 2 * kind;
    const quint32 mask = 3u << shift;
    int amount = int((quint32(packed) & mask) >> shift) - 1;
    if (amount < 0)
        amount = 0;
    return T((quint32(packed) & ~mask) | (quint32(amount) << shift));
}
} // namespace

void CBoard::DepleteMine(int x, int y, int mineral)
{
    // Ten minerals take two bits each of the 20-bit Mineral field; the 8-bit Energy field holds
    // four sources.
    if (mineral < 0 || mineral > 9)
        throw RuntimeError::SubscriptOutOfRange();
    Cell& cell = cells_[Index(x, y)];
    cell.Minerals = Deplete(cell.Minerals, mineral);
}

void CBoard::DepleteEnergy(int x, int y, int source)
{
    if (source < 0 || source > 3)
        throw RuntimeError::SubscriptOutOfRange();
    Cell& cell = cells_[Index(x, y)];
    cell.Energy = Deplete(cell.Energy, source);
}

void CBoard::Reset(int width, int height)
{
    // Width or height 0 is allowed here, though a loaded map needs at least 1.
    if (width < 0 || height < 0 || width > MaxBoardSize || height > MaxBoardSize)
        throw RuntimeError::InvalidArgument();
    width_ = int16_t(width);
    height_ = int16_t(height);
    possibleCities_ = 0;
    cellLines_ = 0;
    // Row and column 0 are included, so a 40 x 40 board holds 41 * 41 = 1681 cells. The size_t
    // product avoids int overflow.
    cells_.assign(size_t(width + 1) * size_t(height + 1), Cell{});
}

void CBoard::SetSettings(int border, int orientation, int firstCell, int coordOffset,
                         double imageWidthPixels)
{
    border_ = num::ToInt16(border);
    orientation_ = num::ToInt16(orientation);
    firstCell_ = num::ToInt16(firstCell);
    coordOffset_ = num::ToInt16(coordOffset);
    imageWidthPixels_ = imageWidthPixels;
}

CBoard::Cell CBoard::CellAt(int x, int y) const { return cells_[Index(x, y)]; }

void CBoard::SetCell(int x, int y, const Cell& cell)
{
    Cell& target = cells_[Index(x, y)];
    // The count changes only when validity flips; rewriting a cell with the same Valid leaves it
    // as it is.
    if (target.Valid != cell.Valid)
        possibleCities_ = int16_t(possibleCities_ + (cell.Valid ? 1 : -1));
    target = cell;
}
