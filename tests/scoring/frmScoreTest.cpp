#include "flow/MainFlow.h"
#include "flow/frmInfo.h"
#include "flow/frmMain.h"
#include "game/MutuMod.h"
#include "savegame/SaveViewing.h"
#include "scoring/ScorePageView.h"
#include "scoring/ScoreSheetLayout.h"
#include "scoring/frmScore.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/PdfText.h"
#include "tests/support/SimulatedGames.h"
#include "tests/support/TinyMapFolder.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const char* const kTypeNames[] = {"barter", "majority", "money", "autonomy"};

// Answers the print dialog the way a player keeps a PDF: the platform's PDF printer, a file
// name and the number of copies.
void PrintToPdf(const QString& path, int copies)
{
    WhenModal([path, copies](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(dialog, nullptr) << w->metaObject()->className();
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        const int pdf = printers->findText(QStringLiteral("Print to File (PDF)"));
        ASSERT_GE(pdf, 0) << "the PDF printer is one of the printers";
        printers->setCurrentIndex(pdf);
        dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(path);
        dialog->findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(copies);
        dialog->accept();
    });
}

// A finished simulated game of the type, read into m.
void FinishedGame(const QTemporaryDir& dir, int type, int players, MutuMod& m)
{
    QString error;
    ASSERT_TRUE(savegame::ReadGameForViewing(SimulatedGame(dir, type, players), m, &error))
        << error.toStdString();
    ASSERT_EQ(m.Generation, 3);
}

// Every page of a printed copy holds what its window page shows: the names and their scores.
void ExpectPagesHold(const QString& pdf, int firstPage, const MutuMod& m)
{
    const ScoreSummaryPage summary = LoadSummary(m);
    const QString text = PdfPageText(pdf, firstPage);
    EXPECT_TRUE(text.contains(summary.Caption));
    int page = firstPage;
    for (int s = 1; s <= 6; ++s) {
        const CPlayer* p = m.Players(s);
        if (!p)
            continue;
        EXPECT_TRUE(text.contains(p->Name())) << p->Name().toStdString();
        EXPECT_FALSE(summary.lblFinalGrade[size_t(s - 1)].isEmpty());
        EXPECT_TRUE(text.contains(summary.lblFinalGrade[size_t(s - 1)]))
            << summary.lblFinalGrade[size_t(s - 1)].toStdString();
        for (int col = 0; col < 6; ++col)
            EXPECT_TRUE(text.contains(summary.lblSCityWealth[size_t(6 * col + s - 1)]));

        const QString own = PdfPageText(pdf, ++page);
        const ScorePlayerPage sheet = LoadScore(m, s);
        EXPECT_TRUE(own.contains(PlayerSheetTitle(p->Name(), s, ScoreBankerTag(m)))) << own.toStdString();
        for (size_t g = 0; g < 3; ++g) {
            EXPECT_FALSE(sheet.lblCityWealth[g].isEmpty());
            for (const QString& value : {sheet.lblResource[g], sheet.lblFree[g], sheet.lblCash[g],
                                         sheet.lblCityWealth[g], sheet.lblNationWealth[g]})
                EXPECT_TRUE(own.contains(value)) << value.toStdString() << " on page " << page;
        }
    }
}

// The window for a finished game of each type: every page looked at, and the printout through
// the print dialog's PDF printer holds the summary and one page per player.
TEST(frmScore, EveryTypeShowsItsPagesAndPrintsThemToPdf)
{
    QTemporaryDir dir;
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(kTypeNames[type]);
        MutuMod m;
        FinishedGame(dir, type, 3, m);
        frmScore w(m);
        w.Setup();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.windowTitle(), "Mutuara Scores for " + vocab::GameTypeName(type));
        ASSERT_EQ(w.tabPlayers->count(), 4);
        EXPECT_TRUE(w.pnlScore[0]->isVisible());
        EXPECT_EQ(w.pnlScore[0]->Drawing().Texts(), SummaryDrawing(LoadSummary(m)).Texts());
        SaveShot(&w, QStringLiteral("score-%1-summary").arg(kTypeNames[type]));
        for (int tab = 1; tab < w.tabPlayers->count(); ++tab) {
            w.tabPlayers->setCurrentIndex(tab);
            EXPECT_TRUE(w.pnlScore[1]->isVisible());
            EXPECT_FALSE(w.pnlScore[0]->isVisible());
            EXPECT_EQ(w.PlayerPage().Seat, tab);
            EXPECT_EQ(w.PlayerPage().Name, w.tabPlayers->tabText(tab));
            SaveShot(&w, QStringLiteral("score-%1-player%2").arg(kTypeNames[type]).arg(tab));
        }

        const QString pdf = dir.filePath(QStringLiteral("scores-%1.pdf").arg(kTypeNames[type]));
        PrintToPdf(pdf, 1);
        ASSERT_TRUE(w.PrintScores());
        ASSERT_EQ(PdfPageCount(pdf), 4);
        ExpectPagesHold(pdf, 1, m);
        if (const QString shots = qEnvironmentVariable("MUTUARA_SCREENSHOTS"); !shots.isEmpty())
            QFile::copy(pdf, shots + "/" + QFileInfo(pdf).fileName());
    }
}

// Two copies in Making Money: the summary and each player's page twice, the Banker's page says
// so.
TEST(frmScore, TwoCopiesOfAMakingMoneySheet)
{
    QTemporaryDir dir;
    MutuMod m;
    FinishedGame(dir, vocab::MakingMoney, 2, m);
    const int banker = m.Flow.Banker;
    ASSERT_TRUE(banker == 1 || banker == 2);
    frmScore w(m);
    const QString pdf = dir.filePath("two.pdf");
    PrintToPdf(pdf, 2);
    ASSERT_TRUE(w.PrintScores());
    ASSERT_EQ(PdfPageCount(pdf), 6);
    for (int copy = 0; copy < 2; ++copy) {
        ExpectPagesHold(pdf, 1 + 3 * copy, m);
        EXPECT_TRUE(PdfPageText(pdf, 1 + 3 * copy + banker).contains(" (Banker)"));
        EXPECT_FALSE(PdfPageText(pdf, 1 + 3 * copy + 3 - banker).contains(" (Banker)"));
    }
    // The dialog remembers the copies for the next printout.
    EXPECT_EQ(w.Printer()->copyCount(), 2);
}

TEST(frmScore, CancellingThePrintDialogPrintsNothing)
{
    QTemporaryDir dir;
    MutuMod m;
    FinishedGame(dir, vocab::Barter, 1, m);
    frmScore w(m);
    WhenModal([](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); });
    EXPECT_FALSE(w.PrintScores());
}

TEST(frmScore, CtrlTabWrapsAndClosingReturnsToTheSummary)
{
    QTemporaryDir dir;
    MutuMod m;
    FinishedGame(dir, vocab::Autonomy, 2, m);
    frmScore w(m);
    w.Setup();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&w, Qt::Key_Tab, Qt::ControlModifier);
        seen << w.tabPlayers->tabText(w.tabPlayers->currentIndex());
    }
    EXPECT_EQ(seen, (QStringList{m.Players(1)->Name(), m.Players(2)->Name(), "Summary"}));
    EXPECT_TRUE(w.pnlScore[0]->isVisible());
    w.tabPlayers->setCurrentIndex(2);
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.tabPlayers->currentIndex(), 0);
}

// "&Print Scores" on the main window prints the sheet of the game it holds.
TEST(frmScore, PrintScoresFromTheGameMenu)
{
    QTemporaryDir dir;
    TinyMapFolder maps;
    MutuMod mod;
    MainFlow flow(mod);
    mod.Flow.MapFolder = maps.Path();
    frmMain w(mod, flow);
    FinishedGame(dir, vocab::MajorityRule, 2, mod);
    const QString pdf = dir.filePath("menu.pdf");
    PrintToPdf(pdf, 1);
    flow.RunCommand(QStringLiteral("Print Scores"));
    ASSERT_EQ(PdfPageCount(pdf), 3);
    ExpectPagesHold(pdf, 1, mod);

    // The toolbar's score button shows the sheet modally, on its summary.
    QString shown;
    WhenModal([&](QWidget* d) {
        shown = d->objectName();
        EXPECT_EQ(w.Score()->tabPlayers->count(), 3);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    flow.RunCommand(QStringLiteral("Score"));
    EXPECT_EQ(shown, "frmScore");
    // "Show &City Info" opens the information window's city page on the summary tab.
    flow.RunCommand(QStringLiteral("Show City Info"));
    EXPECT_TRUE(w.Info()->isVisible());
    EXPECT_EQ(w.Info()->CurrentPanel(), 8);
    EXPECT_EQ(w.Info()->windowTitle(), "Show City Info");
    // The board popup's entry opens it on the tab of the clicked city's owner.
    auto city = std::make_unique<CCity>();
    city->SetLocation(QStringLiteral("B2"));
    mod.SetCities(2, 3, std::move(city));
    mod.Click.ClickedLocation = QStringLiteral("B2");
    flow.RunCommand(QStringLiteral("Show Clicked City Info"));
    EXPECT_EQ(w.Info()->CurrentPanel(), 10);
}

} // namespace

// The summary grades the third generation's cities: in Barter each player's own average, in
// Majority Rule the nation's average for everybody. Cy's second city starved in generation 2
// and scores nothing after. (The players' guide shows the Barter sheet.)
TEST(frmScore, TheSummaryGradesTheThirdGenerationsCities)
{
    struct Seat {
        const char* name;
        int color;
        std::array<int16_t, 6> wealth; // generation 1 city 1; 2: cities 1, 2; 3: cities 1..3
    };
    const Seat seats[] = {{"Ann", 0, {58, 61, 59, 64, 65, 66}},
                          {"Bob", 3, {50, 60, 55, 60, 65, 67}},
                          {"Cy", 2, {52, 57, -20, 58, 0, 47}}};
    struct Case {
        int type;
        std::array<const char*, 3> grades;
    };
    // Majority Rule: (195 + 192 + 105) / 9 = 54.7.
    for (const Case& c : {Case{vocab::Barter, {"A (65)", "A- (64)", "E (35)"}},
                          Case{vocab::MajorityRule, {"C+ (55)", "C+ (55)", "C+ (55)"}}}) {
        SCOPED_TRACE(c.type);
        MutuMod m;
        m.GameType = int16_t(c.type);
        m.Generation = 3;
        m.Step = 2;
        for (int s = 1; s <= 3; ++s) {
            auto p = std::make_unique<CPlayer>();
            const Seat& seat = seats[s - 1];
            p->SetName(seat.name);
            p->SetColor(int16_t(seat.color));
            const std::array<std::pair<int, int>, 6> cells{{{1, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}, {3, 3}}};
            for (size_t k = 0; k < cells.size(); ++k)
                p->SetCityWealth(cells[k].first, cells[k].second, seat.wealth[k]);
            m.SetPlayers(s, std::move(p));
        }
        m.ScoredGeneration = 3;
        frmScore w(m);
        w.Setup();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const ScoreSummaryPage page = LoadSummary(m);
        EXPECT_EQ(page.lblHeading[4], "Final Grade");
        const QStringList texts = w.pnlScore[0]->Drawing().Texts();
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(page.lblFinalGrade[size_t(s)], c.grades[size_t(s)]) << seats[s].name;
            EXPECT_TRUE(texts.contains(c.grades[size_t(s)])) << "the sheet shows " << c.grades[size_t(s)];
        }
        if (c.type == vocab::Barter)
            SaveShot(&w, "guide-grades");
    }
}
