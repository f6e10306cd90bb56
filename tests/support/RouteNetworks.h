#pragma once

// Transport networks for route search tests and benchmarks, built on a patch of hexagonal cells
// (columns offset by half a cell, odd columns shifted down).

#include "board/CTransportation.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace routenets {

struct Hex {
    int C;
    int R;
    bool operator<(const Hex& o) const { return std::pair(C, R) < std::pair(o.C, o.R); }
    bool operator==(const Hex&) const = default;
};

inline QString NameOf(Hex h) { return QString(QChar(char16_t(u'A' + h.C))) + QString::number(h.R + 1); }

inline std::vector<Hex> Neighbours(Hex h)
{
    const int shift = h.C & 1; // odd columns sit half a cell lower
    return {{h.C, h.R - 1},         {h.C, h.R + 1},         {h.C - 1, h.R - 1 + shift},
            {h.C - 1, h.R + shift}, {h.C + 1, h.R - 1 + shift}, {h.C + 1, h.R + shift}};
}

// A cols x rows patch in which every pair of neighbouring cells is linked, owners 1..6 in turn.
inline CTransportation DensePatch(int cols, int rows)
{
    CTransportation t;
    int n = 0;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            for (const Hex& m : Neighbours({c, r}))
                if (m.C >= 0 && m.C < cols && m.R >= 0 && m.R < rows && Hex{c, r} < m)
                    t.Add(NameOf({c, r}), NameOf(m), int16_t(n++ % 6 + 1));
    return t;
}

// A late-game network: six players' lines grown out from their cities across a 14 x 14 board
// until they meet, then a few extra lines that close loops. Deterministic for a seed.
struct LateGame {
    CTransportation Transport;
    QStringList Cities; // three per player, in player order
};

inline LateGame MakeLateGame(unsigned seed, int treeLinks = 56, int loopLinks = 5)
{
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const int size = 14;
    auto inside = [&](Hex h) { return h.C >= 0 && h.C < size && h.R >= 0 && h.R < size; };

    LateGame game;
    std::vector<Hex> nodes;
    std::vector<int> ownerOf; // per node: the player whose line reached it
    std::set<Hex> used;
    std::set<std::pair<Hex, Hex>> linked;
    auto link = [&](Hex a, Hex b, int player) {
        game.Transport.Add(NameOf(a), NameOf(b), int16_t(player));
        linked.insert({std::min(a, b), std::max(a, b)});
    };
    // The first city of player 1 starts the network; the other cities are reached by lines.
    nodes.push_back({size / 2, size / 2});
    ownerOf.push_back(1);
    used.insert(nodes[0]);
    int links = 0;
    while (links < treeLinks) {
        const int from = pick(int(nodes.size()));
        const std::vector<Hex> around = Neighbours(nodes[size_t(from)]);
        const Hex to = around[size_t(pick(6))];
        if (!inside(to) || used.count(to))
            continue;
        // Players mostly extend their own lines; now and then another player takes over.
        const int player = pick(4) == 0 ? pick(6) + 1 : ownerOf[size_t(from)];
        link(nodes[size_t(from)], to, player);
        nodes.push_back(to);
        ownerOf.push_back(player);
        used.insert(to);
        ++links;
    }
    int loops = 0;
    while (loops < loopLinks) {
        const Hex a = nodes[size_t(pick(int(nodes.size())))];
        const Hex b = Neighbours(a)[size_t(pick(6))];
        if (!used.count(b) || linked.count({std::min(a, b), std::max(a, b)}))
            continue;
        link(a, b, pick(6) + 1);
        ++loops;
    }
    for (int p = 1; p <= 6; ++p)
        for (int c = 0; c < 3; ++c)
            game.Cities << NameOf(nodes[size_t((p - 1) * 9 + c * 3 + 1) % nodes.size()]);
    return game;
}

} // namespace routenets
