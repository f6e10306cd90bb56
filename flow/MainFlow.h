#pragma once

// Steps, action modes and turns: what each step makes available, the action-mode switch, the
// status text, the generation label, Making Money's turn order, the wait for a Bank or Capitol
// pick, the toolbar and keyboard dispatch, the refresh hub and leaving the program.

#include "flow/MainCommands.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class MutuMod;

class MainFlow {
public:
    explicit MainFlow(MutuMod& mod) : mod_(mod) {}

    MutuMod& Mod() const { return mod_; }

    const MainCommands& Commands() const { return commands_; }
    // For callers that change commands themselves (game set-up, placement); Publish after.
    MainCommands& EditCommands() { return commands_; }
    void Publish();

    // What game initialisation changes in the commands for a game type: the finance entries,
    // the turn indicator, the "&Money" entry and the tutorial cards' lines.
    void AdaptToGameType(int gameType);

    void SetStep(int step);
    void SetStatus(int mode);
    QString GenerationCaption() const;

    // Chooses action mode 0..3, or cancels the current one with -1.
    void mnuAMode(int index);

    void NextPlayer();
    bool PlayersTurn(int player) const;
    // Puts a player's name and colour on the turn indicator; blinking draws the eye to it.
    void ShowTurn(int player, bool blink);
    void TurnIndicatorClick();

    // Processes window events until watched is no longer "PICK1" or the game was replaced;
    // true when the pick ended normally.
    bool PickWait(const QString& watched);
    // Every load and every New Game that puts the running game away calls this, so that a
    // pick of the game replaced ends. The count belongs to this run alone: counters read from
    // a file can match those of the game they replace.
    void GameReplaced() { ++gamesReplaced_; }

    void UpdateEverything();
    QList<QStringList> GetVoters() const;

    // Commands by key (the toolbar's keys and the menus' other commands), registered by
    // whoever provides them; an unregistered key does nothing.
    void RegisterCommand(const QString& key, std::function<void()> command);
    void RunCommand(const QString& key);
    // Toolbar buttons by key: the action modes are built in, the rest are commands.
    void ToolbarClick(const QString& key);

    // The main window sees keys first; returns whether the key was used.
    bool KeyPress(int key);

    // "E&xit" and the close box: asks while a game runs; true when the program is to end.
    bool Exit();
    bool Quitting() const { return quitting_; }

    // "Version 1", "Version 1.2": the minor version only when above 0.
    static QString VersionText(int major, int minor);

private:
    MutuMod& mod_;
    MainCommands commands_;
    std::map<QString, std::function<void()>> toolbarCommands_;
    bool quitting_ = false;
    int gamesReplaced_ = 0;
};
