/*
 * Implements CCity's accessors with every slot or kind index checked first: a bad index throws
 * SubscriptOutOfRange before any array is touched. Each slot byte packs a 5-bit resource kind
 * under 3 bits of planned harvests, the location goes through the fixedtext helpers, and each
 * resource kind has its own CIntStack of unit costs.
 */
#include "game/CCity.h"

#include "game/FixedText.h"
#include "game/RuntimeError.h"

namespace {
void CheckSlot(int slot)
{
    if (slot < 0 || slot >= vocab::CitySlots)
        throw RuntimeError::SubscriptOutOfRange();
}
void CheckKind(int kind)
{
    if (kind < 0 || kind >= vocab::ResourceCount)
        throw RuntimeError::SubscriptOutOfRange();
}
} // namespace

// The location starts as an unset field of code-0 characters; TrimBlanks only removes blanks, so
// Location() returns those characters rather than an empty string.
CCity::CCity() : location_(fixedtext::Unset(vocab::LocationWidth)) {}

int16_t CCity::Harvests(int slot) const
{
    CheckSlot(slot);
    // The harvests are the top 3 bits: a byte of 71 gives 71 / 32 = 2 harvests, and 71 & 31 = 7 as
    // its resource type.
    return int16_t(slots_[slot] / 32);
}

void CCity::SetHarvests(int slot, int value)
{
    CheckSlot(slot);
    // Keeps the low 5 kind bits and shifts value into the top 3; a value of 8 or more gives a byte
    // of at least 256, which throws Overflow and leaves the slot unchanged.
    const int byte = (slots_[slot] & 31) | (value * 32);
    if (value < 0 || byte > 255)
        throw RuntimeError::Overflow();
    slots_[slot] = uint8_t(byte);
}

int16_t CCity::ResourceType(int slot) const
{
    CheckSlot(slot);
    return int16_t(slots_[slot] & 31);
}

void CCity::SetResourceType(int slot, int value)
{
    CheckSlot(slot);
    // Keeps the top 3 harvest bits and ORs in the kind; a negative value or a result above 255
    // throws Overflow and leaves the slot as it was.
    const int byte = (slots_[slot] & 224) | value;
    if (value < 0 || byte > 255)
        throw RuntimeError::Overflow();
    slots_[slot] = uint8_t(byte);
}

uint8_t CCity::SlotByte(int slot) const
{
    CheckSlot(slot);
    return slots_[slot];
}

void CCity::SetSlotByte(int slot, uint8_t value)
{
    CheckSlot(slot);
    slots_[slot] = value;
}

QString CCity::Location() const { return fixedtext::TrimBlanks(location_); }

void CCity::SetLocation(const QString& value)
{
    location_ = fixedtext::Store(value, vocab::LocationWidth);
}

int16_t CCity::Resources(int kind) const { return Stock(kind).Count(); }

void CCity::AddRes(int kind, int16_t cost) { Stock(kind).Push(cost); }

// On an empty stock CIntStack::Pop returns -1 and changes nothing.
int16_t CCity::PopRes(int kind) { return Stock(kind).Pop(); }

const CIntStack& CCity::Stock(int kind) const
{
    CheckKind(kind);
    return stocks_[kind];
}

CIntStack& CCity::Stock(int kind)
{
    CheckKind(kind);
    return stocks_[kind];
}
