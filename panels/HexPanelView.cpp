/*
 * Builds HexPanelView values from the game model and gives the tooltip words for their parts.
 * HexPanel returns the default view, Shown false, for seats or cities out of range, missing
 * cities, unset locations, a negative step, or in step 0 cities of the current generation or
 * later; otherwise it fills title, skill, work icons and free people from the city and owner, and
 * past step 0 the cell's five resource labels. The bottom figure is the taxes due in Making Money
 * games and the city's wealth otherwise.
 */
#include "panels/HexPanelView.h"

#include "game/MoneyText.h"
#include "game/MutuMod.h"
#include "game/Numeric.h"
#include "panels/CityCardView.h"
#include "panels/CityTaxDue.h"
#include "game/Vocabulary.h"

namespace hexpanel {

QString HeldAndPlanned(int held, int planned)
{
    // Up to three harvests show as plus signs, more as a count: (5,2) gives "5++", (5,4) gives "5
    // (+4)"; zero or negative planned adds nothing.
    const QString mark = planned > 3 ? QStringLiteral(" (+%1)").arg(planned) : QString(qMax(0, planned), QLatin1Char('+'));
    return QString::number(held) + mark;
}

HexPanelView HexPanel(const MutuMod& m, int p, int c)
{
    HexPanelView v;
    if (p < 1 || p > vocab::MaxPlayers || c < 1 || c > vocab::CitiesPerPlayer)
        return v;
    const CPlayer* owner = m.Players(p);
    const CCity* city = owner ? m.Cities(p, c) : nullptr;
    // No panel after game over: the finished game's cities are no longer on the board.
    if (!city || !MutuMod::IsLocationSet(city->Location()) || m.Step < 0 || !(m.Step > 0 || c < m.Generation))
        return v;
    // In step 0 only cities numbered below the generation show: in generation 3, cities 1 and 2.
    v.Shown = true;
    m.Naming().CellCoords(city->Location(), &v.X, &v.Y);
    const int g = m.Generation;
    // Outside generations 1 to Generations the work icons and wealth stay 0.
    const bool inGeneration = g >= 1 && g <= vocab::Generations;

    v.Title = owner->Name() + QLatin1Char(' ') + QString::number(c);
    v.Owner = owner->Name();
    v.City = c;
    v.TitleBack = vocab::PlayerColor(owner->Color());
    v.TitleTextColor = citycard::TextOn(v.TitleBack);
    v.Skill = city->EducationLevel();
    v.Upgrade = citycard::UpgradeMark(v.Skill, city->Education());
    if (inGeneration) {
        v.TransCount = citycard::WorkIcons(owner->WorkersAllocated(vocab::TransportationKind, c, g), v.Skill);
        v.EducCount = citycard::WorkIcons(owner->WorkersAllocated(vocab::EducationKind, c, g), v.Skill);
    }
    v.Free = num::FormatK(city->FreePeople());

    if (m.Step != 0) {
        v.Labels = true;
        const auto outlook = citycard::HarvestOutlook(m, *city);
        for (int r = 0; r < vocab::ResourceCount; ++r) {
            CellLabel& label = v.Res[size_t(r)];
            const int held = city->Resources(r);
            const int planned = outlook[size_t(r)].Planned, possible = outlook[size_t(r)].Possible;
            const QString name = vocab::ResourceName(r);
            label.Tip = QStringLiteral("%1: %2 unit(s) held").arg(name).arg(held);
            if (m.Step == 1) {
                label.Text = HeldAndPlanned(held, planned);
                // The harvest pointer where at least one harvest is possible, the no-drop pointer
                // otherwise.
                label.Pointer = possible >= 1 ? 99 : 12;
                label.Tip += possible >= 1
                                 ? QStringLiteral(", %1 harvest(s) planned. Click to plan one more.").arg(planned)
                                 : QStringLiteral(". This city cannot harvest %1 here.").arg(name);
            } else {
                label.Text = QString::number(held);
                label.Tip += QLatin1Char('.');
            }
            if (r == vocab::Food && held == 0 && planned == 0)
                label.Tip += QStringLiteral("\nIn red: no Food held or planned, and the city's people must eat.");
            // Coloured when anything is held or planned; else grey ink in step 1 where nothing can
            // be harvested, otherwise red for Food and black for the rest.
            label.Coloured = held > 0 || planned > 0;
            if (label.Coloured) {
                label.Back = QColor::fromRgb(vocab::Resources[size_t(r)].LabelBackground);
                // A black background gets white ink.
                label.Ink = label.Back == QColor(Qt::black) ? Qt::white : Qt::black;
            } else if (m.Step == 1 && possible == 0) {
                label.Ink = Qt::gray;
            } else {
                label.Ink = r == vocab::Food ? Qt::red : Qt::black;
            }
        }
    }

    v.Bank = city->Location() == m.BankLocation;
    v.Capitol = city->Location() == m.CapitolLocation;
    if (m.GameType == vocab::MakingMoney) {
        v.Making = true;
        // Any amount due is bracketed, matching the tip's words.
        const int due = CityTaxDue(m, *city);
        v.BottomMoney = true;
        v.Bottom = MoneyText(m.CurrencySymbol, due);
        if (due > 0)
            v.Bottom = QLatin1Char('(') + v.Bottom + QLatin1Char(')');
    } else {
        const int wealth = inGeneration ? owner->CityWealth(c, g) : 0;
        v.Bottom = QString::number(wealth);
        v.BottomRed = wealth < 0;
    }
    return v;
}

QString Tip(const HexPanelView& v, Part part)
{
    switch (part) {
    case Part::Title:
        // Both placeholders take the city number, so city 2 reads as founded in generation 2.
        return QStringLiteral("%1's city %2, founded in generation %2").arg(v.Owner).arg(v.City);
    case Part::Skill: {
        QString tip = QStringLiteral("Skill of the city's people: %1. Click the upper half to build "
                                     "transportation, the lower half to educate a city.")
                          .arg(vocab::SkillName(v.Skill));
        if (!v.Upgrade.isEmpty())
            tip += QLatin1Char('\n') + citycard::UpgradeMarkTip() + QLatin1Char('.');
        return tip;
    }
    case Part::Transport:
        return QStringLiteral("Building transportation: %1 line crew(s) of this city at work this generation.")
            .arg(v.TransCount);
    case Part::Education:
        return QStringLiteral("Educating: %1 teaching crew(s) of this city at work this generation.").arg(v.EducCount);
    case Part::Free:
        return QStringLiteral("People with free time: %1 (thousands of people not employed).").arg(v.Free);
    case Part::Bank:
        return QStringLiteral("The Bank stands in this city.");
    case Part::Capitol:
        return QStringLiteral("The Capitol stands in this city.");
    case Part::Bottom:
        if (v.Making)
            return QStringLiteral("Taxes this city owes: %1 (in brackets while unpaid).").arg(v.Bottom);
        return v.BottomRed ? QStringLiteral("City wealth: %1, below zero (shown in red).").arg(v.Bottom)
                           : QStringLiteral("City wealth: %1 points.").arg(v.Bottom);
    }
    return {};
}

} // namespace hexpanel
