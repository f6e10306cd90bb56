#pragma once

// What the rules ask of the presentation (redraw a city picture, remove a starved city's
// picture, ...). The windows implement it; the core's default does nothing, and tests record.
class Presentation {
public:
    virtual ~Presentation() = default;

    // --- Production, generation upkeep and scores ---
    // Cancels the checked action mode (mnuAMode(-1)).
    virtual void CancelActionMode() {}
    // Redraws the city picture on cell (x, y) for the player at the given skill; the picture
    // shows the city's wealth.
    virtual void UpdateCityPic(int /*x*/, int /*y*/, int /*player*/, int /*skill*/) {}
    // Takes a starved city's picture and mask off its cell.
    virtual void RemoveCityPicture(int /*x*/, int /*y*/) {}
    // The player's city icon shows the skill of the next city to place.
    virtual void SetCityIcon(int /*player*/, int /*skill*/) {}
    // The self-closing "Consuming Resources !" window, opened at the upkeep's first city.
    virtual void ShowConsuming() {}
    // Refills the player information window when it is visible (mode 1 new production,
    // 2 current resources); does nothing while it is hidden.
    virtual void UpdateInfoWindow(int /*mode*/) {}
};
