#pragma once

// What the rules ask of the board: city pictures on their cells and the city icons on the
// strip of cities waiting to be placed.

#include "game/Presentation.h"

#include <array>
#include <functional>

class MainBoard;
class MutuMod;
class QLabel;

class BoardPresentation : public Presentation {
public:
    BoardPresentation(MutuMod& mod, MainBoard& board, std::array<QLabel*, 6> cityIcons)
        : mod_(mod), board_(board), icons_(cityIcons)
    {
    }

    void UpdateCityPic(int x, int y, int player, int skill) override;
    void RemoveCityPicture(int x, int y) override;
    // Icon of the player's next city: picture 24 - 12 x skill + 6 x orientation + colour.
    void SetCityIcon(int player, int skill) override;

    // The rest goes on to whoever provides it.
    std::function<void()> OnCancelActionMode;
    std::function<void()> OnShowConsuming;
    std::function<void(int)> OnUpdateInfoWindow;
    void CancelActionMode() override { if (OnCancelActionMode) OnCancelActionMode(); }
    void ShowConsuming() override { if (OnShowConsuming) OnShowConsuming(); }
    void UpdateInfoWindow(int mode) override { if (OnUpdateInfoWindow) OnUpdateInfoWindow(mode); }

private:
    MutuMod& mod_;
    MainBoard& board_;
    std::array<QLabel*, 6> icons_;
};
