/*
 * Fills the score sheet's page structures from a MutuMod. LoadSummary copies the rows that
 * ComputeScoreSummary returns into the summary cells. LoadScore first sets the per-type captions,
 * signs and covers, then the player's cities, employment, production, prices and point values. The
 * remaining helpers give the print title, Banker tag, cheat text and rule colour. Every cell is
 * finished text, so the layout code only places it.
 */
#include "scoring/ScoreSheet.h"

#include "game/MutuMod.h"
#include "game/Numeric.h"
#include "game/Vocabulary.h"
#include "scoring/ScoreFormat.h"
#include "scoring/ScoreValues.h"

#include <QLocale>
#include <algorithm>

ScoreSummaryPage LoadSummary(const MutuMod& m)
{
    const ScoreSummary summary = ComputeScoreSummary(m);
    ScoreSummaryPage page;
    page.Caption = summary.Caption;
    page.lblHeading = {QStringLiteral("Player's Name"), QStringLiteral("Generation 1 Wealth"),
                       QStringLiteral("Generation 2 Wealth"), QStringLiteral("Generation 3 Wealth"),
                       summary.FinalHeading};
    // Making Money shows one cash amount per generation instead of one value per city.
    const bool money = m.GameType == vocab::MakingMoney;
    page.SubColumns = !money;
    // -1 marks seats without a player, so the drawing skips their colour swatch.
    page.PlayerColor.fill(-1);
    for (int s = 1; s <= vocab::MaxPlayers; ++s) {
        const SummaryRow& row = summary.Rows[size_t(s)];
        if (!row.Present)
            continue;
        page.lblPlayer[size_t(s - 1)] = row.Name;
        page.PlayerColor[size_t(s - 1)] = m.Players(s)->Color();
        page.lblFinalGrade[size_t(s - 1)] = row.FinalEntry;
        for (int g = 1; g <= 3; ++g) {
            if (money) {
                // One cash amount per generation, in the column that stays visible.
                const int city = g == 3 ? 2 : 1;
                page.lblSCityWealth[size_t(SummaryCellIndex(g, city, s))] = row.Cells[size_t(g - 1)][0];
                continue;
            }
            // For example, generation 2, city 2, seat 3 is index 6 x (1 + 1) + 2 = 14.
            for (int c = 1; c <= g; ++c)
                page.lblSCityWealth[size_t(SummaryCellIndex(g, c, s))] =
                    row.Cells[size_t(g - 1)][size_t(c - 1)];
        }
    }
    return page;
}

namespace {
// Zero or negative counts leave the cell blank.
QString EmploymentText(int workers)
{
    return workers > 0 ? num::FormatHashes(workers) + QLatin1Char('K') : QString();
}

// -1 shows as "0"; other non-positive values leave the cell blank.
QString ProductionText(int produced)
{
    if (produced > 0)
        return QString::number(produced);
    return produced == -1 ? QStringLiteral("0") : QString();
}

// The generation 1 column is wide enough for the long form. The amount goes without the
// currency symbol (formatting without one also keeps the first digit of a symbol-less game).
QString PriceText(int price, int generation)
{
    if (price <= 0)
        return QString();
    // For example, 200 in generation 1 gives v = 20000, below the first limit of 1000000, so it
    // shows unscaled. 12 in a later generation gives "1G".
    return generation == 1 ? FormatAmount(price, 100000, QString()) : FormatShortAmount(price);
}
} // namespace

ScorePlayerPage LoadScore(const MutuMod& m, int seat)
{
    ScorePlayerPage page;
    page.Seat = seat;
    const int type = m.GameType;
    const bool money = type == vocab::MakingMoney;
    for (int g = 1; g <= 3; ++g) {
        const size_t i = size_t(g - 1);
        // Captions, signs and covers depend only on the game type, so even a page for an empty
        // seat shows the type's layout.
        page.shpCash[i] = ScoreColumnCovered(type, CashColumn);
        page.shpNationWealth[i] = ScoreColumnCovered(type, NationColumn);
        page.shpPrice[i] = PricesCovered(type);
        for (int col = 0; col < 3; ++col)
            page.lblPointName[3 * i + size_t(col)] = ScoreColumnCaption(type, col);
        page.lblWealth[i] = ScoreColumnCaption(type, CityWealthColumn);
        page.lblNWealth[i] = ScoreColumnCaption(type, NationColumn);
        page.lblPlus[2 * i] = page.lblPlus[2 * i + 1] = money ? QString() : QStringLiteral("+");
        page.lblEquals[i] = money ? QString() : QStringLiteral("=");
    }

    const CPlayer* player = m.Players(seat);
    // An empty seat keeps the type's captions but has no name and colour -1.
    if (!player)
        return page;
    page.Name = player->Name();
    page.Color = player->Color();
    const int reached = std::min<int>(m.Generation, vocab::Generations);
    for (int g = 1; g <= reached; ++g) {
        // City g is the one founded in generation g. A skill outside 0..2 leaves the label empty
        // and keeps SkillNames from being indexed out of range.
        const int skill = player->CitySkill(g, g);
        if (skill >= 0 && skill <= 2)
            page.lblCitySkill[size_t(g - 1)] = m.SkillNames[size_t(skill)];
        page.lblCityLoc[size_t(g - 1)] = player->CityLocation(g, g);
        for (int c = 1; c <= g; ++c) {
            // ScoreRow(3, 2) = 3 + 1 = 4, so the employment cells are 32..38 with the total at 39,
            // and the production and price cells are 20..24.
            const int row = ScoreRow(g, c);
            int total = 0;
            for (int k = 0; k < vocab::WorkerKindCount; ++k) {
                const int workers = player->WorkersAllocated(k, c, g);
                page.lblEmp[size_t(8 * row + k)] = EmploymentText(workers);
                // Negative allocations do not lower the total.
                total += std::max(0, workers);
            }
            page.lblEmp[size_t(8 * row + 7)] = num::FormatK(total);
            for (int r = 0; r < vocab::ResourceCount; ++r) {
                page.lblProd[size_t(5 * row + r)] = ProductionText(player->ResourcesProduced(r, c, g));
                // Prices are filled only where no hatch covers them.
                if (!page.shpPrice[size_t(g - 1)])
                    page.lblPrice[size_t(5 * row + r)] = PriceText(player->SellingPrice(r, c, g), g);
            }
        }
    }

    const PlayerScore score = ComputePlayerScore(m, seat);
    for (int g = 1; g <= 3; ++g) {
        const GenerationScore& s = score.Generations[size_t(g - 1)];
        // A generation that was not scored keeps blank point boxes.
        if (!s.Filled)
            continue;
        const size_t i = size_t(g - 1);
        page.lblResource[i] = s.Text[ResourceColumn];
        page.lblFree[i] = s.Text[FreeTimeColumn];
        page.lblCash[i] = s.Text[CashColumn];
        page.lblCityWealth[i] = s.Text[CityWealthColumn];
        page.lblNationWealth[i] = s.Text[NationColumn];
    }
    return page;
}

QString ScoreCheatText(const MutuMod& m, const QDate& date)
{
    // The date uses the default locale's short format.
    return QStringLiteral("%1:%2:%3 %4")
        .arg(m.Flow.GameNumber)
        .arg(m.Flow.LoadCount)
        .arg(m.Flow.SaveCount)
        .arg(QLocale().toString(date, QLocale::ShortFormat));
}

int ScoreBankerTag(const MutuMod& m)
{
    return m.GameType == vocab::MakingMoney ? m.Flow.Banker : 0;
}

QString PlayerSheetTitle(const QString& name, int seat, int bankerTag)
{
    QString title = QStringLiteral("Mutuara Scoresheet for ") + name;
    // A tag of 0 never matches, because seats start at 1.
    if (bankerTag > 0 && bankerTag == seat)
        title += QStringLiteral(" (Banker)");
    return title;
}

QColor PlayerRuleColor(int color)
{
    const QColor c = vocab::PlayerColor(color);
    // White would not show on paper, so it is swapped for light grey.
    return c == QColor(Qt::white) ? QColor(192, 192, 192) : c;
}
