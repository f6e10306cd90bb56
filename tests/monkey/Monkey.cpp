/*
 * Drives the running program with random input from a seeded generator, one event per timer tick,
 * and checks the game's rules between events. Each Step schedules the next tick and then deals
 * with whatever holds the input. An open menu gets an entry or is closed, other popups are closed,
 * file dialogs get a path, print dialogs are rejected, and other modal windows get clicks, typing
 * and keys. Only when nothing stands in front does it check the invariants and act on the main
 * window. Fail keeps the first failure and calls Finish, which schedules CloseStep ticks that
 * close every window as a player would and then leave the event loop.
 */
#include "tests/monkey/Monkey.h"

#include "flow/frmMain.h"
#include "game/MutuMod.h"
#include "sim/Invariants.h"
#include "ui/GameApplication.h"
#include "ui/MainBoard.h"
#include "ui/QtTable.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>
#include <cstdio>
#include <tessellon/Tessellon.h>

namespace {

// Modal windows open inside one another no deeper than this: beyond it the top one is closed.
constexpr int kMaxModalDepth = 6;

// Counts the visible modal top-level windows, which is the nesting that kMaxModalDepth bounds.
int ModalDepth()
{
    int depth = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->isModal())
            ++depth;
    return depth;
}

} // namespace

Monkey::Monkey(frmMain& window, MutuMod& mod, QStringList pool, QString saveFolder, Options options)
    : w_(window), mod_(mod), pool_(std::move(pool)), saveFolder_(std::move(saveFolder)), options_(options),
      rng_(options.Seed)
{
    // An error escaping to the event dispatch ends the run as a failure; Finish removes the hook
    // again.
    GameApplication::SetTopLevelErrorHook([this](const QString& message) {
        Fail(QStringLiteral("an error reached the event dispatch: %1").arg(message));
    });
}

void Monkey::Start()
{
    clock_.start();
    // Deferred so that the first step runs inside the event loop the caller starts.
    QTimer::singleShot(0, this, [this] { Step(); });
}

void Monkey::Count(const char* kind) { ++counts_[QString::fromLatin1(kind)]; }

QString Monkey::Summary() const
{
    QStringList parts;
    for (auto it = counts_.begin(); it != counts_.end(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return parts.join(QStringLiteral(", "));
}

void Monkey::Fail(const QString& why)
{
    // Only the first failure is kept, so the report names the event where things first went wrong.
    if (!failure_.isEmpty())
        return;
    failure_ = QStringLiteral("event %1 (generation %2, step %3): %4")
                   .arg(done_)
                   .arg(mod_.Generation)
                   .arg(mod_.Step)
                   .arg(why);
    Finish();
}

void Monkey::Step()
{
    if (finishing_)
        return;
    // A Seconds of zero or less means no time limit, while Events always limits the run.
    if (done_ >= options_.Events || (options_.Seconds > 0 && Seconds() >= options_.Seconds)) {
        Finish();
        return;
    }
    ++done_;
    // The next step is asked for first: a window this one opens runs its own event loop, and the
    // monkey goes on inside it.
    QTimer::singleShot(0, this, [this] { Step(); });

    QWidget* popup = QApplication::activePopupWidget();
    QWidget* modal = QApplication::activeModalWidget();
    // Exit and Print are never picked, and neither are separators or entries that open submenus.
    if (auto* menu = qobject_cast<QMenu*>(popup)) {
        QList<QAction*> entries;
        for (QAction* a : menu->actions())
            if (a->isEnabled() && a->isVisible() && !a->isSeparator() && !a->menu() && a != w_.mnuGExit &&
                a != w_.mnuGPrint)
                entries << a;
        Count("menu");
        if (entries.isEmpty() || Chance(30))
            menu->close();
        else
            entries[Pick(int(entries.size()))]->trigger(), menu->close();
        return;
    }
    if (popup) {
        Count("popup");
        popup->close();
        return;
    }
    if (modal) {
        // Past the depth limit the top window is rejected or closed instead of being given input.
        if (ModalDepth() > kMaxModalDepth) {
            Count("too deep");
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
            else
                modal->close();
            return;
        }
        if (auto* files = qobject_cast<QFileDialog*>(modal))
            return AnswerFileDialog(files);
        if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
            Count("print");
            print->reject();
            return;
        }
        ActOnWindow(modal);
        return;
    }
    // Rules are checked only when no popup or modal window is open, between whole actions on the
    // main window.
    Check();
    if (!failure_.isEmpty())
        return;
    ActOnMain();
}

void Monkey::Check()
{
    // The money range is checked only when the general invariants hold, so the report gives a
    // single reason.
    const QString broken = invariants::FirstViolation(mod_);
    const QString money = broken.isEmpty() ? invariants::MoneyInRange(mod_) : QString();
    if (!broken.isEmpty() || !money.isEmpty())
        Fail(QStringLiteral("the game breaks a rule: %1").arg(broken.isEmpty() ? money : broken));
}

QPoint Monkey::RandomPointIn(const QWidget* widget)
{
    // qMax keeps each range at least 1 for a widget of zero width or height.
    return QPoint(Pick(qMax(1, widget->width())), Pick(qMax(1, widget->height())));
}

void Monkey::ClickBoard(bool drag)
{
    tessellon::Tessellon* board = w_.tsBoard;
    // Mostly where the game is: a city's cell or one beside it; else anywhere in view.
    QPoint at;
    QList<QPoint> cities;
    // Cells are converted to widget pixels by dividing the board's twip positions by its twips per
    // pixel.
    if (mod_.Board.IsLoaded())
        for (int p = 1; p <= vocab::MaxPlayers; ++p)
            for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
                if (const CCity* city = mod_.Cities(p, c); city && MutuMod::IsLocationSet(city->Location())) {
                    int x = 0, y = 0;
                    mod_.Naming().CellCoords(city->Location(), &x, &y);
                    if (board->OnBoard(int16_t(x), int16_t(y)))
                        cities << QPoint(int(board->CenterX(int16_t(x), int16_t(y)) / board->PixelTwips()),
                                         int(board->CenterY(int16_t(y), int16_t(x)) / board->PixelTwips()));
                }
    // The visible part of the board is the panel's area mapped into board coordinates and clipped
    // to the board.
    const QRect view = QRect(board->mapFrom(w_.pnlBoard, QPoint(0, 0)), w_.pnlBoard->size()).intersected(board->rect());
    if (!cities.isEmpty() && Chance(60)) {
        const int spread = int(board->CellWidth() / board->PixelTwips());
        // The offset spans up to one cell width each way, so the click lands on the city's cell or
        // a neighbour.
        at = cities[Pick(int(cities.size()))] + QPoint(Pick(2 * spread + 1) - spread, Pick(2 * spread + 1) - spread);
    } else if (!view.isEmpty()) {
        at = view.topLeft() + RandomPointIn(w_.pnlBoard);
    }
    // Whatever lies there gets the click: a hex panel, a label, or the board itself.
    QWidget* target = board->childAt(at);
    // With no city chosen and an empty view, at is still (0, 0); if no child lies there, the board
    // itself is the target.
    const QPoint local = target ? target->mapFrom(board, at) : at;
    if (!target)
        target = board;
    // Mostly the left button, otherwise right or middle in equal share.
    const Qt::MouseButton button = Chance(85) ? Qt::LeftButton : Chance(50) ? Qt::RightButton : Qt::MiddleButton;
    if (!drag) {
        Count("board click");
        if (Chance(10))
            QTest::mouseDClick(target, button, {}, local);
        else
            QTest::mouseClick(target, button, {}, local);
        return;
    }
    Count("board drag");
    QTest::mousePress(target, button, {}, local);
    // The drag ends up to 100 pixels away on each axis, possibly outside the target.
    const QPoint to = local + QPoint(Pick(200) - 100, Pick(200) - 100);
    QTest::mouseMove(target, to);
    QTest::mouseRelease(target, button, {}, to);
}

void Monkey::PressKey(QWidget* target, bool mainWindow)
{
    static const int keys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_5, Qt::Key_9, Qt::Key_Space,
                               Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Down,
                               Qt::Key_Left, Qt::Key_Right, Qt::Key_Y, Qt::Key_N, Qt::Key_O, Qt::Key_C,
                               Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F2, Qt::Key_F3, Qt::Key_PageDown};
    int key = keys[Pick(int(std::size(keys)))];
    Qt::KeyboardModifiers mods;
    if (Chance(15))
        mods = Qt::AltModifier; // a button's or a menu's accelerator
    else if (mainWindow && Chance(10))
        mods = Qt::ControlModifier;
    // Ctrl+X leaves the program, which the monkey does not do.
    if (mods == Qt::ControlModifier && key == Qt::Key_X)
        key = Qt::Key_S;
    Count("key");
    QWidget* focus = QApplication::focusWidget();
    // The key goes to the focused widget when it lies inside the target, so a dialog's focused
    // field gets the typing; otherwise it goes to the target itself.
    QTest::keyClick(focus && target->isAncestorOf(focus) ? focus : target, Qt::Key(key), mods);
}

void Monkey::TriggerMenuEntry()
{
    QList<QAction*> entries;
    for (QMenu* menu : {w_.mnuGame, w_.mnuView, w_.mnuZoom, w_.mnuAction, w_.mnuHelp, w_.mnuHCard})
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && !a->menu())
                entries << a;
    for (QAction* a : w_.tbButton)
        entries << a;
    entries << w_.mnuEndPhase;
    // Null toolbar slots, disabled commands, Exit and Print are dropped.
    QList<QAction*> usable;
    for (QAction* a : entries)
        if (a && a->isEnabled() && a != w_.mnuGExit && a != w_.mnuGPrint)
            usable << a;
    if (usable.isEmpty())
        return;
    QAction* a = usable[Pick(int(usable.size()))];
    Count("command");
    // In verbose mode each command is logged on stderr with its event number.
    if (options_.Verbose)
        std::fprintf(stderr, "%lld: %s\n", done_, qPrintable(a->text()));
    a->trigger();
}

void Monkey::ActOnMain()
{
    // The main window going away outside Finish counts as a failure.
    if (!w_.isVisible())
        return Fail(QStringLiteral("the main window closed"));
    // The roll is cut into bands for board click, drag, strip icon, command, key, hover, wheel and
    // panel click, and the rest resize the window; the plain board click has the widest band.
    const int roll = Pick(100);
    if (roll < 35) {
        ClickBoard(false);
    } else if (roll < 42) {
        ClickBoard(true);
    } else if (roll < 50) {
        QList<QWidget*> icons;
        for (QWidget* icon : w_.picCity)
            if (icon && icon->isVisible())
                icons << icon;
        // With no icon shown, the step becomes a board click.
        if (icons.isEmpty())
            return ClickBoard(false);
        Count("strip icon");
        QTest::mouseClick(icons[Pick(int(icons.size()))], Qt::LeftButton);
    } else if (roll < 70) {
        TriggerMenuEntry();
    } else if (roll < 80) {
        PressKey(&w_, true);
    } else if (roll < 85) {
        Count("hover");
        QTest::mouseMove(w_.tsBoard, w_.tsBoard->mapFrom(w_.pnlBoard, RandomPointIn(w_.pnlBoard)));
    } else if (roll < 89) {
        Count("wheel");
        const QPoint at = w_.tsBoard->mapFrom(w_.pnlBoard, RandomPointIn(w_.pnlBoard));
        const Qt::KeyboardModifiers mods = Chance(40) ? Qt::ControlModifier : Chance(30) ? Qt::ShiftModifier
                                                                                       : Qt::NoModifier;
        // One wheel notch of 120 units, up or down, is sent straight to the board with Control,
        // Shift or no modifier.
        QWheelEvent wheel(at, w_.tsBoard->mapToGlobal(at), QPoint(), QPoint(0, Chance(50) ? 120 : -120), Qt::NoButton,
                          mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w_.tsBoard, &wheel);
    } else if (roll < 96) {
        // The panels and windows beside and over the board.
        QList<QWidget*> around;
        // Every visible, enabled widget outside the board and its children, the menu bar and the
        // tool bar qualifies, plus other visible non-modal top-level windows that are not menus.
        for (QWidget* child : w_.findChildren<QWidget*>())
            if (child->isVisible() && child->isEnabled() && child != w_.tsBoard && !w_.tsBoard->isAncestorOf(child) &&
                !qobject_cast<QMenuBar*>(child) && !qobject_cast<QToolBar*>(child) && child->width() > 2)
                around << child;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &w_ && top->isVisible() && !top->isModal() && !qobject_cast<QMenu*>(top))
                around << top;
        if (around.isEmpty())
            return ClickBoard(false);
        QWidget* target = around[Pick(int(around.size()))];
        Count("panel click");
        QTest::mouseClick(target, Qt::LeftButton, {}, RandomPointIn(target));
    } else {
        Count("resize");
        w_.resize(600 + Pick(1000), 450 + Pick(550));
    }
}

void Monkey::ActOnWindow(QWidget* window)
{
    QList<QWidget*> targets;
    // Targets are input widgets plus bare QWidget, label and frame children, so custom-drawn areas
    // get clicks too.
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->isVisible() && child->isEnabled() && child->width() > 1 &&
            (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child) ||
             qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QAbstractSlider*>(child) ||
             qobject_cast<QComboBox*>(child) || qobject_cast<QTabBar*>(child) ||
             qobject_cast<QAbstractItemView*>(child) || child->metaObject() == &QWidget::staticMetaObject ||
             child->inherits("QLabel") || child->inherits("QFrame")))
            targets << child;
    const int roll = Pick(100);
    if (roll < 55 && !targets.isEmpty()) {
        QWidget* target = targets[Pick(int(targets.size()))];
        Count("window click");
        // A combo box is mostly given a random index directly; a click would open its popup, which
        // the next step closes.
        if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->count() > 0 && Chance(70))
            combo->setCurrentIndex(Pick(combo->count()));
        else
            QTest::mouseClick(target, Qt::LeftButton, {}, RandomPointIn(target));
    } else if (roll < 65 && !targets.isEmpty()) {
        QList<QLineEdit*> edits = window->findChildren<QLineEdit*>();
        edits.erase(std::remove_if(edits.begin(), edits.end(), [](QLineEdit* e) { return !e->isVisible() || !e->isEnabled(); }),
                    edits.end());
        // When no line edit is usable, typing falls back to a key press.
        if (edits.isEmpty())
            return PressKey(window, false);
        // Edge inputs: zero, large and negative numbers, an overlong number, letters, an empty
        // string, a space, and text with a slash or a % placeholder.
        static const char* texts[] = {"0", "7", "25", "1000", "-3", "99999999999", "Ann", "", "x y", "/fillp", "%1"};
        Count("typing");
        QLineEdit* edit = edits[Pick(int(edits.size()))];
        edit->setFocus();
        // Selecting all first makes the typed text replace the old text.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(texts[Pick(int(std::size(texts)))]));
    } else if (roll < 95) {
        PressKey(window, false);
    } else {
        Count("window escape");
        QTest::keyClick(window, Qt::Key_Escape);
    }
}

void Monkey::AnswerFileDialog(QFileDialog* dialog)
{
    Count("file dialog");
    if (Chance(15))
        return dialog->reject();
    QString path;
    // Open dialogs get a pool file, damaged copies included. Save dialogs mostly write one of five
    // rotating names, and sometimes a path inside a subfolder named no-such-folder.
    if (dialog->acceptMode() == QFileDialog::AcceptOpen)
        path = pool_.isEmpty() ? QString() : pool_[Pick(int(pool_.size()))];
    else if (Chance(5))
        path = QDir(saveFolder_).filePath(QStringLiteral("no-such-folder/game.svg"));
    else
        path = QDir(saveFolder_).filePath(QStringLiteral("monkey-%1.svg").arg(saves_++ % 5));
    if (options_.Verbose)
        std::fprintf(stderr, "%lld: file %s\n", done_, qPrintable(path));
    // The path is typed into the child line edit with this object name and the dialog is accepted;
    // if there is no such edit, or no path, the dialog is rejected.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name || path.isEmpty())
        return dialog->reject();
    name->setText(path);
    static_cast<QDialog*>(dialog)->accept();
}

void Monkey::Finish()
{
    if (finishing_)
        return;
    // Set before anything else, so Step and any second Finish return at once.
    finishing_ = true;
    // Errors raised while closing no longer reach Fail.
    GameApplication::SetTopLevelErrorHook({});
    finishClock_.start();
    QTimer::singleShot(0, this, [this] { CloseStep(); });
}

void Monkey::CloseStep()
{
    // The program is left as a player leaves it: every window still open is closed, innermost
    // first, then the main window, agreeing to exit; that also ends a wait for a pick. The next
    // tick is asked for first, since a question opened here runs its own event loop.
    if (finishClock_.elapsed() > 20000) {
        // After 20 seconds of closing the run gives up: it lists the windows still open or waiting
        // and ends the process with status 3, skipping normal cleanup.
        QStringList open;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() || top->property("execModalWaiting").toBool())
                open << QString::fromLatin1(top->metaObject()->className()) + (top->isVisible() ? "" : " (waiting)");
        const QWidget* modal = QApplication::activeModalWidget();
        std::fprintf(stderr, "mutuara-monkey: the program did not close within 20 s; active window %s; open: %s\n",
                     modal ? modal->metaObject()->className() : "none", qPrintable(open.join(", ")));
        std::fflush(stdout);
        std::_Exit(3);
    }
    // The loop ends only when the main window is hidden and no modal or popup window is active.
    if (!w_.isVisible() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget())
        return QCoreApplication::exit(0);
    QTimer::singleShot(0, this, [this] { CloseStep(); });
    if (QWidget* popup = QApplication::activePopupWidget())
        return void(popup->close());
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // Some windows close only once answered (the fund is given away first): after a while
        // they get the ordinary random input instead.
        if (finishClock_.elapsed() > 3000 && Chance(50))
            return ActOnWindow(modal);
        if (modal->inherits("frmMsgBox")) {
            QTest::keyClick(modal, Qt::Key_Y); // "Are you sure you want to exit?"
            if (modal->isVisible())
                QTest::keyClick(modal, Qt::Key_Return);
        } else if (auto* d = qobject_cast<QDialog*>(modal)) {
            d->reject();
        } else {
            modal->close();
        }
        return;
    }
    // A window stepped aside for a pick still waits, hidden.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(top); d && d->property("execModalWaiting").toBool()) {
            d->show(); // a hidden dialog's reject would not end its wait
            return d->reject();
        }
    // Closing the main window raises the exit question, which a later tick answers in the
    // message-box branch.
    w_.close();
}
