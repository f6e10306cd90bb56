/*
 * Reads a cell's terrain bits and its packed mineral and energy counts from the board, finding the
 * cell by name through the game's cell naming. It then turns them into slot resource lists and
 * worker costs. Minerals and energy pack a 0..3 count for each kind into two bits.
 */
#include "game/Harvests.h"

#include "game/MutuMod.h"
#include "game/Vocabulary.h"

int16_t WorkersForHarvests(int skill, int harvests)
{
    // No harvests need no workers; three or more give -1 instead of a count.
    if (harvests <= 0)
        return 0;
    if (harvests >= 3)
        return -1;
    switch (skill) {
    case vocab::Privileged:
        // With two harvests: Privileged needs 5 workers, Pioneer 10 and Primitive 15; any other
        // skill needs 0.
        return int16_t(2 * harvests + 1);
    case vocab::Pioneer:
        return int16_t(4 * harvests + 2);
    case vocab::Primitive:
        return int16_t(5 * harvests + 5);
    default:
        return 0;
    }
}

namespace {
void Coords(const MutuMod& m, const QString& cell, int* x, int* y)
{
    m.Naming().CellCoords(cell, x, y);
}

int16_t TwoBits(int32_t packed, int index)
{
    // For example, index 1 of packed 14 gives (14 >> 2) & 3 = 3.
    return int16_t((packed >> (2 * index)) & 3);
}
} // namespace

int16_t CellHasTerrain(const MutuMod& m, const QString& cell, int kind)
{
    int x = 0, y = 0;
    Coords(m, cell, &x, &y);
    // Returns 1 when the terrain bit for that kind is set, otherwise 0.
    return int16_t((m.Board.Terrain(x, y) >> kind) & 1);
}

int16_t CellMineral(const MutuMod& m, const QString& cell, int mineral)
{
    int x = 0, y = 0;
    Coords(m, cell, &x, &y);
    return TwoBits(m.Board.Minerals(x, y), mineral);
}

int16_t CellEnergy(const MutuMod& m, const QString& cell, int source)
{
    int x = 0, y = 0;
    Coords(m, cell, &x, &y);
    return TwoBits(m.Board.Energy(x, y), source);
}

QList<int16_t> CellResourceList(const MutuMod& m, const QString& cell)
{
    QList<int16_t> list;
    // A location that is not set gives an empty list without reading the board.
    if (!MutuMod::IsLocationSet(cell))
        return list;
    int x = 0, y = 0;
    Coords(m, cell, &x, &y);
    const uint8_t terrain = m.Board.Terrain(x, y);
    const int32_t minerals = m.Board.Minerals(x, y);
    const uint8_t energy = m.Board.Energy(x, y);

    // A map file may pile up more deposits than a city has slots; the rest is never planned.
    auto add = [&list](int16_t resource) {
        if (list.size() < MaxCellResources)
            list.append(resource);
    };
    // The order is terrain first, then metal, then energy, so when the MaxCellResources cap cuts
    // the list it drops energy units first.
    for (int bit = 0; bit < int(vocab::Terrains.size()); ++bit)
        if ((terrain >> bit) & 1)
            add(int16_t(vocab::Terrains[bit].SlotResource));
    for (int mineral = 0; mineral < int(vocab::Minerals.size()); ++mineral)
        for (int unit = 0; unit < TwoBits(minerals, mineral); ++unit)
            add(vocab::Metal);
    for (int source = 0; source < int(vocab::EnergySources.size()); ++source)
        for (int unit = 0; unit < TwoBits(energy, source); ++unit)
            add(vocab::Energy);
    return list;
}
