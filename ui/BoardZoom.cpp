/*
 * Keeps the zoom command's state and derives the zoom entries from it. It also holds the plain
 * arithmetic for board width, fitting and scroll ranges. Apply sets the level and the Entries.
 * While fitting, SetFitLevel then refines Zoom In and Zoom Out. LevelIn and LevelOut read either
 * the checked entry or the measured fit level. The scroll helpers count in 15-twip units.
 */
#include "ui/BoardZoom.h"

#include "game/Numeric.h"

using num::CInt;
using num::CLng;
using num::IDiv;

namespace boardzoom {

Entries ZoomState::Apply(int level)
{
    // A zoom level of 0 means none applied yet; the first call starts from 4.
    if (zoomLevel_ == 0)
        zoomLevel_ = 4;
    // Re-applying while fitting passes Fit, which toggles the fit off. This is why the fit timer
    // calls UncheckFit first.
    if (level < 0)
        level = fit_ ? Fit : zoomLevel_;
    if (level == Fit) {
        fitLevel_ = 0; // until the board has measured the fit
        fit_ = !fit_;
        if (!fit_)
            level = zoomLevel_;
    } else {
        zoomLevel_ = level;
        fit_ = false;
    }
    Entries e;
    e.Level = level;
    e.Fit = fit_;
    for (size_t i = 0; i < Levels.size(); ++i)
        e.Checked[i] = Levels[i] == level;
    // While fitting, level is 99, so both entries start disabled until SetFitLevel measures the
    // fit.
    e.ZoomInEnabled = level < 8;
    e.ZoomOutEnabled = level > 2 && level != Fit;
    entries_ = e;
    return e;
}

void ZoomState::SetFitLevel(double level)
{
    fitLevel_ = level;
    if (!fit_)
        return;
    entries_.ZoomInEnabled = LevelIn() != 0;
    entries_.ZoomOutEnabled = LevelOut() != 0;
}

int ZoomState::LevelIn() const
{
    if (fit_) {
        // Takes the first fixed level more than 0.1 % above the fit level. A fit level of 4.0
        // therefore steps in to 8, not to 4.
        for (const int level : Levels)
            if (fitLevel_ > 0 && level > fitLevel_ * 1.001)
                return level;
        return 0;
    }
    // Only the applied fixed level is checked, so the next array entry is the level above it; at 8
    // there is none.
    for (size_t i = 0; i + 1 < Levels.size(); ++i)
        if (entries_.Checked[i])
            return Levels[i + 1];
    // Nothing checked (fitting): nothing above.
    return 0;
}

int ZoomState::LevelOut() const
{
    if (fit_) {
        for (auto it = Levels.rbegin(); it != Levels.rend(); ++it)
            if (fitLevel_ > 0 && *it < fitLevel_ * 0.999)
                return *it;
        return 0;
    }
    for (size_t i = 1; i < Levels.size(); ++i)
        if (entries_.Checked[i])
            return Levels[i - 1];
    return 0;
}

// Level 4 gives the picture's own width, 8 twice it, 2 half.
double BoardWidthAt(double imageWidthTwips, int level) { return imageWidthTwips / 4 * level; }

double FitWidth(double visibleWidth, double heightAtVisibleWidth, double visibleHeight)
{
    // A board too tall at the visible width shrinks in proportion. E.g. width 8000 giving height
    // 6000 in a 4500-high area yields 8000 / 6000 × 4500 = 6000.
    if (heightAtVisibleWidth > visibleHeight && heightAtVisibleWidth > 0)
        return visibleWidth / heightAtVisibleWidth * visibleHeight;
    return visibleWidth;
}

ScrollRange RangeFor(double control, double inner, double otherBar)
{
    ScrollRange r;
    // A 9000-twip control in a 6000 panel with a 300 bar gives Maximum 3300 / 15 = 220, and
    // LargeChange 5700 / 15 = 380.
    const int max = CInt(double(IDiv(CLng(control - inner + otherBar), ScrollUnitTwips)));
    r.Enabled = max > 0;
    r.Maximum = max > 0 ? max : 0;
    r.LargeChange = CInt(double(IDiv(CLng(inner - otherBar), ScrollUnitTwips)));
    return r;
}

double CentreFraction(const ScrollRange& r, int value)
{
    if (!r.Enabled || r.Maximum + r.LargeChange <= 0)
        return 0.5;
    // Adds half a page so the fraction measures the view's middle. Value 0 in the range above
    // gives 190 / 600, about 0.32. ValueForCentre inverts this and clamps to 0..Maximum.
    return double(value + r.LargeChange / 2) / double(r.Maximum + r.LargeChange);
}

int ValueForCentre(const ScrollRange& r, double fraction)
{
    const int v = CInt(fraction * (r.Maximum + r.LargeChange) - r.LargeChange / 2);
    return v < 0 ? 0 : (v > r.Maximum ? r.Maximum : v);
}

} // namespace boardzoom
