#pragma once

#include "game/CIntStack.h"
#include "game/Vocabulary.h"

#include <QString>
#include <array>
#include <cstdint>

// A founded city: its people, skill, production slots, location and resource stocks.
class CCity {
public:
    CCity();

    int16_t EducationLevel() const { return educationLevel_; }
    void SetEducationLevel(int16_t v) { educationLevel_ = v; }
    int16_t Education() const { return education_; }
    void SetEducation(int16_t v) { education_ = v; }
    int16_t Population() const { return population_; }
    void SetPopulation(int16_t v) { population_ = v; }
    int16_t WorkersUsed() const { return workersUsed_; }
    void SetWorkersUsed(int16_t v) { workersUsed_ = v; }
    int16_t WorkersAllocated() const { return workersAllocated_; }
    void SetWorkersAllocated(int16_t v) { workersAllocated_ = v; }
    // People free to work: Population - WorkersUsed - WorkersAllocated.
    int FreePeople() const { return int(population_) - workersUsed_ - workersAllocated_; }

    // Slot byte: low 5 bits the resource kind, high 3 bits the harvests planned (slots 0..12).
    int16_t Harvests(int slot) const;
    void SetHarvests(int slot, int value);
    int16_t ResourceType(int slot) const;
    void SetResourceType(int slot, int value);
    uint8_t SlotByte(int slot) const;
    void SetSlotByte(int slot, uint8_t value);

    // Location: trimmed on reading; LocField is the raw 5 characters.
    QString Location() const;
    QString LocField() const { return location_; }
    void SetLocation(const QString& value);

    // Stocks: one entry per unit held, the most recently added on top.
    int16_t Resources(int kind) const;
    void AddRes(int kind, int16_t cost);
    int16_t PopRes(int kind);
    const CIntStack& Stock(int kind) const;
    CIntStack& Stock(int kind);

    bool operator==(const CCity&) const = default;

private:
    int16_t educationLevel_ = 0;
    int16_t education_ = 0;
    int16_t population_ = 0;
    int16_t workersUsed_ = 0;
    int16_t workersAllocated_ = 0;
    std::array<uint8_t, vocab::CitySlots> slots_{};
    QString location_;
    std::array<CIntStack, vocab::ResourceCount> stocks_;
};
