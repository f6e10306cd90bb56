#include "tools/ToolCommands.h"

#include "board/CTransportation.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {
// Reads "Loc1,Loc2,Player" lines into the network; blank lines and ";" comments are skipped.
bool ReadLinks(const QString& path, CTransportation* transport, QString* error)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = name + ": " + file.errorString();
        return false;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = QString::fromUtf8(lines[i]).trimmed();
        if (i == 0 && line.startsWith(QChar(0xFEFF))) // a byte order mark from some editors
            line = line.mid(1).trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        auto fail = [&](const QString& what) {
            *error = QStringLiteral("%1:%2: %3").arg(name).arg(i + 1).arg(what);
            return false;
        };
        const QStringList fields = line.split(u',');
        if (fields.size() != 3)
            return fail("expected Loc1,Loc2,Player");
        const QString loc1 = fields[0].trimmed();
        const QString loc2 = fields[1].trimmed();
        if (loc1.isEmpty() || loc2.isEmpty())
            return fail("a location is empty");
        bool ok = false;
        const int player = fields[2].trimmed().toInt(&ok);
        if (!ok || player < 1 || player > 6)
            return fail("the player must be a number from 1 to 6");
        transport->Add(loc1, loc2, int16_t(player));
    }
    return true;
}
} // namespace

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
    if (!ReadLinks(args[0], &transport, &error)) {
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
