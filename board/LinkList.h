#pragma once

// A transport network as text: one link per line, "Loc1,Loc2,Player"; blank lines and lines
// starting with ";" are skipped. Read by mutuara-tool.

#include <QByteArray>
#include <QString>

class CTransportation;

namespace linklist {

// Appends the links of the text to the network. On a bad line the message names the file and the
// line ("<name>:<line>: <what>") and the network is left as it was.
bool ReadLinkList(const QByteArray& text, const QString& name, CTransportation* transport,
                  QString* error);
// The same from a file; the message names the file also when it cannot be read.
bool LoadLinkList(const QString& path, CTransportation* transport, QString* error);

} // namespace linklist
