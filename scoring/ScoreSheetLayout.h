#pragma once

// Where everything of the score sheet sits: the summary page and a player's page laid out as
// drawings, on screen (paper coloured, framed) or for the printer (white, with the title, its
// rule and the cheat label above the sheet).

#include "scoring/ScoreSheet.h"
#include "scoring/SheetDrawing.h"

#include <vector>

class MutuMod;

// Both pages have this size on screen; a printed page adds the title band above.
inline constexpr double ScorePageWidth = 1000;
inline constexpr double ScorePageHeight = 500;
inline constexpr double ScoreTitleBand = 56;

// decor == nullptr: the page as the window shows it.
SheetDrawing SummaryDrawing(const ScoreSummaryPage& page, const ScorePrintDecor* decor = nullptr);
SheetDrawing PlayerDrawing(const ScorePlayerPage& page, const ScorePrintDecor* decor = nullptr);

// The pages of one printed copy: the summary titled with the window caption and a black rule,
// then the page of every seat holding a player, titled with the name and ruled in the player's
// colour.
std::vector<SheetDrawing> ScoreSheetPrintPages(const MutuMod& m, const QString& cheat,
                                               int bankerTag);
