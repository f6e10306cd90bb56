/*
 * Computes the CityCardView for a player's city from the MutuMod, along with small helpers that
 * the city panel also uses. CityCard checks the player and city, then takes a planned and possible
 * outlook for each resource from HarvestOutlook. It picks each box's text and colours by game
 * step. It then adds wealth or taxes, free people, work icon counts, the picture and the upgrade
 * mark. PreviewCard reuses CityCard for a city shown at another location by moving the city there
 * and back around the call.
 */
#include "panels/CityCardView.h"

#include "game/Harvests.h"
#include "game/MoneyText.h"
#include "game/MutuMod.h"
#include "panels/CityTaxDue.h"

namespace citycard {

// Player 1, city 2 gives "12"; ParseKey accepts only two digits, each from 1 up to its limit.
QString Key(int player, int city) { return QString::number(player) + QString::number(city); }

bool ParseKey(const QString& key, int* player, int* city)
{
    if (key.size() != 2 || !key[0].isDigit() || !key[1].isDigit())
        return false;
    const int p = key[0].digitValue(), c = key[1].digitValue();
    if (p < 1 || p > vocab::MaxPlayers || c < 1 || c > vocab::CitiesPerPlayer)
        return false;
    *player = p;
    *city = c;
    return true;
}

std::array<Outlook, 5> HarvestOutlook(const MutuMod& m, const CCity& city)
{
    std::array<Outlook, 5> out{};
    // A city with no location has no cell slots, so every possible count stays 0.
    const QList<int16_t> cellSlots = MutuMod::IsLocationSet(city.Location())
                                     ? CellResourceList(m, city.Location())
                                     : QList<int16_t>();
    for (int r = 0; r < vocab::ResourceCount; ++r) {
        Outlook& o = out[size_t(r)];
        // Cell slot i matches the city's slot i+1. Worked case: one Fiber slot with 1 Fiber
        // harvest planned gives Fiber 1 planned of 2 possible. Food gets 0 possible, because its
        // +2 from the Fiber field is taken back while that field is in use.
        for (int i = 0; i < cellSlots.size(); ++i) {
            const int kind = cellSlots[i];
            // A cell may offer more cellSlots than a city keeps; those carry no harvests.
            const bool kept = i + 1 < vocab::CitySlots;
            const int type = kept ? city.ResourceType(i + 1) : -1;
            const int harvests = kept ? city.Harvests(i + 1) : 0;
            if (kind == r)
                o.Possible += 2;
            // A Fiber field also counts toward Food's possible harvests.
            if (r == vocab::Food && kind == vocab::Fiber)
                o.Possible += 2;
            if (type == r)
                o.Planned += harvests;
            else if (r < 2 && kind == vocab::Fiber && harvests > 0)
                o.Possible -= 2; // the field grows the other of Food and Fiber
        }
        const unsigned producible = city.EducationLevel() >= 0 && city.EducationLevel() <= 2
                                        ? vocab::Skills[size_t(city.EducationLevel())].ProducibleResources
                                        : 0u;
        // A resource the city's skill cannot produce shows nothing possible, though its planned
        // count is kept.
        if (!(producible & (1u << r)))
            o.Possible = 0;
    }
    return out;
}

// Counts icons by subtracting the first crew's workers, then the second crew's, in turn, until the
// allocation is used up. If one crew needs 3 workers and two need 5, the second crew takes 2, so 7
// workers go 3, 2, 3 and give 3 icons. A crew size of 0 or less gives 0 icons.
int WorkIcons(int allocated, int skill)
{
    const int first = WorkersForHarvests(skill, 1);
    const int second = WorkersForHarvests(skill, 2) - first;
    if (first <= 0 || second <= 0)
        return 0;
    int k = 0;
    for (int n = allocated; n > 0;) {
        ++k;
        n -= (k % 2) ? first : second;
    }
    return k;
}

QString UpgradeMarkTip()
{
    return QStringLiteral("In red: plus signs count the levels of education received this generation; a minus "
                          "warns that a Privileged city without education falls back to Pioneer");
}

// Primitive shows one plus per education level, with none at 0 or below; Pioneer shows a single
// plus once educated; Privileged shows a minus only when education is exactly 0.
QString UpgradeMark(int skill, int education)
{
    switch (skill) {
    case vocab::Primitive:
        return QString(qMax(0, education), QLatin1Char('+'));
    case vocab::Pioneer:
        return education >= 1 ? QStringLiteral("+") : QString();
    case vocab::Privileged:
        return education != 0 ? QString() : QStringLiteral("- ");
    default:
        return {};
    }
}

Picture PictureAt(const MutuMod& m, const QString& location)
{
    if (MutuMod::IsLocationSet(location) && location == m.BankLocation)
        return Picture::Bank;
    if (MutuMod::IsLocationSet(location) && location == m.CapitolLocation)
        return Picture::Capitol;
    return Picture::Skill;
}

QColor TextOn(const QColor& back)
{
    // Uses the standard luma weights; a back above 140 counts as light and takes black text, so
    // pure yellow (luma 226) gets black and pure blue (29) gets white.
    const double luma = 0.299 * back.red() + 0.587 * back.green() + 0.114 * back.blue();
    return luma > 140 ? Qt::black : Qt::white;
}

std::optional<CityCardView> CityCard(const MutuMod& m, int p, int c, bool dragging)
{
    if (p < 1 || p > vocab::MaxPlayers || c < 1 || c > vocab::CitiesPerPlayer)
        return std::nullopt;
    const CPlayer* owner = m.Players(p);
    const CCity* city = owner ? m.Cities(p, c) : nullptr;
    if (!city)
        return std::nullopt;
    const int g = m.Generation;
    const bool inGeneration = g >= 1 && g <= vocab::Generations;

    CityCardView v;
    v.Key = Key(p, c);
    v.Title = owner->Name() + QStringLiteral(" City ") + QString::number(c);
    v.TitleBack = vocab::PlayerColor(owner->Color());
    v.TitleText = TextOn(v.TitleBack);

    const std::array<Outlook, 5> outlook = HarvestOutlook(m, *city);
    for (int r = 0; r < vocab::ResourceCount; ++r) {
        ResourceBox& box = v.Res[size_t(r)];
        const Outlook& o = outlook[size_t(r)];
        box.Name = QString::fromLatin1(vocab::Resources[size_t(r)].Name);
        box.Avail = QString::number(city->Resources(r));
        // Step 1 shows planned/possible and lets a box take a click when anything is possible;
        // step 0 shows only what is possible; other steps show what the city produced this
        // generation, never below 0.
        if (m.Step == 1) {
            box.Harvest = QString::number(o.Planned) + QLatin1Char('/') + QString::number(o.Possible);
            box.Clickable = o.Possible >= 1;
        } else if (m.Step == 0) {
            box.Harvest = QString::number(o.Possible);
        } else {
            const int produced = inGeneration ? owner->ResourcesProduced(r, c, g) : 0;
            box.Harvest = QString::number(qMax(0, produced));
        }
        box.Bold = o.Planned > 0;
        box.Coloured = city->Resources(r) > 0 || o.Planned > 0;
        if (box.Coloured) {
            box.Back = QColor::fromRgb(vocab::Resources[size_t(r)].LabelBackground);
            // A black label background gets white text so the name stays readable.
            box.Text = box.Back == QColor(Qt::black) ? Qt::white : Qt::black;
        } else {
            // An empty Food box turns red unless, at step 0, some Food harvest is still possible.
            const bool foodComing = m.Step == 0 && o.Possible > 0;
            box.Text = r == vocab::Food && !foodComing ? QColor(Qt::red) : QColor(Qt::black);
        }
    }

    if (m.GameType == vocab::MakingMoney) {
        v.WealthCaption = QStringLiteral("Taxes");
        v.Wealth = MoneyText(m.CurrencySymbol, CityTaxDue(m, *city));
    } else {
        v.WealthCaption = QStringLiteral("Wealth");
        v.Wealth = QString::number(inGeneration ? owner->CityWealth(c, g) : 0);
    }
    v.Free = GroupedNumber(qint64(city->FreePeople()) * 1000);

    v.Skill = city->EducationLevel();
    if (inGeneration) {
        v.TransIcons = WorkIcons(owner->WorkersAllocated(vocab::TransportationKind, c, g), v.Skill);
        v.EducIcons = WorkIcons(owner->WorkersAllocated(vocab::EducationKind, c, g), v.Skill);
    }
    // A dragged city always shows its skill picture, not the Bank or Capitol of the cell under it.
    v.Pic = dragging ? Picture::Skill : PictureAt(m, city->Location());
    v.Upgrade = UpgradeMark(v.Skill, city->Education());
    return v;
}

std::optional<CityCardView> PreviewCard(MutuMod& m, int p, int c, const QString& location)
{
    CCity* city = p >= 1 && p <= vocab::MaxPlayers && c >= 1 && c <= vocab::CitiesPerPlayer ? m.Cities(p, c) : nullptr;
    if (!city)
        return std::nullopt;
    // The location is swapped in only for the CityCard call and put back straight after. The view
    // therefore uses the target cell's slots, while the city itself ends where it was.
    const QString old = city->LocField();
    city->SetLocation(location);
    std::optional<CityCardView> v = CityCard(m, p, c, true);
    city->SetLocation(old);
    return v;
}

} // namespace citycard
