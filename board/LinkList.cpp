/*
 * Parses comma-separated link lines into a local list and hands the links to the network only
 * after every line has passed, so a bad line adds nothing. LoadLinkList reads the whole file and
 * passes it to ReadLinkList with the file's bare name for messages.
 */
#include "board/LinkList.h"

#include "board/CTransportation.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

namespace linklist {

bool ReadLinkList(const QByteArray& text, const QString& name, CTransportation* transport,
                  QString* error)
{
    QList<CTransportation::Link> links;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming removes the carriage return of CRLF files. Line numbers in messages count from
        // 1 and include skipped lines.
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
        // Text that does not parse as an integer, such as "two" or an empty field, fails here just
        // as 0 or 7 do.
        if (!ok || player < 1 || player > 6)
            return fail("the player must be a number from 1 to 6");
        links.append({loc1, loc2, int16_t(player)});
    }
    for (const CTransportation::Link& link : links)
        transport->Add(link.Loc1, link.Loc2, link.Player);
    return true;
}

bool LoadLinkList(const QString& path, CTransportation* transport, QString* error)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = name + ": " + file.errorString();
        return false;
    }
    return ReadLinkList(file.readAll(), name, transport, error);
}

} // namespace linklist
