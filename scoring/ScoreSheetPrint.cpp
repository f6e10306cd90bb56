#include "scoring/ScoreSheetPrint.h"

#include "scoring/ScoreSheetLayout.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

// Paints the pages onto a paged device the given number of times. It returns false if the painter
// cannot begin, a new page fails, or ending the painter fails.
bool PrintSheets(QPagedPaintDevice& device, const std::vector<SheetDrawing>& pages, int copies)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    bool first = true;
    for (int copy = 0; copy < copies; ++copy)
        for (const SheetDrawing& page : pages) {
            // The device already has its first page, so a new page is started only before each
            // later page.
            if (!first && !device.newPage())
                return false;
            first = false;
            // Each drawing is scaled to the whole device page.
            PaintSheet(painter, page, QRectF(0, 0, device.width(), device.height()));
        }
    return painter.end();
}

bool WriteScoreSheetPdf(const QString& path, const MutuMod& m, const QString& cheat, int bankerTag,
                        QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = path + QStringLiteral(": ") + why;
        return false;
    };
    // QSaveFile writes to a temporary file, and the target is replaced only by commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    const std::vector<SheetDrawing> pages = ScoreSheetPrintPages(m, cheat, bankerTag);
    {
        // The writer lives in its own block so it is gone before the file is committed.
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Mutuara"));
        pdf.setTitle(LoadSummary(m).Caption);
        pdf.setResolution(300);
        // The pages are A4 landscape with 10 mm margins at 300 dpi.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        if (!PrintSheets(pdf, pages, 1))
            return fail(QStringLiteral("the score sheet cannot be drawn"));
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
