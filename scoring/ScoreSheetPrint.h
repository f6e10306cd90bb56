#pragma once

// Putting the score sheet on paper: the pages of a copy drawn on any paged device (a printer or a
// PDF writer), and a score sheet written straight to a PDF file.

#include "scoring/SheetDrawing.h"

#include <QString>
#include <vector>

class MutuMod;
class QPagedPaintDevice;

// Draws the pages copies times, each on a page of its own, scaled to the printable area. False
// when the device cannot be painted on.
bool PrintSheets(QPagedPaintDevice& device, const std::vector<SheetDrawing>& pages, int copies);

// Writes the score sheet of the game (the summary, then one page per player) as a landscape PDF.
// The file is replaced only once it is complete; on failure *error says why.
bool WriteScoreSheetPdf(const QString& path, const MutuMod& m, const QString& cheat, int bankerTag,
                        QString* error = nullptr);
