#include "tools/ToolCommands.h"

#include "board/CTransportation.h"
#include "board/LinkList.h"

#include <QTextStream>

// routes LINKS FROM TO: every route between two locations, one per line as its owner list, or
// "empty" when none joins them.
int RunRoutes(const QStringList& args)
{
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: mutuara-tool routes LINKS FROM TO\n";
        return 2;
    }
    CTransportation transport;
    QString error;
    if (!linklist::LoadLinkList(args[0], &transport, &error)) {
        QTextStream(stderr) << error << "\n";
        return 1;
    }
    QTextStream out(stdout);
    const std::optional<CTransportation::Routes> routes = transport.GetPath(args[1], args[2]);
    if (!routes) {
        out << "empty\n";
        return 0;
    }
    for (const CTransportation::Route& route : *routes) {
        QString line;
        for (qsizetype k = 0; k < route.size(); ++k)
            line += (k ? "," : "") + QString::number(route[k]);
        out << line << "\n";
    }
    return 0;
}
