#pragma once

// The transport network as a graph over interned cells, for the route search and the
// connectivity question. Kept up to date link by link, so a search never compares text.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The owners of one route's lines: the distinct owners in the order the route first uses their
// lines, then zeros up to the route's length (one entry per line).
using TransportRoute = QList<int16_t>;
using TransportRoutes = QList<TransportRoute>;

class RouteGraph {
public:
    // Appends a link; its ends and the search's locations lose one trailing "*".
    void Add(const QString& loc1, const QString& loc2, int16_t player);
    void Clear();

    // Every simple route from one location to the other, in the order a depth-first walk over the
    // links in the order they were added finds them; nothing when there is none.
    std::optional<TransportRoutes> Routes(const QString& from, const QString& to) const;
    // True exactly when Routes() gives something.
    bool Joined(const QString& from, const QString& to) const;

    struct Edge {
        int To;    // the cell at the other end (the same cell for a line from a cell to itself)
        int Owner; // index into owners_
    };

private:
    friend class RouteSearch;

    int Intern(const QString& loc);
    int Find(const QString& loc) const; // -1 when no link touches the location
    int OwnerIndex(int16_t player);

    QHash<QString, int> cells_;
    std::vector<std::vector<Edge>> edges_; // per cell, in the order the links were added
    std::vector<int16_t> owners_;          // the distinct link owners
};
