#pragma once

// The size limits of top-level windows, free of windows: one record of thirteen fields per
// registered window, found by its handle. Sizes are pixels; the operations that take twips
// convert at 15 twips per pixel.

#include <QList>
#include <array>
#include <cstdint>

// The ten fields of the window system's size-limit query: reserved, maximised size, maximised
// position, minimum tracking size, maximum tracking size (x then y each).
struct MinMaxInfo {
    std::array<int32_t, 10> fields{};
    bool operator==(const MinMaxInfo&) const = default;
};

class SizeSpecTable {
public:
    using Record = std::array<int32_t, 13>;
    enum Field {
        Handle = 0,
        MaxWidth = 3, MaxHeight = 4,       // maximised size
        MaxLeft = 5, MaxTop = 6,           // maximised position
        MinTrackWidth = 7, MinTrackHeight = 8,
        MaxTrackWidth = 9, MaxTrackHeight = 10,
        PreviousProc = 11,
        Subclassed = 12,
    };
    static constexpr int TwipsPerPixel = 15;

    int FindSizeRecord(int64_t handle) const;
    int RegisterSizeRecord(int64_t handle);
    int Count() const { return int(records_.size()); }
    Record& At(int index) { return records_[index]; }
    const Record& At(int index) const { return records_[index]; }

    void SetMinHeight(int64_t handle, int twips);
    void SetMinWidth(int64_t handle, int twips);
    int GetMinHeight(int64_t handle) const;
    int GetMinWidth(int64_t handle) const;
    int GetMaxHeight(int64_t handle) const;
    int GetMaxWidth(int64_t handle) const;
    bool IsSizeLimited(int64_t handle) const;

    // Answers the size-limit query from the record; error 945 for a window never registered.
    void AnswerMinMaxInfo(int64_t handle, MinMaxInfo& info) const;

private:
    int GetField(int64_t handle, Field field) const; // in twips, -1 when unset

    QList<Record> records_;
    QList<int64_t> handles_; // the full handles; field 0 keeps their low 32 bits
    mutable int64_t cachedHandle_ = 0;
    mutable int cachedIndex_ = -1;
};
