#pragma once

// What the player information window shows on its city page (the all-players table and each
// player's city panels) in a mode, the rules of its harvest clicks and the skill card of the
// city skill window. The window only lays these out.

#include <QString>
#include <array>

class CCity;
class MainFlow;
class MutuMod;

namespace info {

inline constexpr int NewProduction = 1;
inline constexpr int CurrentResources = 2;

// One city: its row in the table and its panel on the owner's page (index 3 (player - 1) +
// city - 1).
struct CityView {
    bool Visible = false;        // the panel; the city exists and was founded by now
    QString RowLabel;            // "City1".."City3"
    std::array<QString, 5> Values; // by resource, value and harvest mark
    QString ModeCaption;         // "New Production" or "Current Resources"
    bool AvailVisible = false;   // "Workers Available" and its value
    QString Avail;               // "5K"
    bool SkillVisible = false;   // the "Skill Card" button
    bool WarningVisible = false; // a Privileged city without education loses its skill
};

struct CityPage {
    QString Heading; // lblMode
    std::array<QString, 6> Names; // by seat - 1
    std::array<CityView, 18> Cities;
};

// The page for mode 1 (new production) or 2 (current resources); another mode leaves the values
// empty.
CityPage ComputeCityPage(const MutuMod& m, int mode);

// "+" to "+++" for up to three planned harvests, " (+n)" from four on, nothing for none.
QString HarvestMark(int harvests);

// A table value label: player, city and resource from its index 15 (player - 1) + 5 (city - 1)
// + resource.
struct ValueTarget {
    int Player = 0;
    int City = 0;
    int Resource = 0;
};
ValueTarget ValueLabelTarget(int index);

// Harvest clicks on the table are taken during the city actions only: a window left open through
// the production would otherwise plan harvests in the middle of trading. True when the click ran
// the harvest cycle (the cycle itself refuses a player not on turn, a resource the skill forbids
// and an unplaced city).
bool ValueLabelClick(MainFlow& flow, int index);

// The levels the city skill window shows: this generation's and next generation's, when the
// education received this generation is counted and a Privileged city without any drops to
// Pioneer.
int ThisGenerationSkill(const CCity& city);
int NextGenerationSkill(const CCity& city);
// "<city's display name>'s Skill Cards".
QString SkillCardCaption(const MutuMod& m, const CCity& city);

} // namespace info

namespace info {
// "Show &City Info": the city page in current-resources mode, on the "Summary" tab from the View
// menu, on the tab of the right-clicked city's owner from the board's popup.
void ShowCityInfo(MainFlow& flow, bool clickedCity);
} // namespace info
