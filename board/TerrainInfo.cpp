/*
 * Builds the terrain window content for one cell from the board's packed fields. Each set terrain
 * bit becomes one slot. Mineral and energy fields hold a two-bit count per kind, and each count
 * becomes that many slots. Every list stops at TerrainInfo::Slots entries.
 */
#include "board/TerrainInfo.h"

#include "board/CBoard.h"
#include "game/CellNames.h"
#include "game/Vocabulary.h"

TerrainInfo LoadTerrainInfo(const CBoard& board, const CellNaming& naming, int x, int y, bool generatedMap)
{
    TerrainInfo info;
    info.Caption = QStringLiteral("Terrain for ") + naming.CellName(x, y);
    const uint8_t terrain = board.Terrain(x, y);
    // Bits 0..5 are the six kinds, listed in bit order, so a byte with bits 0 and 3 set gives
    // kinds 0 and 3.
    for (int c = 0; c < 6 && info.Terrain.size() < TerrainInfo::Slots; ++c)
        if (terrain & (1u << c))
            info.Terrain.append({c, QString(), QLatin1String(vocab::Terrains[size_t(c)].Name)});

    const int32_t minerals = board.Minerals(x, y);
    for (int m = 0; m < 10; ++m) {
        // Two bits per mineral give a count of 0..3. For example, minerals = 0b1101 gives mineral
        // 0 a count of 1 and mineral 1 a count of 3, which is four slots.
        const int amount = (minerals >> (2 * m)) & 3;
        const QString symbol = (m == 0 && generatedMap) ? QStringLiteral("M")
                                                        : QLatin1String(vocab::Minerals[size_t(m)].Symbol);
        // The cap applies to the whole list, so once five slots are filled, higher-numbered
        // minerals are dropped.
        for (int u = 0; u < amount && info.Minerals.size() < TerrainInfo::Slots; ++u)
            info.Minerals.append({m, symbol, QLatin1String(vocab::Minerals[size_t(m)].Name)});
    }

    const uint8_t energy = board.Energy(x, y);
    for (int e = 0; e < 4; ++e) {
        const int amount = (energy >> (2 * e)) & 3;
        for (int u = 0; u < amount && info.Energy.size() < TerrainInfo::Slots; ++u)
            info.Energy.append({e, QLatin1String(vocab::EnergySources[size_t(e)].Symbol),
                                QLatin1String(vocab::EnergySources[size_t(e)].Name)});
    }
    return info;
}
