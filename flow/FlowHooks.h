#pragma once

// What the flow asks of the rest of the program: redraws, refreshes and window chores that
// belong to the presentation or to other subsystems. Whoever provides one sets it; an unset
// hook does nothing, so the flow runs without windows.

#include <functional>

struct FlowHooks {
    // The commands changed: show MainFlow::Commands().
    std::function<void()> CommandsChanged;
    // The turn indicator shows a new player: blink it this many times.
    std::function<void(int times)> BlinkTurn;

    // Choosing an action mode.
    std::function<void()> ResetBoardPointer;
    std::function<void()> RemoveHighlight;
    std::function<void()> PopLine;

    // Changing the step.
    std::function<void()> RedrawBoard;
    std::function<void()> UpdateAllPics;
    std::function<void()> RefreshCellPanels;
    std::function<void()> InfoHarvestCursor;
    std::function<void()> LayoutMainWindow;

    // UpdateEverything, in this order.
    std::function<void()> RedrawCitiesAndMarkers;
    std::function<void()> UpdateScores;
    std::function<void()> RefreshCityPanels;
    std::function<void()> UpdateMoneyWindow;
    std::function<bool()> InfoWindowVisible;
    std::function<void(int mode)> UpdateInfoWindow;

    // Keeps the windows alive while a pick is awaited.
    std::function<void()> ProcessEvents;
    // Leaving the program.
    std::function<void()> ReleaseSizeLimits;
};

template <typename F, typename... A>
void CallHook(const F& hook, A&&... args)
{
    if (hook)
        hook(std::forward<A>(args)...);
}
