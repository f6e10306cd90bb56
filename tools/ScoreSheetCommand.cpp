#include "tools/ToolCommands.h"

#include "game/MutuMod.h"
#include "savegame/SaveViewing.h"
#include "scoring/ScoreSheet.h"
#include "scoring/ScoreSheetPrint.h"

#include <QDate>
#include <QTextStream>

// score-sheet FILE --pdf OUT.pdf: the score sheet of a saved game, as "&Print Scores" prints it,
// written to a PDF file. Only reads the saved game.
int RunScoreSheet(const QStringList& args)
{
    if (args.size() != 3 || args[1] != QLatin1String("--pdf")) {
        QTextStream(stderr) << "usage: mutuara-tool score-sheet FILE --pdf OUT.pdf\n";
        return 2;
    }
    MutuMod game;
    QString error;
    if (!savegame::ReadGameForViewing(args[0], game, &error)) {
        QTextStream(stderr) << args[0] << " is not a saved game that can be read:\n  " << error << "\n";
        return 1;
    }
    if (!WriteScoreSheetPdf(args[2], game, ScoreCheatText(game, QDate::currentDate()),
                            ScoreBankerTag(game), &error)) {
        QTextStream(stderr) << error << "\n";
        return 1;
    }
    return 0;
}
