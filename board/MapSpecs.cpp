/*
 * Reads the text of the generated-map settings into a MapSpecText, and maps a terrain type's class
 * code and name to a board bit. ParseMapSpecs drops comments and blank lines. It reads the first
 * remaining line as the size, the second as the settings and every later one as a terrain type.
 * Number checks each value and throws LineError, which the parser catches in one place to build
 * the "source:line: message" text. The result is built in a local copy and is written to *out only
 * after the whole text has been read.
 */
#include "board/MapSpecs.h"

#include "board/CBoard.h"

#include <QStringList>
#include <limits>

namespace {

// Carries the line number and the message from Number up to the single catch in ParseMapSpecs.
struct LineError {
    int Line;
    QString Text;
};

// Checks low <= value <= high before narrowing to T, so the cast never wraps: "40000" with high
// 32767 fails instead of becoming a negative int16_t.
template <typename T>
T Number(const QString& text, int line, const char* what, long long low, long long high)
{
    bool ok = false;
    const long long v = text.toLongLong(&ok);
    if (!ok || v < low || v > high)
        throw LineError{line, QStringLiteral("%1 must be a whole number from %2 to %3")
                                  .arg(QLatin1String(what))
                                  .arg(low)
                                  .arg(high)};
    return T(v);
}

} // namespace

bool ParseMapSpecs(const QByteArray& data, const QString& sourceName, MapSpecText* out,
                   QString* error)
{
    MapSpecText spec;
    const QList<QByteArray> lines = data.split('\n');
    int counted = 0;
    try {
        for (int i = 0; i < lines.size(); ++i) {
            // Latin-1 decoding turns each byte into exactly one character, so no byte makes the
            // read fail.
            QString line = QString::fromLatin1(lines[i]);
            const qsizetype semi = line.indexOf(u';');
            if (semi >= 0)
                line.truncate(semi);
            line = line.trimmed();
            if (line.isEmpty())
                continue;
            ++counted;
            QStringList values = line.split(u',');
            for (QString& v : values)
                v = v.trimmed();
            // n counts every line, including the skipped ones, so messages point at the real line
            // while counted decides the line's role.
            const int n = i + 1;
            constexpr int maxSize = CBoard::MaxBoardSize;
            if (counted == 1) {
                // values[0] always exists, because splitting a non-empty line gives at least one
                // item.
                spec.Width = Number<int16_t>(values[0], n, "the width", 2, maxSize);
                // Every further value goes to the height, the last one winning.
                if (values.size() < 2)
                    throw LineError{n, QStringLiteral("the height is missing")};
                for (int v = 1; v < values.size(); ++v)
                    spec.Height = Number<int16_t>(values[v], n, "the height", 2, maxSize);
            } else if (counted == 2) {
                if (values.size() < 4)
                    throw LineError{n, QStringLiteral("border, orientation, first cell and image width are needed")};
                spec.Border = Number<int16_t>(values[0], n, "the border style", 0, 1);
                spec.Orientation = Number<int16_t>(values[1], n, "the orientation", 0, 1);
                spec.FirstCell = Number<int16_t>(values[2], n, "the first cell", 0, 1);
                spec.ImageWidth = Number<int32_t>(values[3], n, "the image width", 1,
                                                  qint64(CBoard::MaxImageWidthPixels));
            } else {
                TerrainTypeSpec type;
                // Class codes take the whole int16_t range; what a code means is left to
                // TerrainKindOfType.
                type.Code = Number<int16_t>(values[0], n, "the class code",
                                            std::numeric_limits<int16_t>::min(),
                                            std::numeric_limits<int16_t>::max());
                // value() gives an empty string for a missing field, so a line holding only a code
                // still adds a type.
                type.Name = values.value(1);
                type.Description = values.value(2);
                spec.Types.append(type);
            }
        }
        // Fewer than two counted lines means the size or the settings never appeared; the message
        // names the count of split pieces as its line.
        if (counted < 2)
            throw LineError{int(lines.size()), QStringLiteral("the size and settings lines are missing")};
    } catch (const LineError& e) {
        if (error)
            *error = QStringLiteral("%1:%2: %3").arg(sourceName).arg(e.Line).arg(e.Text);
        return false;
    }
    *out = spec;
    return true;
}

int TerrainKindOfType(int16_t code, const QString& name)
{
    // Upper-casing makes the name tests ignore case, so "Rolling hills" with code 0 gives 5.
    const QString upper = name.toUpper();
    switch (code) {
    case 0:
        return upper.contains(QLatin1String("HILL")) || upper.contains(QLatin1String("MOUNT")) ? 5 : 1;
    case 1:
        return upper.contains(QLatin1String("FARM")) || upper.contains(QLatin1String("FLAT")) ? 2 : 4;
    case 2:
        return 3;
    case 3:
    case 4:
        return -1;
    default:
        return 0;
    }
}
