/*
 * Keeps named values in insertion order, storing only those that differ from their defaults, and
 * streams the list as a whole.
 */
#include <tessellon/PropertyBag.h>

namespace tessellon {

void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first == name) {
            entries_.removeAt(i);
            break;
        }
    }
    // The old entry is already gone, so writing the default makes later reads return whatever
    // default the reader passes.
    if (value == defaultValue)
        return;
    entries_.append({name, value});
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const
{
    for (const auto& e : entries_)
        if (e.first == name)
            return e.second;
    return defaultValue;
}

bool PropertyBag::Contains(const QString& name) const
{
    for (const auto& e : entries_)
        if (e.first == name)
            return true;
    return false;
}

QStringList PropertyBag::Names() const
{
    QStringList names;
    for (const auto& e : entries_)
        names << e.first;
    return names;
}

QDataStream& operator<<(QDataStream& out, const PropertyBag& bag)
{
    out << bag.entries_;
    return out;
}

QDataStream& operator>>(QDataStream& in, PropertyBag& bag)
{
    QList<QPair<QString, QVariant>> entries;
    in >> entries;
    // On a failed read the bag keeps its previous entries.
    if (in.status() == QDataStream::Ok)
        bag.entries_ = entries;
    return in;
}

} // namespace tessellon
