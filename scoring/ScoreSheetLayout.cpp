/*
 * Lays out the score sheet pages as SheetDrawing items in a 1000 x 500 unit space. SummaryDrawing
 * and PlayerDrawing add fills, texts, lines, frames and hatches from the page structures. Decorate
 * runs last in both; when a decor is given, it calls ShiftDown with the title band height before
 * adding the title items at the top. Without a decor, the page gets tinted paper and a border for
 * the screen. ScoreSheetPrintPages builds one printed copy: the summary, then the page of each
 * occupied seat.
 */
#include "scoring/ScoreSheetLayout.h"

#include "game/MutuMod.h"
#include "game/Vocabulary.h"

namespace {
const QColor kScreenPaper(255, 253, 244);
const QColor kGrid(120, 110, 80);
const QColor kFaint(190, 180, 150);
const QColor kHeading(29, 78, 137);
const QColor kBox(255, 255, 255);
const QColor kCoverGround(232, 227, 211);
const QColor kCoverHatch(160, 150, 120);
constexpr int kCenter = Qt::AlignCenter;
constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kWrap = Qt::AlignCenter | Qt::TextWordWrap;

SheetDrawing NewPage(const ScorePrintDecor* decor)
{
    SheetDrawing d;
    d.Size = QSizeF(ScorePageWidth, ScorePageHeight);
    // A printed page is white and unframed; the screen page gets kScreenPaper and a border.
    d.Paper = decor ? QColor(Qt::white) : kScreenPaper;
    d.Border = !decor;
    return d;
}

// The title band above a printed page: the title, the thick rule 4 units after its end, and the
// cheat label in the top right corner.
void Decorate(SheetDrawing& d, const ScorePrintDecor* decor)
{
    if (!decor)
        return;
    // This must run after the sheet is drawn, so that only the sheet moves and the band's own
    // items stay at the top.
    d.ShiftDown(ScoreTitleBand);
    constexpr double titleSize = 22;
    const QRectF title(20, 14, ScorePageWidth - 40, 34);
    d.AddText(title, decor->Title, kLeft, titleSize, true);
    // The rule starts 4 units after the measured title. A title 300 units wide starting at x = 20
    // gives a rule from 324 to 980; a title too long to end before 980 gets no rule.
    const double end = title.left() + SheetTextWidth(decor->Title, titleSize, true) + 4;
    if (end < ScorePageWidth - 20)
        d.AddLine(QPointF(end, title.center().y()), QPointF(ScorePageWidth - 20, title.center().y()),
                  6, decor->Rule);
    // The cheat label sits right-aligned in the top 14 units, inside a 240-wide box.
    d.AddText(QRectF(ScorePageWidth - 260, 0, 240, 14), decor->Cheat,
              Qt::AlignRight | Qt::AlignVCenter, 9);
}

void Swatch(SheetDrawing& d, const QRectF& r, int color)
{
    d.AddFill(r, vocab::PlayerColor(color));
    d.AddFrame(r, 1, kGrid);
}
} // namespace

SheetDrawing SummaryDrawing(const ScoreSummaryPage& page, const ScorePrintDecor* decor)
{
    SheetDrawing d = NewPage(decor);
    // Columns: the names, one per generation (split into its cities), the final entry.
    constexpr double left = 20, nameW = 200, genW = 210, finalW = 130;
    constexpr double top = 20, headH = 44, subH = 26, rowH = 66;
    // right = 20 + 200 + 630 + 130 = 980, which leaves a 20-unit margin on each side of the
    // 1000-wide page.
    constexpr double right = left + nameW + 3 * genW + finalW;
    const double rowsTop = top + headH + subH;
    // bottom = 20 + 44 + 26 + 6 x 66 = 486, inside the 500-unit page height.
    const double bottom = rowsTop + 6 * rowH;
    // genLeft gives 220, 430 and 640 for generations 1 to 3.
    auto genLeft = [&](int g) { return left + nameW + (g - 1) * genW; };

    d.AddFill(QRectF(left, top, right - left, headH + subH), QColor(240, 234, 214));
    d.AddText(QRectF(left, top, nameW, headH + subH), page.lblHeading[0], kWrap, 15, true, kHeading);
    // Generation headings fill only the heading row; the name and final headings span the
    // sub-heading row as well.
    for (int g = 1; g <= 3; ++g)
        d.AddText(QRectF(genLeft(g), top, genW, headH), page.lblHeading[size_t(g)], kWrap, 15, true,
                  kHeading);
    d.AddText(QRectF(right - finalW, top, finalW, headH + subH), page.lblHeading[4], kWrap, 15, true,
              kHeading);

    // The sub-columns of each generation: one per city founded by then.
    for (int g = 1; g <= 3; ++g) {
        // Each generation's 210 units are split among its cities, so in generation 3 each city
        // gets 70. Without sub-columns, neither captions nor separators are drawn.
        const double w = genW / g;
        for (int c = 1; c <= g; ++c) {
            const double x = genLeft(g) + (c - 1) * w;
            if (page.SubColumns) {
                d.AddText(QRectF(x, top + headH, w, subH), QStringLiteral("City %1").arg(c), kCenter, 12,
                          false, kHeading);
                if (c > 1)
                    d.AddLine(QPointF(x, top + headH), QPointF(x, bottom), 1, kFaint);
            }
        }
    }

    // Six rows are always drawn. An empty seat's row has blank texts and no swatch, because its
    // colour is -1.
    for (int s = 1; s <= 6; ++s) {
        const size_t i = size_t(s - 1);
        const double y = rowsTop + (s - 1) * rowH;
        if (page.PlayerColor[i] >= 0)
            Swatch(d, QRectF(left + 12, y + rowH / 2 - 8, 16, 16), page.PlayerColor[i]);
        d.AddText(QRectF(left + 36, y, nameW - 40, rowH), page.lblPlayer[i], kLeft, 16, true);
        for (int g = 1; g <= 3; ++g) {
            if (!page.SubColumns) {
                // One cash amount across the generation's whole column.
                const int city = g == 3 ? 2 : 1;
                d.AddText(QRectF(genLeft(g), y, genW, rowH),
                          page.lblSCityWealth[size_t(SummaryCellIndex(g, city, s))], kCenter, 16);
                continue;
            }
            const double w = genW / g;
            for (int c = 1; c <= g; ++c)
                d.AddText(QRectF(genLeft(g) + (c - 1) * w, y, w, rowH),
                          page.lblSCityWealth[size_t(SummaryCellIndex(g, c, s))], kCenter, 16);
        }
        d.AddText(QRectF(right - finalW, y, finalW, rowH), page.lblFinalGrade[i], kCenter, 18, true);
        // Rows after the first get a faint separator; the heavier rule at rowsTop already sits
        // above the first row.
        if (s > 1)
            d.AddLine(QPointF(left, y), QPointF(right, y), 1, kFaint);
    }

    // The grid: heading rules and the column lines.
    d.AddLine(QPointF(left + nameW, top + headH), QPointF(right - finalW, top + headH), 1, kFaint);
    d.AddLine(QPointF(left, rowsTop), QPointF(right, rowsTop), 1.5, kGrid);
    // The heavy lines at 220, 430, 640 and 850 separate the name column, each generation and the
    // final column.
    for (double x : {left + nameW, genLeft(2), genLeft(3), right - finalW})
        d.AddLine(QPointF(x, top), QPointF(x, bottom), 1.5, kGrid);
    d.AddFrame(QRectF(left, top, right - left, bottom - top), 2, kGrid);
    Decorate(d, decor);
    return d;
}

namespace {
constexpr double kLabelX = 16, kLabelW = 90;
constexpr double kEmpX = kLabelX + kLabelW, kEmpW = 45;
// kEmpX is 106, so the production block starts at 106 + 360 + 14 = 480.
constexpr double kProdX = kEmpX + 8 * kEmpW + 14, kProdW = 46;
// The price block starts at 480 + 230 + 14 = 724 and ends at 984.
constexpr double kPriceX = kProdX + 5 * kProdW + 14, kPriceW = 52;
constexpr double kRowH = 26;

void PlayerHeadings(SheetDrawing& d)
{
    constexpr double y = 10, groupH = 22, nameH = 20;
    d.AddText(QRectF(kEmpX, y, 8 * kEmpW, groupH), QStringLiteral("People Employed"), kCenter, 14, true,
              kHeading);
    d.AddText(QRectF(kProdX, y, 5 * kProdW, groupH), QStringLiteral("Resources Produced"), kCenter, 14,
              true, kHeading);
    d.AddText(QRectF(kPriceX, y, 5 * kPriceW, groupH), QStringLiteral("Selling Prices"), kCenter, 14,
              true, kHeading);
    // There are seven worker kinds plus a bold "Total", matching the eight employment cells of
    // each row.
    static const char* const kinds[] = {"Food",   "Fiber",  "Wood",  "Metal",
                                        "Energy", "Transp.", "Educ.", "Total"};
    for (int k = 0; k < 8; ++k)
        d.AddText(QRectF(kEmpX + k * kEmpW, y + groupH, kEmpW, nameH), QString::fromLatin1(kinds[k]),
                  kCenter, 11, k == 7, kHeading);
    for (int r = 0; r < 5; ++r) {
        d.AddText(QRectF(kProdX + r * kProdW, y + groupH, kProdW, nameH), vocab::ResourceName(r), kCenter,
                  11, false, kHeading);
        d.AddText(QRectF(kPriceX + r * kPriceW, y + groupH, kPriceW, nameH), vocab::ResourceName(r),
                  kCenter, 11, false, kHeading);
    }
}

// A box with its caption above; covered boxes show the hatch instead of a value.
void PointBox(SheetDrawing& d, double x, double y, double w, const QString& caption,
              const QString& value, bool covered)
{
    // The caption is 10 units wider on each side than the box so longer captions fit. The caption
    // and box together take 44 units from y.
    d.AddText(QRectF(x - 10, y, w + 20, 16), caption, kCenter, 11, false, kHeading);
    const QRectF box(x, y + 16, w, 28);
    if (covered) {
        d.AddHatch(box, kCoverGround, kCoverHatch);
        return;
    }
    d.AddFill(box, kBox);
    d.AddFrame(box, 1.5, kGrid);
    d.AddText(box, value, kCenter, 15, true);
}
} // namespace

SheetDrawing PlayerDrawing(const ScorePlayerPage& page, const ScorePrintDecor* decor)
{
    SheetDrawing d = NewPage(decor);
    PlayerHeadings(d);
    // Rows start below the group and kind headings, which end at 10 + 22 + 20 = 52.
    double y = 56;
    for (int g = 1; g <= 3; ++g) {
        const size_t gi = size_t(g - 1);
        // The generation's heading: the city it founded, its skill and its cell.
        d.AddFill(QRectF(kLabelX, y, ScorePageWidth - 2 * kLabelX, 24), QColor(240, 234, 214));
        d.AddText(QRectF(kLabelX + 6, y, 140, 24), QStringLiteral("Generation %1").arg(g), kLeft, 14, true,
                  kHeading);
        d.AddText(QRectF(kEmpX + 60, y, 60, 24), QStringLiteral("City %1:").arg(g), kLeft, 12, false,
                  kHeading);
        d.AddText(QRectF(kEmpX + 120, y, 110, 24), page.lblCitySkill[gi], kLeft, 13, true);
        d.AddText(QRectF(kEmpX + 230, y, 80, 24), page.lblCityLoc[gi], kLeft, 13, true);
        // The generation heading takes 26 units; each city row then adds 26, so generations 1, 2
        // and 3 use 114, 140 and 166 units, ending at 56 + 420 = 476.
        y += 26;

        const double rowsTop = y;
        for (int c = 1; c <= g; ++c) {
            const int row = ScoreRow(g, c);
            d.AddText(QRectF(kLabelX + 6, y, kLabelW - 6, kRowH), QStringLiteral("City %1").arg(c), kLeft,
                      13, false, kHeading);
            for (int k = 0; k < 8; ++k) {
                const QRectF cell(kEmpX + k * kEmpW, y, kEmpW, kRowH);
                d.AddFrame(cell, 1, kFaint);
                d.AddText(cell, page.lblEmp[size_t(8 * row + k)], kCenter, 13, k == 7);
            }
            for (int r = 0; r < 5; ++r) {
                const QRectF prod(kProdX + r * kProdW, y, kProdW, kRowH);
                d.AddFrame(prod, 1, kFaint);
                d.AddText(prod, page.lblProd[size_t(5 * row + r)], kCenter, 13);
                const QRectF price(kPriceX + r * kPriceW, y, kPriceW, kRowH);
                d.AddFrame(price, 1, kFaint);
                d.AddText(price, page.lblPrice[size_t(5 * row + r)], kCenter, 12);
            }
            y += kRowH;
        }
        // The hatch is added after the price cells, so it lies over the whole price block of that
        // generation's rows.
        if (page.shpPrice[gi])
            d.AddHatch(QRectF(kPriceX, rowsTop, 5 * kPriceW, y - rowsTop), kCoverGround, kCoverHatch);

        // The point columns: a + b + c = city wealth, and the nation's column apart.
        y += 2;
        constexpr double boxW = 120, opW = 26;
        double x = kEmpX;
        const std::array<const QString*, 3> values{&page.lblResource[gi], &page.lblFree[gi],
                                                   &page.lblCash[gi]};
        const std::array<bool, 3> covers{page.shpRes[gi], page.shpFreeTime[gi], page.shpCash[gi]};
        // From x = 106, the boxes sit at 106, 252 and 398, each followed by a 26-wide sign. The
        // city wealth box then lands at 544.
        for (int col = 0; col < 3; ++col) {
            PointBox(d, x, y, boxW, page.lblPointName[3 * gi + size_t(col)], *values[size_t(col)],
                     covers[size_t(col)]);
            x += boxW;
            // The first two signs are lblPlus and the third is lblEquals. In Making Money these
            // are empty, so the boxes stand without signs.
            const QString op = col < 2 ? page.lblPlus[2 * gi + size_t(col)] : page.lblEquals[gi];
            d.AddText(QRectF(x, y + 16, opW, 28), op, kCenter, 18, true, kGrid);
            x += opW;
        }
        PointBox(d, x, y, boxW, page.lblWealth[gi], page.lblCityWealth[gi], page.shpCityWealth[gi]);
        // The nation box is 150 wide, starting at 984 - 150 = 834, so its right edge lines up with
        // the price block's right edge.
        PointBox(d, kPriceX + 5 * kPriceW - boxW - 30, y, boxW + 30, page.lblNWealth[gi],
                 page.lblNationWealth[gi], page.shpNationWealth[gi]);
        y += 48 + 12;
    }
    if (page.Color >= 0)
        Swatch(d, QRectF(kLabelX + 4, 18, 16, 16), page.Color);
    Decorate(d, decor);
    return d;
}

std::vector<SheetDrawing> ScoreSheetPrintPages(const MutuMod& m, const QString& cheat, int bankerTag)
{
    std::vector<SheetDrawing> pages;
    const ScoreSummaryPage summary = LoadSummary(m);
    // The summary is titled with the window caption and ruled in black.
    const ScorePrintDecor summaryDecor{summary.Caption, QColor(Qt::black), cheat};
    pages.push_back(SummaryDrawing(summary, &summaryDecor));
    for (int s = 1; s <= vocab::MaxPlayers; ++s) {
        const CPlayer* player = m.Players(s);
        if (!player)
            continue;
        // bankerTag decides which seat's title gets " (Banker)".
        const ScorePrintDecor decor{PlayerSheetTitle(player->Name(), s, bankerTag),
                                    PlayerRuleColor(player->Color()), cheat};
        pages.push_back(PlayerDrawing(LoadScore(m, s), &decor));
    }
    return pages;
}
