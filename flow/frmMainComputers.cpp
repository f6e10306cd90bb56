// The main window's side of the computer players: the View menu's "Computer &Moves" and
// "Computer &Pace", the busy sign in the status bar, and the people's commands that wait while
// a computer player moves.
#include "flow/frmMain.h"

#include "flow/ComputerTurns.h"
#include "flow/MainFlow.h"
#include "flow/frmMoveRecord.h"
#include "game/MutuMod.h"
#include "game/Vocabulary.h"
#include "ui/QtTable.h"
#include "ui/SeatMark.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

// Creates the computer turns and hands them and mod_ to table_. It docks the hidden move record,
// fed by each Noted signal, and adds the Moves and Pace entries to the View menu. It also adds the
// thinking sign to the status bar. It needs table_ and mnuView to exist already.
void frmMain::BuildComputerPlayers()
{
    computers_ = new ComputerTurns(mod_, flow_, this);
    table_->computers = computers_;
    table_->mod = &mod_;

    moveRecord_ = new frmMoveRecord(this);
    addDockWidget(Qt::RightDockWidgetArea, moveRecord_);
    moveRecord_->hide();
    connect(computers_, &ComputerTurns::Noted, moveRecord_, &frmMoveRecord::Add);

    mnuView->addSeparator();
    // The dock's own toggle action keeps the menu check and the dock's visibility in step both
    // ways.
    mnuVMoves = moveRecord_->toggleViewAction();
    mnuVMoves->setText(QStringLiteral("Computer &Moves"));
    mnuView->addAction(mnuVMoves);
    mnuVPace = mnuView->addMenu(QStringLiteral("Computer &Pace"));
    auto* group = new QActionGroup(mnuVPace);
    // The four paces are exclusive through the action group. The one equal to the current pace
    // starts checked.
    for (int p = 0; p < 4; ++p) {
        const auto pace = ComputerTurns::Pace(p);
        QAction* a = mnuVPace->addAction(ComputerTurns::PaceName(pace));
        a->setCheckable(true);
        a->setChecked(pace == computers_->CurrentPace());
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, pace] { computers_->SetPace(pace); });
        mnuVPaceEntry[size_t(p)] = a;
    }

    lblThinking = new QLabel(seatmark::Mark + QStringLiteral(" Computer players are thinking..."), this);
    lblThinking->setObjectName(QStringLiteral("lblThinking"));
    lblThinking->setContentsMargins(4, 0, 4, 0);
    lblThinking->setStyleSheet(QStringLiteral("color: #1d4e89; font-weight: bold;"));
    statusBar()->addPermanentWidget(lblThinking);
    lblThinking->hide();
    // When thinking ends, ApplyCommands runs so the commands that were held back can be enabled
    // again.
    computers_->onThinking = [this](bool thinking) {
        lblThinking->setVisible(thinking);
        if (!thinking)
            ApplyCommands();
    };
    computers_->onMoved = [this] { ApplyCommands(); };
}

// Passes done straight through. Only a finished load clears the record and tells the computers a
// new game began.
bool frmMain::Loaded(bool done)
{
    if (done) {
        moveRecord_->Clear();
        computers_->NewGameStarted();
    }
    return done;
}

// True only when the computer players are seated and no person is.
bool frmMain::Spectating() const { return computers_ && computers_->Seated() && !computers_->AnyPerson(); }

bool frmMain::Refused(const QString& command)
{
    // Looking is always allowed: zoom, scores, legend, information.
    if (command.startsWith(QLatin1String("Zoom")) || command == QLatin1String("Fit To Window") ||
        command == QLatin1String("Score") || command == QLatin1String("Legend") ||
        command.startsWith(QLatin1String("Show ")))
        return false;
    // An empty reason means allowed. A non-empty reason is shown in the status bar and refuses the
    // command.
    QString why = computers_ ? computers_->Refusal(command) : QString();
    if (why.isEmpty() && command == QLatin1String("Turn") && mod_.GameType == vocab::MakingMoney) {
        const FlowState& f = mod_.Flow;
        // TurnPosition is clamped to 0..6 before it indexes PlayerOrder. For example, 9 reads
        // index 6.
        const int seat = f.PlayerOrder[size_t(std::clamp<int>(f.TurnPosition, 0, 6))];
        if (computers_->IsComputer(seat))
            why = QStringLiteral("It is %1's turn; the computer plays it.").arg(mod_.Players(seat)->Name());
    }
    if (why.isEmpty())
        return false;
    lblStatus->setText(why);
    return true;
}
