#pragma once

// The board click state the dispatcher and the actions share; all of it but the drag token is
// saved with the game.

#include <QString>
#include <cstdint>

struct ClickState {
    QString ClickedLocation;
    QString FirstLocation;
    QString BuilderLocation;
    QString AnchorLocation;
    QString LineStartLocation;
    // Bit d: a line may leave the start cell in control direction d (0..11); bit 14 once a start
    // cell is chosen; 0 no start.
    int16_t AllowedSides = 0;
    bool ChoosingLineEnd = false;
    // True when no temporary line is on top of the board control's line stack.
    bool TempLinePopped = true;
    int16_t MarkedX = 0;
    int16_t MarkedY = 0;
    int16_t StripMouseDown = 0;
    int16_t DraggedStripIndex = 0;
    // The board control's tag: the picture index of the city being dragged, "" while none is.
    // It lives only while a city hangs on the pointer and is not saved.
    QString DragTag;
    // The acting city of the running action, which pays road-use prices; not saved either.
    QString CostTag;
    // What the educated city paid for the education being proposed (-1 nothing; Barter the
    // resource, Making Money the money in hundreds), so a refusal can give it back; not saved.
    int16_t EduPayment = -1;

    bool operator==(const ClickState&) const = default;
};
