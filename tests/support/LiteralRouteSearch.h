/*
 * Finds every route between two locations over a list of transport links by a recursive
 * depth-first walk. Each route is the list of link owners along it. GetPath runs FindRoutes, then
 * calls it with "clear" to reset the shared stacks for the next search. It then drops repeated
 * owners within each route.
 */
#pragma once

// The route search written step by step as the plain enumeration: every link is scanned at every
// step with text comparisons, the route so far lives on stacks, and the owner lists are tidied
// afterwards. Slow on purpose; the tests and benchmarks check the real search against it.

#include "board/CTransportation.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class LiteralRouteSearch {
public:
    using Route = CTransportation::Route;
    using Routes = CTransportation::Routes;

    // Only a reference is kept, so the link list must outlive the search.
    explicit LiteralRouteSearch(const QList<CTransportation::Link>& links) : links_(links) {}

    std::optional<Routes> GetPath(const QString& loc1, const QString& loc2)
    {
        // The result is a copy of found_, so the reset on the next line leaves it intact.
        std::optional<Routes> result = FindRoutes(loc1, loc2);
        FindRoutes(QStringLiteral("clear"), QStringLiteral("clear"));
        if (!result || result->isEmpty())
            return std::nullopt;
        // A later repeat of an owner becomes 0 and the zeros are bubbled to the end. For example,
        // owners {1, 2, 1, 3} become {1, 2, 0, 3} and then {1, 2, 3, 0}.
        for (Route& route : *result) {
            const qsizetype u = route.size() - 1;
            for (qsizetype i = 0; i <= u; ++i)
                for (qsizetype j = i + 1; j <= u; ++j)
                    if (route[i] == route[j])
                        route[j] = 0;
            for (qsizetype pass = 0; pass <= u; ++pass)
                for (qsizetype j = 0; j < u; ++j)
                    if (route[j] == 0) {
                        route[j] = route[j + 1];
                        route[j + 1] = 0;
                    }
        }
        return result;
    }

private:
    // A trailing '*' on a location is ignored, so "D4*" matches links at "D4".
    static QString Unstarred(const QString& loc) { return loc.endsWith(u'*') ? loc.chopped(1) : loc; }

    bool IsVisited(const QString& location) const
    {
        for (const QString& v : visited_)
            if (v == location)
                return true;
        return false;
    }

    void Push(int16_t player, const QString& head)
    {
        route_.append(player);
        visited_.append(head);
        ++depth_;
    }

    std::optional<Routes> FindRoutes(const QString& from, const QString& to)
    {
        if (from == QLatin1String("clear")) {
            visited_.clear();
            route_.clear();
            found_.clear();
            depth_ = 0;
            return std::nullopt;
        }
        const QString head = Unstarred(from);
        const QString target = Unstarred(to);
        for (const CTransportation::Link& link : links_) {
            if (head != link.Loc1 && head != link.Loc2)
                continue;
            // A link that touches the target closes a route: the owners pushed so far, plus this
            // link's owner.
            if (target == link.Loc1 || target == link.Loc2) {
                Route found(depth_ + 1);
                for (int k = 0; k < depth_; ++k)
                    found[k] = route_[k];
                found[depth_] = link.Player;
                found_.append(found);
            } else if (link.Loc1 == head && !IsVisited(link.Loc2)) {
                Push(link.Player, head);
                FindRoutes(link.Loc2, target);
            } else if (link.Loc2 == head && !IsVisited(link.Loc1)) {
                Push(link.Player, head);
                FindRoutes(link.Loc1, target);
            }
        }
        // Each call ends by undoing the push its caller made before recursing. At depth 0 or 1
        // that empties the stacks.
        if (depth_ < 2) {
            visited_.clear();
            route_.clear();
            depth_ = 0;
        } else {
            --depth_;
            visited_.resize(depth_);
            route_.resize(depth_);
        }
        // With no links the result is nullopt. Otherwise found_ may still be empty, and GetPath
        // turns that into nullopt too.
        if (links_.isEmpty())
            return std::nullopt;
        return found_;
    }

    const QList<CTransportation::Link>& links_;
    QStringList visited_;
    Route route_;
    int depth_ = 0;
    Routes found_;
};
