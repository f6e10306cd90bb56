#pragma once

// The board's zoom levels and scroll bars as numbers: which level the zoom command ends on,
// what the zoom entries show, how wide the board gets, and the scroll ranges that pan it and
// keep the view centred across zooms. The main window applies the results to its widgets.

#include <array>
#include <cstdint>

namespace boardzoom {

inline constexpr int Fit = 99;
// The fixed levels in menu order; a level is a quarter of the picture's width per unit.
inline constexpr std::array<int, 3> Levels{2, 4, 8};
inline constexpr int ScrollUnitTwips = 15;
inline constexpr int ScrollSmallChange = 20;

// What the zoom entries show after a zoom command.
struct Entries {
    int Level = 4;            // the level applied: 2, 4, 8 or Fit
    bool Fit = false;         // "Fit to Window" checked (the toolbar button pressed)
    std::array<bool, 3> Checked{}; // 50 %, 100 %, 200 %
    bool ZoomInEnabled = true;
    bool ZoomOutEnabled = true;
};

// The state the zoom command keeps between calls.
class ZoomState {
public:
    // level: 2, 4, 8, Fit (toggles the fit), or negative to re-apply the current setting.
    Entries Apply(int level);
    // The level next above / below the checked one; 0 when there is none.
    int LevelIn() const;
    int LevelOut() const;

    int ZoomLevel() const { return zoomLevel_; }
    bool FitChecked() const { return fit_; }
    // The fit timer unchecks the fit before re-applying it.
    void UncheckFit() { fit_ = false; }
    // While fitting: the level the fit's width amounts to (width / a quarter of the picture's),
    // so that Zoom In and Zoom Out step from it to the nearest fixed level beyond. 0: unknown.
    void SetFitLevel(double level);
    const Entries& Current() const { return entries_; }

private:
    int zoomLevel_ = 0;
    bool fit_ = false;
    double fitLevel_ = 0;
    Entries entries_{4, false, {false, true, false}, false, true};
};

// Width of the board control in twips at a fixed level.
double BoardWidthAt(double imageWidthTwips, int level);
// Fit: the width that shows the whole board inside the visible area (twips). height is the
// control's height at visibleWidth.
double FitWidth(double visibleWidth, double heightAtVisibleWidth, double visibleHeight);

// One scroll bar: extents in twips.
struct ScrollRange {
    bool Enabled = false;
    int Maximum = 0;
    int LargeChange = 0;
};
// control: the control's extent along the bar; inner: the panel's inner extent; otherBar: the
// extent of the crossing bar that takes room from the panel.
ScrollRange RangeFor(double control, double inner, double otherBar);
// Where the middle of the view lies as a fraction of the whole range (0.5 when disabled).
double CentreFraction(const ScrollRange& r, int value);
// The value that puts that fraction in the middle again.
int ValueForCentre(const ScrollRange& r, double fraction);

} // namespace boardzoom
