#include "board/RouteGraph.h"

#include <algorithm>

namespace {
// The search treats "H18*" (a city marked for the money rules) as the cell "H18".
QString CellOf(const QString& loc)
{
    return loc.endsWith(u'*') ? loc.chopped(1) : loc;
}
} // namespace

int RouteGraph::Intern(const QString& loc)
{
    const QString cell = CellOf(loc);
    const auto it = cells_.constFind(cell);
    if (it != cells_.constEnd())
        return it.value();
    const int id = int(edges_.size());
    cells_.insert(cell, id);
    edges_.emplace_back();
    return id;
}

int RouteGraph::Find(const QString& loc) const
{
    return cells_.value(CellOf(loc), -1);
}

int RouteGraph::OwnerIndex(int16_t player)
{
    const auto it = std::find(owners_.begin(), owners_.end(), player);
    if (it != owners_.end())
        return int(it - owners_.begin());
    owners_.push_back(player);
    return int(owners_.size()) - 1;
}

void RouteGraph::Add(const QString& loc1, const QString& loc2, int16_t player)
{
    const int a = Intern(loc1);
    const int b = Intern(loc2);
    const int owner = OwnerIndex(player);
    edges_[a].push_back({b, owner});
    if (b != a)
        edges_[b].push_back({a, owner});
}

void RouteGraph::Clear()
{
    cells_.clear();
    edges_.clear();
    owners_.clear();
}

// Depth-first enumeration of the simple routes. From the current cell each line is taken in link
// order: a line that reaches the target completes a route (the walk does not go past the target);
// any other line leads on to a cell not yet left on this route. A branch whose cell can no longer
// reach the target without crossing the route so far would find nothing, so it is not entered;
// that leaves the routes and their order as they are.
class RouteSearch {
public:
    RouteSearch(const RouteGraph& graph, int target)
        : g_(graph), target_(target), left_(graph.edges_.size(), 0),
          reach_(graph.edges_.size(), 0), wanted_(graph.edges_.size(), 0), ownerUses_(graph.owners_.size(), 0),
          // A cell is left at most twice on a route (the second time after a line to itself).
          enter_(2 * graph.edges_.size() + 1)
    {
        queue_.reserve(graph.edges_.size());
    }

    TransportRoutes Run(int start)
    {
        if (start == target_) {
            // Every line touching the cell is a one-line route.
            for (const RouteGraph::Edge& e : g_.edges_[size_t(start)])
                found_.append(TransportRoute{g_.owners_[size_t(e.Owner)]});
        } else {
            Walk(start);
        }
        return std::move(found_);
    }

private:
    void Walk(int head)
    {
        const std::vector<RouteGraph::Edge>& edges = g_.edges_[size_t(head)];
        MarkReaching(head);
        // Decide every branch now: the walks below overwrite the marks.
        std::vector<char>& enter = enter_[size_t(depth_)];
        enter.assign(edges.size(), 0);
        for (size_t k = 0; k < edges.size(); ++k) {
            const int to = edges[k].To;
            // A line from the cell to itself is not pruned (it never occurs on a real board).
            enter[k] = to != target_ && left_[size_t(to)] == 0 && (to == head || reach_[size_t(to)] == stamp_);
        }
        for (size_t k = 0; k < edges.size(); ++k) {
            const RouteGraph::Edge& e = edges[k];
            if (e.To == target_) {
                Emit(e.Owner);
            } else if (enter[k]) {
                Push(head, e.Owner);
                Walk(e.To);
                Pop(head, e.Owner);
            }
        }
    }

    // Marks (with a fresh stamp) those of the head's neighbours that are joined to the target
    // without passing the head or the cells left on this route. The walk out from the target stops
    // once every such neighbour is found.
    void MarkReaching(int head)
    {
        ++stamp_;
        int wanted = 0;
        for (const RouteGraph::Edge& e : g_.edges_[size_t(head)]) {
            const size_t to = size_t(e.To);
            if (e.To != target_ && e.To != head && left_[to] == 0 && wanted_[to] != stamp_) {
                wanted_[to] = stamp_;
                ++wanted;
            }
        }
        if (wanted == 0)
            return;
        queue_.clear();
        reach_[size_t(target_)] = stamp_;
        queue_.push_back(target_);
        for (size_t q = 0; q < queue_.size(); ++q) {
            for (const RouteGraph::Edge& e : g_.edges_[size_t(queue_[q])]) {
                const size_t to = size_t(e.To);
                if (reach_[to] == stamp_ || left_[to] != 0 || e.To == head)
                    continue;
                reach_[to] = stamp_;
                if (wanted_[to] == stamp_ && --wanted == 0)
                    return;
                queue_.push_back(e.To);
            }
        }
    }

    void Push(int head, int owner)
    {
        ++left_[size_t(head)];
        ++depth_;
        if (g_.owners_[size_t(owner)] != 0 && ownerUses_[size_t(owner)]++ == 0)
            distinct_.push_back(g_.owners_[size_t(owner)]);
    }

    void Pop(int head, int owner)
    {
        --left_[size_t(head)];
        --depth_;
        if (g_.owners_[size_t(owner)] != 0 && --ownerUses_[size_t(owner)] == 0)
            distinct_.pop_back();
    }

    void Emit(int owner)
    {
        TransportRoute route(depth_ + 1, 0);
        std::copy(distinct_.begin(), distinct_.end(), route.begin());
        const int16_t player = g_.owners_[size_t(owner)];
        if (player != 0 && ownerUses_[size_t(owner)] == 0)
            route[qsizetype(distinct_.size())] = player;
        found_.append(std::move(route));
    }

    const RouteGraph& g_;
    const int target_;
    std::vector<int> left_;      // per cell: times it was left on the current route
    std::vector<uint64_t> reach_; // per cell: stamp of the last marking that reached it
    std::vector<uint64_t> wanted_; // per cell: stamp of the last marking that looked for it
    uint64_t stamp_ = 0;
    std::vector<int> queue_;
    std::vector<int> ownerUses_;   // per owner: lines of the current route
    std::vector<int16_t> distinct_; // owners of the current route in order of first use
    int depth_ = 0;
    std::vector<std::vector<char>> enter_; // per depth: which lines to follow
    TransportRoutes found_;
};

std::optional<TransportRoutes> RouteGraph::Routes(const QString& from, const QString& to) const
{
    const int start = Find(from);
    const int target = Find(to);
    if (start < 0 || target < 0)
        return std::nullopt;
    TransportRoutes routes = RouteSearch(*this, target).Run(start);
    if (routes.isEmpty())
        return std::nullopt;
    return routes;
}

bool RouteGraph::Joined(const QString& from, const QString& to) const
{
    const int start = Find(from);
    const int target = Find(to);
    if (start < 0 || target < 0)
        return false;
    if (start == target)
        return !edges_[size_t(start)].empty();
    std::vector<char> seen(edges_.size(), 0);
    std::vector<int> queue{start};
    seen[size_t(start)] = 1;
    for (size_t q = 0; q < queue.size(); ++q)
        for (const Edge& e : edges_[size_t(queue[q])]) {
            if (e.To == target)
                return true;
            if (!seen[size_t(e.To)]) {
                seen[size_t(e.To)] = 1;
                queue.push_back(e.To);
            }
        }
    return false;
}
