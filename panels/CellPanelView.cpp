/*
 * Turns the game state into plain view structs for the two panels beside the board, and both
 * functions only read the MutuMod. TerrainPanel copies the cell's terrain, deposit and energy
 * slots out of LoadTerrainInfo into lists. CityPanel finds either the dragged city or the one on
 * the cell. From that city and its owner it derives bar lengths, highlight flags, the wealth or
 * tax figure and the skill picture.
 */
#include "panels/CellPanelView.h"

#include "board/TerrainInfo.h"
#include "game/MoneyText.h"
#include "game/MutuMod.h"
#include "panels/CityTaxDue.h"

namespace cellpanel {

TerrainPanelView TerrainPanel(const MutuMod& m, int x, int y)
{
    TerrainPanelView v;
    v.Location = m.CellName(x, y);
    // The flag is false only on the map named USmap, which is what changes the first mineral's
    // symbol.
    const TerrainInfo info =
        LoadTerrainInfo(m.Board, m.Naming(), x, y, m.Flow.MapName != QLatin1String("USmap"));
    for (const TerrainSlot& s : info.Terrain)
        v.Terrain << s.Index;
    for (const TerrainSlot& s : info.Minerals)
        v.Minerals << s.Symbol;
    // Energy and EnergyLetters are filled in the same loop, so they stay the same length and index
    // i in one matches index i in the other; TerrainPanel::Fill relies on that pairing.
    for (const TerrainSlot& s : info.Energy) {
        v.Energy << s.Index;
        v.EnergyLetters << s.Symbol;
    }
    return v;
}

std::optional<CityPanelView> CityPanel(const MutuMod& m, int x, int y, int boxes)
{
    const CCity* city = nullptr;
    int owner = 0, number = 0;
    const int dragged = m.Click.DraggedStripIndex;
    // A city hanging on the pointer wins over the hovered cell; its owner is the dragged strip
    // index and its number is taken from the current generation.
    if (dragged != 0) {
        owner = dragged;
        number = m.Generation;
        city = owner <= vocab::MaxPlayers && number >= 1 && number <= vocab::CitiesPerPlayer ? m.Cities(owner, number)
                                                                                             : nullptr;
    } else if (x > 0 && m.Step >= 0) { // after game over no city stands on the board
        const QString here = m.CellName(x, y);
        city = m.CityAt(here);
        owner = m.CityOwnerAt(here);
        number = m.CityNumberAt(here);
    }
    const CPlayer* player = owner >= 1 && owner <= vocab::MaxPlayers ? m.Players(owner) : nullptr;
    if (!city || !player)
        return std::nullopt;

    CityPanelView v;
    v.Name = player->Name();
    v.NameBack = vocab::PlayerColor(player->Color());
    v.NameText = citycard::TextOn(v.NameBack);
    v.CityNum = number;
    for (int r = 0; r < vocab::ResourceCount; ++r) {
        const int held = city->Resources(r);
        // Held 3 gives 60*3+30 = 210 twips, which is 14 pixels once CityPanel::Fill divides by 15;
        // held 0 gives 0 and the bar hides.
        v.BarTwips[size_t(r)] = 60 * held + (held > 0 ? 30 : 0);
        int planned = 0;
        // Slot 0 is skipped, and the scan stops at the terrain box count or below the city's slot
        // count, whichever comes first.
        for (int i = 1; i <= boxes && i < vocab::CitySlots; ++i)
            if (city->ResourceType(i) == r)
                planned += city->Harvests(i);
        v.Planned[size_t(r)] = planned > 0;
    }
    v.FoodWarning = city->Resources(vocab::Food) == 0 && !v.Planned[vocab::Food];

    const int g = m.Generation;
    if (m.GameType == vocab::MakingMoney) {
        v.WealthCaption = QStringLiteral("Taxes");
        v.Wealth = MoneyText(m.CurrencySymbol, CityTaxDue(m, *city));
    } else {
        v.WealthCaption = QStringLiteral("Wealth");
        v.Wealth = QString::number(g >= 1 && g <= vocab::Generations ? player->CityWealth(number, g) : 0);
    }
    v.Workers = GroupedNumber(qint64(city->FreePeople()) * 1000);
    v.Skill = city->EducationLevel();
    v.Pic = dragged != 0 ? citycard::Picture::Skill : citycard::PictureAt(m, city->Location());
    v.SkillName = v.Skill >= 0 && v.Skill <= 2 ? m.SkillNames[size_t(v.Skill)] : QString();
    v.Upgrade = citycard::UpgradeMark(v.Skill, city->Education());
    return v;
}

} // namespace cellpanel
