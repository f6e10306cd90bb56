#pragma once

// What the rules ask of the presentation (redraw a city picture, remove a starved city's
// picture, ...). The windows implement it; the core's default does nothing, and tests record.
class Presentation {
public:
    virtual ~Presentation() = default;
};
