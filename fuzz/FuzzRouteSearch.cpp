// Feeds arbitrary bytes to the link list reader and, for networks it accepts, checks the route
// search against the plain enumeration and the connectivity question against both.
#include "board/CTransportation.h"
#include "board/LinkList.h"
#include "tests/support/LiteralRouteSearch.h"

#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
QString Unstarred(const QString& loc) { return loc.endsWith(u'*') ? loc.chopped(1) : loc; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CTransportation transport;
    QString error;
    if (!linklist::ReadLinkList(bytes, QStringLiteral("Fuzz.txt"), &transport, &error)) {
        if (error.isEmpty() || transport.NumItems() != 0)
            std::abort();
        return 0;
    }
    // Route counts grow exponentially with loops; small networks keep every run quick.
    if (transport.NumItems() > 14)
        return 0;

    // The plain enumeration takes a starred link end as a cell only when walking into it, and may
    // never finish; it is compared on the links with their ends unstarred, when that leaves no star.
    QList<CTransportation::Link> plain;
    bool comparable = true;
    QStringList places;
    for (const CTransportation::Link& link : transport.Links()) {
        plain.append({Unstarred(link.Loc1), Unstarred(link.Loc2), link.Player});
        comparable = comparable && !plain.last().Loc1.endsWith(u'*') && !plain.last().Loc2.endsWith(u'*');
        for (const QString& loc : {link.Loc1, link.Loc2})
            if (places.size() < 8 && !places.contains(loc))
                places << loc;
    }
    places << QStringLiteral("Z0");
    LiteralRouteSearch literal(plain);
    for (const QString& from : places)
        for (const QString& to : places) {
            const std::optional<CTransportation::Routes> routes = transport.GetPath(from, to);
            if (transport.IsConnected(from, to) != routes.has_value())
                std::abort();
            if (comparable && literal.GetPath(from, to) != routes)
                std::abort();
        }
    return 0;
}
