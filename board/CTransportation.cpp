/*
 * Keeps links_ as the listed record of every added link and mirrors each one into graph_, which
 * answers the route and connection queries. Add and Clear update both together, keeping them in
 * step.
 */
#include "board/CTransportation.h"

std::optional<CTransportation::Routes> CTransportation::GetPath(const QString& loc1,
                                                                const QString& loc2) const
{
    return graph_.Routes(loc1, loc2);
}

bool CTransportation::IsConnected(const QString& loc1, const QString& loc2) const
{
    return graph_.Joined(loc1, loc2);
}

void CTransportation::Add(const QString& loc1, const QString& loc2, int16_t player)
{
    links_.append({loc1, loc2, player});
    graph_.Add(loc1, loc2, player);
}

void CTransportation::Clear()
{
    links_.clear();
    graph_.Clear();
}

int16_t CTransportation::LinkExists(const QString& loc1, const QString& loc2) const
{
    // Both orientations are checked, so a link stored as A,B is found for (A,B) and for (B,A); the
    // first match in insertion order decides the owner returned.
    for (const Link& link : links_)
        if ((link.Loc1 == loc2 && link.Loc2 == loc1) || (link.Loc2 == loc2 && link.Loc1 == loc1))
            return link.Player;
    return 0;
}

QString CTransportation::GetListItem(int index, int field) const
{
    if (index < 0 || index >= links_.size())
        return QString();
    const Link& link = links_[index];
    if (field == 0)
        return link.Loc1;
    if (field == 1)
        return link.Loc2;
    return QString::number(link.Player);
}
