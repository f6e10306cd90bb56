#pragma once

#include <QList>
#include <cstdint>

// A stack of 16-bit integers: a city keeps one per resource kind, one entry per unit held,
// each entry being what that unit cost.
class CIntStack {
public:
    int16_t Count() const { return int16_t(items_.size()); }
    void Push(int16_t value) { items_.append(value); }
    // The most recent entry, or -1 (changing nothing) when the stack is empty.
    int16_t Pop()
    {
        if (items_.isEmpty())
            return -1;
        return items_.takeLast();
    }
    void Clear() { items_.clear(); }
    // Entries from the bottom (index 0) to the top, for writers and views.
    const QList<int16_t>& Items() const { return items_; }

    bool operator==(const CIntStack&) const = default;

private:
    QList<int16_t> items_;
};
