#pragma once

// How the core asks the players: every question and notice of the rules goes through this
// interface. The Qt implementation shows the game's windows; a scripted one answers in tests.
class Table {
public:
    virtual ~Table() = default;
};
