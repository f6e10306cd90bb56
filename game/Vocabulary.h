#pragma once

// The words of the game: resources, terrain, minerals, energy sources, skill levels, game types,
// player colours, steps, action modes, status texts and tutorial card titles.

#include <QColor>
#include <QString>
#include <array>

namespace vocab {

inline constexpr int ResourceCount = 5;   // Food, Fiber, Wood, Metal, Energy (0..4)
inline constexpr int WorkerKindCount = 7; // the resources, then 5 transportation and 6 education
inline constexpr int TransportationKind = 5;
inline constexpr int EducationKind = 6;
inline constexpr int MaxPlayers = 6;
inline constexpr int CitiesPerPlayer = 3;
inline constexpr int Generations = 3;
inline constexpr int CitySlots = 13;     // production slots 0..12
inline constexpr int PlayerNameWidth = 15;
inline constexpr int LocationWidth = 5;
inline constexpr int EventWidth = 115;

enum Resource { Food = 0, Fiber = 1, Wood = 2, Metal = 3, Energy = 4 };

struct ResourceInfo {
    const char* Name;
    QRgb LabelBackground;
    QRgb LabelText;
};
extern const std::array<ResourceInfo, ResourceCount> Resources;

// Terrain bits of a cell (CBoard::Terrain) and the resource each gives a slot of; -1 is a slot
// without a resource.
enum TerrainBit { Ocean = 0, Desert = 1, Farmland = 2, Forest = 3, Prairie = 4, Mountains = 5 };
struct TerrainInfo {
    const char* Name;
    int SlotResource;
};
extern const std::array<TerrainInfo, 6> Terrains;

struct DepositInfo {
    const char* Symbol; // shown on screen ("" for Water Power, which shows a picture)
    const char* Name;
};
extern const std::array<DepositInfo, 10> Minerals;      // Zn, W, U, Pb, P, Hg, Fe, Cu, Au, Al
extern const std::array<DepositInfo, 4> EnergySources; // Water Power, Petroleum, Gas, Coal

// Skill levels: a lower value is the higher skill.
enum Skill { Privileged = 0, Pioneer = 1, Primitive = 2 };
struct SkillInfo {
    const char* Name;
    const char* CardTitle;
    unsigned ProducibleResources; // bit k set: resource k can be produced
    const char* CardText;         // as shown on the city's skill card
    const char* DrawCardText;     // as shown on the card of the Draw Skill Cards dialog
    const char* OneHarvest;       // "3,000 people for 1 harvest"
    const char* TwoHarvests;      // "5,000 people for 2 harvests"
};
extern const std::array<SkillInfo, 3> Skills;

enum GameTypeValue { Barter = 0, MajorityRule = 1, MakingMoney = 2, Autonomy = 3 };
struct GameTypeInfo {
    const char* Name;
    const char* Subtitle;
    const char* CurrencySymbol; // "" when the type has no money
};
extern const std::array<GameTypeInfo, 4> GameTypes;

struct PlayerColorInfo {
    const char* Name;
    QRgb Rgb;
};
extern const std::array<PlayerColorInfo, 6> PlayerColors;

struct StepInfo {
    int Value;
    const char* Meaning;
    const char* Caption; // End Phase menu caption, "" when none
    const char* Tooltip; // End Phase button tooltip
};
extern const std::array<StepInfo, 6> Steps; // -2, -1, 0, 1, 2, 3

struct ActionModeInfo {
    const char* Caption;    // Action menu entry
    const char* ToolbarKey; // key of its toolbar button
    int StatusMode;         // status text shown when chosen
};
extern const std::array<ActionModeInfo, 4> ActionModes;

inline constexpr int StatusTextCount = 15;
// The status bar text of a mode 0..14; empty for other modes (which leave the text unchanged).
QString StatusText(int mode);
bool IsStatusMode(int mode);

inline constexpr int TutorialCardCount = 14;
QString TutorialCardTitle(int card);

QString ResourceName(int index);
QString MineralSymbol(int index);
QString EnergySymbol(int index);
QString SkillName(int level);
QString GameTypeName(int type);
QColor PlayerColor(int colorIndex); // black outside 0..5

} // namespace vocab
