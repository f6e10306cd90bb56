#pragma once

// The transport network: the list of links players have built between neighbouring cells, and
// the routes that join two locations through them.

#include "board/RouteGraph.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class CTransportation {
public:
    struct Link {
        QString Loc1; // where the line was started
        QString Loc2; // where it ended
        int16_t Player = 0;
        bool operator==(const Link&) const = default;
    };

    // One route: the owners of its lines, distinct owners in order of first use, then zeros up to
    // the route's length.
    using Route = TransportRoute;
    using Routes = TransportRoutes;

    // Every simple route between the two locations, each as its owner list, in the order a
    // depth-first walk over the links in the order they were added finds them. Nothing (not
    // joined) when no route exists or there are no links. One trailing "*" on either location is
    // ignored. Equal locations give one one-line route per link touching the location.
    std::optional<Routes> GetPath(const QString& loc1, const QString& loc2) const;
    // Whether GetPath(loc1, loc2) gives routes, without listing them.
    bool IsConnected(const QString& loc1, const QString& loc2) const;

    // Appends a link; duplicates are not checked (builders ask LinkExists first).
    void Add(const QString& loc1, const QString& loc2, int16_t player);
    void Clear();
    // The owner of the first link joining the two locations either way, 0 when none. Exact text
    // comparison: a trailing "*" does not match.
    int16_t LinkExists(const QString& loc1, const QString& loc2) const;
    // Field 0 Loc1, 1 Loc2, anything else the owner as decimal text; "" outside 0..count-1.
    QString GetListItem(int index, int field) const;
    int16_t NumItems() const { return int16_t(links_.size()); }

    const QList<Link>& Links() const { return links_; }

    bool operator==(const CTransportation& other) const { return links_ == other.links_; }

private:
    QList<Link> links_;
    RouteGraph graph_;
};
