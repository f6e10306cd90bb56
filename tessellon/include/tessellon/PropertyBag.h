#pragma once

// Named values a host keeps for a control between sessions (a form file, a settings store).
// Entries keep the order in which they were written.

#include <tessellon/TessellonExport.h>

#include <QDataStream>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tessellon {

class TESSELLON_EXPORT PropertyBag {
public:
    // Stores `value` under `name`, unless it equals `defaultValue`: then nothing is stored and
    // an earlier entry of that name is removed.
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue);
    // The stored value, or `defaultValue` when there is none.
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const;

    bool Contains(const QString& name) const;
    QStringList Names() const;
    qsizetype Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

    friend TESSELLON_EXPORT QDataStream& operator<<(QDataStream& out, const PropertyBag& bag);
    friend TESSELLON_EXPORT QDataStream& operator>>(QDataStream& in, PropertyBag& bag);

private:
    QList<QPair<QString, QVariant>> entries_;
};

} // namespace tessellon
