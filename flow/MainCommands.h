#pragma once

// What the main window's commands look like at this moment: enabled, visible and checked
// states, captions and tooltips, the status text, the generation label and the turn indicator.
// The flow writes it; the main window shows it whenever the flow publishes a change.

#include <QString>
#include <array>

struct MainCommands {
    QString GenerationLabel = QStringLiteral("No Game In Progress");
    QString StatusText;

    // The city strip and its six icons (one per seat).
    bool DragPanelVisible = false;
    std::array<bool, 6> CityIconVisible{};

    bool LoadGameEnabled = true;
    bool SaveEnabled = false;   // toolbar "Save Game", "&Save", "Save &As..."
    bool ScoresEnabled = false; // toolbar "Score", "&Print Scores", "&Scores", "&Money"
    bool TerrainInfoEnabled = true;
    bool CityInfoEnabled = false;
    bool EventsEnabled = false;

    // The four action modes: toolbar buttons and Action menu entries alike.
    bool ActionMenuEnabled = false;
    std::array<bool, 4> ModeEnabled{};
    int CheckedMode = -1; // -1 none

    bool FinanceVisible = false; // toolbar button, Action menu entry and its separator
    bool FinanceEnabled = false;

    bool EndPhaseEnabled = false; // toolbar button
    QString EndPhaseTooltip = QStringLiteral("End Step");
    bool EndPhaseMenuVisible = false; // top-level menu
    bool EndPhaseMenuEnabled = false;
    QString EndPhaseMenuCaption = QStringLiteral("End &Phase");
    QString ActionEndCaption = QStringLiteral("End &Generation"); // the Action menu's end entry

    bool MoneyMenuVisible = false;
    bool MoneyChecked = false;

    // Making Money's turn indicator: the player on turn on a panel of that player's colour.
    bool TurnVisible = false;
    QString TurnName;
    int TurnColor = -1; // player colour 0..5, -1 the button face

    bool operator==(const MainCommands&) const = default;
};
