#pragma once

// Everything a saved-game file holds, field by field. Texts keep the raw field contents (the
// reader gives them at full width, blank padding and unset characters of code 0 included; the
// writer pads or cuts them to their width), so a file read and written again is the same file.

#include "game/CPlayer.h"
#include "game/Vocabulary.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

struct SavedSlot {
    int16_t Harvests = 0;
    int16_t ResourceType = 0;
    bool operator==(const SavedSlot&) const = default;
};

struct SavedCity {
    int16_t EducationLevel = 0;
    int16_t Education = 0;
    int16_t Population = 0;
    int16_t WorkersUsed = 0;
    int16_t WorkersAllocated = 0;
    QString Location;
    // 13 slots, or 9 in a file of the older format.
    QList<SavedSlot> Slots;
    // Unit costs per resource in file order: the most recently added unit first.
    std::array<QList<int16_t>, vocab::ResourceCount> Stocks;
    bool operator==(const SavedCity&) const = default;
};

struct SavedPlayer {
    // The player's record exactly as the file gives it (name field, colour, money and tables).
    CPlayer Record;
    std::array<std::optional<SavedCity>, vocab::CitiesPerPlayer> Cities;
    bool operator==(const SavedPlayer&) const = default;
};

struct SavedDepletion {
    QString Location;
    int16_t MineType = -1;
    int16_t EnergyType = -1;
    bool operator==(const SavedDepletion&) const = default;
};

struct SavedLink {
    QString Loc1;
    QString Loc2;
    int16_t Player = 0;
    bool operator==(const SavedLink&) const = default;
};

struct SavedMap {
    QByteArray Data;    // the map data file
    QByteArray Picture; // the board picture
    bool operator==(const SavedMap&) const = default;
};

// The main window's own values: restored by the window after a load, not by the game state.
struct SavedWindow {
    int16_t PointerOverCell = 0;
    QString StatusText;
    int16_t ActionMode = -1; // checked Action menu entry 0..3, -1 none
    int16_t ZoomEntry = -1;  // checked zoom entry 2, 4, 8 or 99, -1 none
    int16_t HScroll = 0;
    int16_t VScroll = 0;
    bool operator==(const SavedWindow&) const = default;
};

struct SavedGame {
    // --- Header, in file order ---
    int16_t GameNumber = 0;
    int16_t Step = 0;
    int16_t StripMouseDown = 0;
    bool GameInProgress = false;
    QString AnchorLocation;
    QString LineStartLocation;
    int16_t ActingPlayer = 0;
    int16_t AllowedSides = 0;
    int16_t MarkedX = 0;
    // Bit 0: the map name is present and cities have 13 slots. The writer always writes 1.
    int16_t Flags = 1;
    int16_t LoadCount = 0;
    int16_t MarkedY = 0;
    bool ChoosingLineEnd = false;
    QString FirstLocation;
    QString ClickedLocation;
    QString BuilderLocation;
    // Trimmed. "Saved" is written as "Random"; "USmap" for a file of the older format.
    QString MapName;
    // Position (counted from 1) of the embedded map section as read; the writer computes it.
    int32_t EmbeddedMapPosition = 0;
    int16_t SaveCount = 0;
    bool TempLinePopped = false;
    std::array<int16_t, 2> Reserved{};
    int32_t GameType = 0;
    int16_t Banker = 0;
    int16_t President = 0;
    int16_t TurnPosition = 0;
    int32_t GovernmentFund = 0;
    std::array<int16_t, vocab::MaxPlayers> PlayerOrder{};
    QString BankLocation;
    QString CapitolLocation;
    int16_t Generation = 1;
    // The pointer-over-cell flag (95), status text (111), action mode, zoom entry and scroll
    // values (233..240).
    SavedWindow Window;

    // --- Sections ---
    std::array<std::optional<SavedPlayer>, vocab::MaxPlayers> Players;
    QStringList EventLog;
    QList<SavedDepletion> DepletionLog;
    QList<SavedLink> Links;
    std::optional<SavedMap> EmbeddedMap;

    bool operator==(const SavedGame&) const = default;
};
