#pragma once

// The production run at the end of the city actions: every planned harvest is rolled, the
// units go into the city's stocks with their cost in people, the board's deposits deplete and
// the run's events are logged.

#include <QString>
#include <cstdint>

class MutuMod;

// Kinds of production event.
enum ProductionEvent : int16_t {
    CropFailure = 0,
    MineDepleted = 1,
    SourceDepleted = 2,
    AccidentRescue = 3,
    IndustrialAccident = 4,
};

// Writes the event's message into EventLog entry `count` (the log becomes entries 0..count,
// earlier ones kept), cut to the log's width, and adds 1 to count.
void AddEvent(MutuMod& m, int16_t& count, const QString& cell, int kind, int resource,
              int amount = 0);

// Rolls every planned harvest of every city (seats 1..6, cities 1..Generation, slots 0..12 in
// that order), fills the stocks, rebuilds the players' worker and production tables of the
// generation, clears the slots and logs the events. The caller zeroes the players' resource
// rows of WorkersAllocated for the generation first.
void ProduceResources(MutuMod& m);
