// The main window answers for the game when an error reaches the event dispatch: the player is
// told, and the game is put back as it was before the command.
#include "flow/frmMain.h"

#include "flow/GameSnapshot.h"
#include "flow/MainFlow.h"
#include "flow/RecoveryFile.h"
#include "flow/Table.h"
#include "game/MutuMod.h"
#include "savegame/SaveGameFile.h"
#include "ui/QtTable.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kTitle = QStringLiteral("App.Title");
// A box of its own (the system-modal style): the game's message box may be the very window
// whose handling failed.
constexpr int kOwnBox = 4096;
} // namespace

QString frmMain::RecoveryPath() const { return recovery_ ? recovery_->Path() : RecoveryFile::DefaultPath(); }

void frmMain::CommandStarts()
{
    snapshot_.reset();
    if (closing_)
        return;
    snapshot_ = std::make_unique<GameSnapshot>(snapshot::Take(flow_));
}

void frmMain::OtherEventStarts() { snapshot_.reset(); }

void frmMain::ErrorCaught(const QString& message)
{
    QString text = message;
    if (snapshot_)
        text += QStringLiteral("\n\nThe game goes back to where it was before.");
    table_->ShowMessage(text, int(msg::OKOnly) | int(msg::Critical) | kOwnBox, kTitle);
}

void frmMain::CommandFailed()
{
    const std::unique_ptr<GameSnapshot> before = std::move(snapshot_);
    QString why;
    if (before && snapshot::Restore(flow_, *before, &why)) {
        ApplyCommands();
        return;
    }
    // The game as it is cannot be trusted, and the one before cannot be shown: it may at least
    // be kept in a file.
    const QString path = RecoveryPath();
    QString prompt = QStringLiteral("The game could not be put back as it was before the error.");
    if (!why.isEmpty())
        prompt += QLatin1Char('\n') + why;
    prompt += QStringLiteral("\n\nSave it to the file \"%1\"?").arg(path);
    if (table_->AskMessage(prompt, int(msg::YesNo) | int(msg::Exclamation) | kOwnBox, kTitle) != msg::Yes)
        return;
    QString error;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool saved = before ? snapshot::Write(*before, path, &error) : savegame::WriteGameCopy(path, mod_, {}, &error);
    // The game as it now is must not overwrite the one kept there.
    recoveryHeld_ = recoveryHeld_ || saved;
    table_->ShowMessage(saved ? QStringLiteral("The game was saved to \"%1\".").arg(path)
                              : QStringLiteral("The game could not be saved.\n") + error,
                        int(msg::OKOnly) | int(saved ? msg::Information : msg::Exclamation) | kOwnBox, kTitle);
}
