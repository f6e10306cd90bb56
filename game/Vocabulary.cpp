/*
 * Defines the constant tables behind the game's words and the lookups that turn an index into a
 * name, symbol or colour. Each array is ordered by the matching enum or index in the header. Each
 * lookup checks its index against its table's size, returning an empty string outside it, except
 * PlayerColor, which returns black.
 */
#include "game/Vocabulary.h"

namespace vocab {

// The order must follow the Resource enum, since ResourceName and the bit positions of
// ProducibleResources index it; Energy alone has white text on black.
const std::array<ResourceInfo, ResourceCount> Resources = {{
    {"Food", qRgb(255, 255, 0), qRgb(0, 0, 0)},
    {"Fiber", qRgb(255, 255, 255), qRgb(0, 0, 0)},
    {"Wood", qRgb(0, 128, 0), qRgb(0, 0, 0)},
    {"Metal", qRgb(255, 0, 0), qRgb(0, 0, 0)},
    {"Energy", qRgb(0, 0, 0), qRgb(255, 255, 255)},
}};

// Indexed by TerrainBit; Ocean slots give Food, while Desert and Mountains give no resource.
const std::array<TerrainInfo, 6> Terrains = {{
    {"Ocean", Food},
    {"Desert", -1},
    {"Farmland", Fiber},
    {"Forest", Wood},
    {"Prairie", Fiber},
    {"Mountains", -1},
}};

// MineralSymbol indexes this table 0..9, with its bound written as 10.
const std::array<DepositInfo, 10> Minerals = {{
    {"Zn", "Zinc"},
    {"W", "Tungsten"},
    {"U", "Uranium"},
    {"Pb", "Lead"},
    {"P", "Phosphate"},
    {"Hg", "Mercury"},
    {"Fe", "Iron"},
    {"Cu", "Copper"},
    {"Au", "Gold"},
    {"Al", "Bauxite"},
}};

const std::array<DepositInfo, 4> EnergySources = {{
    {"", "Water Power"},
    {"O", "Petroleum"},
    {"G", "Gas"},
    {"C", "Coal"},
}};

// Indexed by Skill. The masks: 0b11111 gives all five resources, 0b00111 gives Food, Fiber and
// Wood, and 0b00101 gives Food and Wood.
const std::array<SkillInfo, 3> Skills = {{
    {"Privileged", "PRIVILEGED", 0b11111,
     "People have skills to produce all 5 resources and transportation except across mountains.",
     "People have skills to produce all 5 resources and transportation except across mountains.",
     "3,000 people for 1 harvest", "5,000 people for 2 harvests"},
    {"Pioneer", "PIONEER", 0b00111,
     "People have skills to produce food, fiber, wood and river, farmland, & prairie "
     "transportation.",
     "People have skills to produce food, fiber, wood and river, farmland, & prairie "
     "transportation.",
     "6,000 people for 1 harvest", "10,000 people for 2 harvests"},
    {"Primitive", "PRIMITIVE", 0b00101,
     "People have skills to produce food, wood, and navigable river transportation.",
     "People have skills to produce food, wood, and navigable river transportation.",
     "10,000 people for 1 harvest", "15,000 people for 2 harvests"},
}};

// Indexed by GameTypeValue; only Making Money and Autonomy carry a currency symbol.
const std::array<GameTypeInfo, 4> GameTypes = {{
    {"Barter", "The Beginners' Game", ""},
    {"Majority Rule", "The Socialist Game", ""},
    {"Making Money", "The Capitalist Game", "$"},
    {"Autonomy", "The Expert, Tournament Game", "H"},
}};

const std::array<PlayerColorInfo, 6> PlayerColors = {{
    {"Red", qRgb(255, 0, 0)},
    {"Yellow", qRgb(255, 255, 0)},
    {"Green", qRgb(0, 255, 0)},
    {"Blue", qRgb(0, 0, 255)},
    {"Purple", qRgb(255, 0, 255)},
    {"White", qRgb(255, 255, 255)},
}};

// Entry i holds step i - 2 in Value, since step values start at -2; steps 0 and 3 share the city
// placement caption.
const std::array<StepInfo, 6> Steps = {{
    {-2, "the game has just ended", "", ""},
    {-1, "no game in progress", "End Step", "End Step"},
    {0, "cities are being placed", "&Finish City Placement", "Finish City Placement"},
    {1, "city actions", "&Produce Resources", "Produce Resources"},
    {2, "resources have been produced: trade and finance only", "&End Generation",
     "End Generation"},
    {3, "the Banker or the President is choosing the Bank or the Capitol",
     "&Finish City Placement", "Finish City Placement"},
}};

// StatusMode picks the first prompt of each action: 5 is the resource allocation, 6 the building
// city, 9 the educating city and 11 the first trade city.
const std::array<ActionModeInfo, 4> ActionModes = {{
    {"&Set Resource Production", "Produce Resources", 5},
    {"&Build Transportation", "Transportation", 6},
    {"&Educate a City", "Educate", 9},
    {"&Trade Resources", "Barter", 11},
}};

namespace {
// Indexed by status mode; mode 0 is the empty text, and modes 7, 8, 10 and 12 are the follow-up
// prompts after an action's first click.
const char* const kStatusTexts[StatusTextCount] = {
    "",
    "Choose New from the Game menu to begin",
    "Click a city icon that you want to place",
    "Click a location to place the city",
    "Choose an action from the Action menu",
    "Click a city to edit the resource allocation",
    "Click the city which is to build the transportation",
    "Click the location where the transportation line will start",
    "Click the location where the transportation line will finish",
    "Click the city which is to educate someone",
    "Click the city which is to be educated",
    "Click the first city of the trade",
    "Click the second city of the trade",
    "Click one of the Banker's cities to become the Bank",
    "Click one of the President's cities to become the Capitol",
};

// Indexed by card 0..TutorialCardCount - 1 through TutorialCardTitle.
const char* const kTutorialTitles[TutorialCardCount] = {
    "Choose a City Location",
    "City Actions",
    "Produce Resources",
    "Build Transportation",
    "Educate a City",
    "Trade Resources",
    "Finishing the Generation",
    "Electing a President",
    "Electing a President with a Campaign Fund",
    "Enforced Player Order",
    "Finance Action",
    "Fair Price Rules",
    "Fair Selling Prices",
    "Autonomy Score Calculation",
};
} // namespace

// Mode 0 also yields an empty text, so this check, not an empty result, tells a valid mode from an
// out-of-range one.
bool IsStatusMode(int mode) { return mode >= 0 && mode < StatusTextCount; }

QString StatusText(int mode)
{
    return IsStatusMode(mode) ? QString::fromLatin1(kStatusTexts[mode]) : QString();
}

QString TutorialCardTitle(int card)
{
    return card >= 0 && card < TutorialCardCount ? QString::fromLatin1(kTutorialTitles[card])
                                                 : QString();
}

QString ResourceName(int index)
{
    return index >= 0 && index < ResourceCount ? QString::fromLatin1(Resources[index].Name)
                                               : QString();
}

// Each lookup compares the index with its table's size and yields an empty string outside it, so a
// bad index does not read past an array.
QString MineralSymbol(int index)
{
    return index >= 0 && index < 10 ? QString::fromLatin1(Minerals[index].Symbol) : QString();
}

QString EnergySymbol(int index)
{
    return index >= 0 && index < 4 ? QString::fromLatin1(EnergySources[index].Symbol) : QString();
}

QString SkillName(int level)
{
    return level >= 0 && level < 3 ? QString::fromLatin1(Skills[level].Name) : QString();
}

QString GameTypeName(int type)
{
    return type >= 0 && type < 4 ? QString::fromLatin1(GameTypes[type].Name) : QString();
}

QColor PlayerColor(int colorIndex)
{
    return colorIndex >= 0 && colorIndex < 6 ? QColor(PlayerColors[colorIndex].Rgb)
                                             : QColor(Qt::black);
}

} // namespace vocab
