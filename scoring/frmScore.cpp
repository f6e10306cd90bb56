/*
 * The score sheet dialog has a tab bar and two ScorePageView panels, one for the summary and one
 * for the selected player. Only one panel is visible at a time. Setup syncs the tabs with the
 * seats, rebuilds the summary and returns to the summary tab. Each tab change reloads the player
 * page from mod_. Printing rebuilds the sheet's pages from mod_ and draws them through a QPrinter
 * owned by the dialog, which keeps the user's print settings between calls.
 */
#include "scoring/frmScore.h"
#include "ui/SeatMark.h"

#include "game/MutuMod.h"
#include "flow/Table.h"
#include "scoring/ScorePageView.h"
#include "scoring/ScoreSheetLayout.h"
#include "scoring/ScoreSheetPrint.h"
#include "ui/PlayerTabs.h"
#include "ui/Stacking.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>

frmScore::frmScore(const MutuMod& mod, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), mod_(mod),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("frmScore"));
    setWindowTitle(QStringLiteral("Mutuara Scores"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(0);
    tabPlayers = new QTabBar(this);
    tabPlayers->setObjectName(QStringLiteral("tabPlayers"));
    tabPlayers->addTab(QStringLiteral("Summary"));
    // The summary tab carries 0 as its data; ShowTab shows the summary panel when the selected
    // seat is 0.
    tabPlayers->setTabData(0, 0);
    tabPlayers->setDrawBase(false);
    tabPlayers->setExpanding(false);
    layout->addWidget(tabPlayers);
    for (size_t i = 0; i < pnlScore.size(); ++i) {
        pnlScore[i] = new ScorePageView(this);
        pnlScore[i]->setObjectName(QStringLiteral("pnlScore%1").arg(i));
        layout->addWidget(pnlScore[i], 1);
    }
    // Both panels sit in the layout with stretch 1, so the visible one takes the space.
    pnlScore[1]->hide();
    layout->addSpacing(10);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(88);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(tabPlayers, &QTabBar::currentChanged, this, [this] { ShowTab(); });
    auto* nextTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(nextTab, &QShortcut::activated, this, [this] { SelectNextTab(tabPlayers); });

    printer_->setDocName(QStringLiteral("Mutuara Scores"));
    // The name and orientation are set once; the print dialog can change them later and the
    // printer keeps that choice.
    printer_->setPageOrientation(QPageLayout::Landscape);
    Setup();
    resize(sizeHint()); // the pages at their own size; smaller windows scale them down
}

frmScore::~frmScore() = default;

void frmScore::Setup()
{
    SyncPlayerTabs(tabPlayers, mod_);
    LoadSummary();
    tabPlayers->setCurrentIndex(0);
    ShowTab();
}

void frmScore::LoadSummary()
{
    summary_ = ::LoadSummary(mod_);
    // Only seats that hold a computer player get the computer mark.
    for (int seat = 1; seat <= 6; ++seat)
        summary_.lblPlayer[size_t(seat - 1)] =
            seatmark::Named(summary_.lblPlayer[size_t(seat - 1)], mod_.Flow.IsComputer(seat) && mod_.Players(seat));
    setWindowTitle(summary_.Caption);
    pnlScore[0]->SetDrawing(SummaryDrawing(summary_));
}

void frmScore::LoadScore(int seat)
{
    player_ = ::LoadScore(mod_, seat);
    pnlScore[1]->SetDrawing(PlayerDrawing(player_));
}

void frmScore::ShowTab()
{
    const int seat = SelectedSeat(tabPlayers);
    // The page is rebuilt at each selection, so it follows the current state of mod_.
    if (seat > 0)
        LoadScore(seat);
    pnlScore[0]->setVisible(seat == 0);
    pnlScore[1]->setVisible(seat > 0);
}

void frmScore::done(int result)
{
    QDialog::done(result);
    // Resetting to the summary after closing means the next showing starts there. Through
    // currentChanged it also runs ShowTab.
    tabPlayers->setCurrentIndex(0);
}

bool frmScore::PrintScore(QPagedPaintDevice& device, int copies)
{
    const std::vector<SheetDrawing> pages =
        ScoreSheetPrintPages(mod_, ScoreCheatText(mod_, QDate::currentDate()), ScoreBankerTag(mod_));
    return PrintSheets(device, pages, copies);
}

bool frmScore::PrintScores()
{
    QPrintDialog dialog(printer_.get(), parentWidget() ? parentWidget() : this);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    dialog.setWindowTitle(QStringLiteral("Print Scores"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (ExecModal(&dialog) != QDialog::Accepted)
        return false;
    // Every copy is the whole sheet, so the copies are printed here rather than by the printer.
    const int copies = std::max(1, printer_->copyCount());
    // The count is put back afterwards so the dialog offers the same number next time; a count
    // below 1 is treated as 1.
    printer_->setCopyCount(1);
    const bool printed = PrintScore(*printer_, copies);
    printer_->setCopyCount(copies);
    // The message is shown only when an Ask target exists.
    if (!printed && mod_.Ask())
        mod_.Ask()->ShowMessage(QStringLiteral("The scores could not be printed."),
                                int(msg::OKOnly) | int(msg::Exclamation), QStringLiteral("App.Title"));
    return printed;
}
