/*
 * Keeps the records in insertion order beside a parallel list of full handles, with a one-entry
 * cache of the last handle found; records are only ever appended, so a cached index stays valid.
 * Limits are stored in whole pixels and read back in twips.
 */
#include "ui/WindowSizeTable.h"

#include "game/RuntimeError.h"

int SizeSpecTable::FindSizeRecord(int64_t handle) const
{
    // A miss leaves the cache as it was, so the last handle found stays cached.
    if (cachedIndex_ >= 0 && handle == cachedHandle_)
        return cachedIndex_;
    const int found = int(handles_.indexOf(handle));
    if (found >= 0) {
        cachedHandle_ = handle;
        cachedIndex_ = found;
    }
    return found;
}

int SizeSpecTable::RegisterSizeRecord(int64_t handle)
{
    if (const int found = FindSizeRecord(handle); found >= 0)
        return found;
    Record r;
    r.fill(0);
    r[Handle] = int32_t(handle);
    // Fields 3..10 start at -1, unset, so AnswerMinMaxInfo leaves those query entries untouched;
    // the other fields start at 0.
    for (int f = MaxWidth; f <= MaxTrackHeight; ++f)
        r[f] = -1;
    records_.append(r);
    handles_.append(handle);
    return FindSizeRecord(handle);
}

void SizeSpecTable::SetMinHeight(int64_t handle, int twips)
{
    // Twips become whole pixels, rounding down: 3000 twips is 200 pixels, while 100 twips is 6
    // pixels and reads back as 90.
    At(RegisterSizeRecord(handle))[MinTrackHeight] = twips / TwipsPerPixel;
}

void SizeSpecTable::SetMinWidth(int64_t handle, int twips)
{
    At(RegisterSizeRecord(handle))[MinTrackWidth] = twips / TwipsPerPixel;
}

int SizeSpecTable::GetField(int64_t handle, Field field) const
{
    const int index = FindSizeRecord(handle);
    if (index < 0 || At(index)[field] == -1)
        return -1;
    return At(index)[field] * TwipsPerPixel;
}

int SizeSpecTable::GetMinHeight(int64_t handle) const { return GetField(handle, MinTrackHeight); }
int SizeSpecTable::GetMinWidth(int64_t handle) const { return GetField(handle, MinTrackWidth); }
int SizeSpecTable::GetMaxHeight(int64_t handle) const { return GetField(handle, MaxTrackHeight); }
int SizeSpecTable::GetMaxWidth(int64_t handle) const { return GetField(handle, MaxTrackWidth); }

bool SizeSpecTable::IsSizeLimited(int64_t handle) const
{
    const int index = FindSizeRecord(handle);
    return index >= 0 && At(index)[Subclassed] != 0;
}

void SizeSpecTable::AnswerMinMaxInfo(int64_t handle, MinMaxInfo& info) const
{
    const int index = FindSizeRecord(handle);
    // The lookup needs a registered handle; SetSizeSpec registers one through StartSizeLimits or a
    // Set call before installing.
    if (index < 0) // raised by "SetSizeSpec"
        throw RuntimeError(945, QStringLiteral("Fatal error: Message handler assigned to unknown "
                                               "window"));
    MinMaxInfo copy = info;
    const Record& r = At(index);
    for (int f = MaxWidth; f <= MaxTrackHeight; ++f)
        if (r[f] != -1)
            copy.fields[f - 1] = r[f]; // fields 3..10 fill the query's entries 2..9
    info = copy;
}
