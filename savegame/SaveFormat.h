#pragma once

// The saved-game file layout: fixed header positions (counted from 1, as the format stores its
// own map position), field widths, the seat and city markers, and the checks the reader applies
// to texts.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace saveformat {

// Header positions (counted from 1).
inline constexpr int PosGameNumber = 1;
inline constexpr int PosFlags = 32;
inline constexpr int PosLoadCount = 36;
inline constexpr int PosMapName = 61;
inline constexpr int PosMapPosition = 83;
inline constexpr int PosSaveCount = 87;
inline constexpr int HeaderSize = 242; // the sections start at position 243

inline constexpr int LocationWidth = 5;
inline constexpr int NameWidth = 15;
inline constexpr int MapNameWidth = 15;
inline constexpr int StatusTextWidth = 100;
inline constexpr int EventWidth = 115;
inline constexpr int MarkerWidth = 15;

inline constexpr int FlagMapNameAndThirteenSlots = 1;

// The header's two reserved words name the computer seats: the first holds this mark, the
// second one bit per seat (bit 0 seat 1). A game of people writes the words it loaded (zero
// when new), so its file is what it always was; a file without the mark seats only people.
inline constexpr int16_t ComputerSeatsMark = 0x5343; // "CS"
inline constexpr int16_t ComputerSeatBits = 0x3F;
inline constexpr int SlotsNew = 13;
inline constexpr int SlotsOld = 9;

// The map of files without a map name.
inline const QString OldFormatMap = QStringLiteral("USmap");
// A generated map is embedded under this name; loading it extracts it as "Saved".
inline const QString RandomMapName = QStringLiteral("Random");
inline const QString SavedMapName = QStringLiteral("Saved");

// The maps whose files travel inside the saved game.
inline bool IsEmbeddedMapName(const QString& name)
{
    return name == RandomMapName || name == SavedMapName;
}

// "***DNE***~" DEL "~***": an empty seat or a city that does not exist.
QByteArray EmptyMarker();
// "*d*q*cc*~" DEL "*D*E*": a city record follows.
QByteArray CityMarker();

// Texts are one byte per character (Latin-1), left-aligned and blank-padded or cut.
QByteArray FixedBytes(const QString& text, int width);

// Blanks and characters of code 0 removed from both ends, for display.
QString Trimmed(const QString& field);

// A cell name (blanks already trimmed): a letter (any the naming can give, from "@" to the last
// one-byte character), a whole number and an optional auction mark "*".
bool IsCellName(const QString& text);

// A location field holds nothing (blanks, or characters of code 0 when never set), "PICK1", or a
// cell name.
bool IsValidLocationField(const QString& field);

// A map name is a name only: not empty, no path separators, no "..", no control characters.
bool IsSafeMapName(const QString& name);

} // namespace saveformat
