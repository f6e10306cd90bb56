#pragma once

// What moving the pointer onto a new board cell means in the current step: the pointer shape
// that tells the player whether an action may go there, the cell labels of the placing step,
// and the light-cyan stroke across the side a transportation line would take.

#include <cstdint>
#include <functional>
#include <optional>

class MutuMod;
namespace tessellon {
class HexGeometry;
}

namespace boardhover {

inline constexpr int PointerDefault = 0;
inline constexpr int PointerNoDrop = 12;
inline constexpr int PointerCustom = 99;
inline constexpr int TempLineColor = 11; // QBColor light cyan

struct Stroke {
    int16_t X1, Y1, X2, Y2;
    float Percent = 0.1f;
    int16_t Width = 12;
};

struct Outcome {
    bool Repeated = false;         // the same cell as last time: nothing else to do
    bool ShowInfo = false;         // show the cell in the information panels
    bool PlacingLabels = false;    // step 0 on a left-right board: cities' labels, then this cell's
    bool ShowCellLabels = false;   // ... and this cell's five labels too
    bool PopLine = false;          // take the previous temporary stroke off first
    std::optional<Stroke> Draw;    // the new temporary stroke
    std::optional<int> Pointer;    // the control's new pointer; none leaves it alone
};

// The hover state the main window keeps.
struct HoverState {
    int16_t LastX = 0, LastY = 0;
    bool CellMoveSeen = false;
    void Forget() { LastX = LastY = 0; }
};

// hasPicture(x, y): whether the cell shows a city picture; dragging: a city is being dragged
// (the control's tag is not empty). Updates the hover and click state as the move demands.
Outcome OnCellMove(MutuMod& m, HoverState& hover, const tessellon::HexGeometry& geo, int16_t x,
                   int16_t y, bool dragging, const std::function<bool(int, int)>& hasPicture);

} // namespace boardhover
