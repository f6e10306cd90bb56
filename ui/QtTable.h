#pragma once

// The table the players sit at: the core's questions shown in the game's own windows.

#include "flow/Table.h"

#include <QPointer>
#include <functional>

class QWidget;
class frmChoosePlayers;
class frmGameInfo;
class frmMsgBox;
class frmNewGame;
class frmSkillDraw;
class frmTutorial;

class QtTable : public Table {
public:
    // owner: the main window, which the windows stay above.
    explicit QtTable(QWidget* owner);
    ~QtTable() override;

    int AskMessage(const QString& prompt, int buttons, const QString& title) override;
    void ShowMessage(const QString& prompt, int buttons, const QString& title) override;
    bool ShowTutorialCard(const QString& title, const TutorialCard& card, bool boxTicked) override;
    // The players pick by clicking the board: keep the windows going until something happens.
    void WaitForPick() override;

    bool ChooseNewGame(NewGameChoice& choice) override;
    QString ChooseMap(bool cancelAllowed) override;
    void DrawSkillCards(SkillDraw& draw) override;

    // The map chooser belongs to the main window's map commands.
    std::function<QString(bool cancelAllowed)> chooseMap;

    // The windows, each made when first asked for and then reused.
    frmMsgBox* MsgBox();
    frmTutorial* Tutorial();
    frmNewGame* NewGameWindow();
    frmChoosePlayers* ChoosePlayers();
    frmGameInfo* GameInfo();
    frmSkillDraw* SkillDrawWindow();

private:
    QPointer<QWidget> owner_;
    QPointer<frmMsgBox> msgBox_;
    QPointer<frmTutorial> tutorial_;
    QPointer<frmNewGame> newGame_;
    QPointer<frmChoosePlayers> choosePlayers_;
    QPointer<frmGameInfo> gameInfo_;
    QPointer<frmSkillDraw> skillDraw_;
};
