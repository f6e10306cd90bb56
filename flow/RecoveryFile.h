#pragma once

// The game in progress kept aside while it is played, so that a crash or a killed process does
// not lose it: a saved-game file in the program's own data folder, never among the player's
// saved games. The next start offers to continue it; a normal exit or a save removes it.

#include <QString>

class MutuMod;
struct SavedWindow;

class RecoveryFile {
public:
    // "recovery/game.svg" in the program's data folder.
    static QString DefaultPath();

    explicit RecoveryFile(QString path = DefaultPath());

    const QString& Path() const { return path_; }
    bool Exists() const;
    // Writes the game atomically (the previous file stays whole until the new one is), making
    // the folder when needed; the game itself is left unchanged.
    bool Write(const MutuMod& game, const SavedWindow& window, QString* error = nullptr) const;
    // True when there is no file any more.
    bool Remove() const;

private:
    QString path_;
};
