/*
 * Turns the server's JSON flags into text values and answers whether a flag is on. parse brings
 * booleans, numbers and strings to one text form, and on reads that text, falling back to
 * lastRelease when the flag is absent or its text is not a known word.
 */
#include "core/design/NVLayoutFlags.h"

#include <QJsonObject>
#include <QLocale>

namespace nv::NVLayoutFlags {

const QHash<QString, bool>& lastRelease()
{
    static const QHash<QString, bool> defaults{{QStringLiteral("mac_v3_today"), true}};
    return defaults;
}

NVLayoutFlagSet parse(const QJsonValue& value)
{
    NVLayoutFlagSet flags;
    if (!value.isObject())
        return flags;
    // Null, array and object values are left out, so on treats those flags as never sent.
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue v = it.value();
        if (v.isBool())
            flags.insert(it.key(), v.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        else if (v.isDouble())
            // Shortest round-trip form: 1 and 1.0 both read "1", 0.5 reads "0.5".
            flags.insert(it.key(), QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest));
        else if (v.isString())
            flags.insert(it.key(), v.toString());
    }
    return flags;
}

bool on(const QString& name, const NVLayoutFlagSet& flags)
{
    const auto it = flags.constFind(name);
    if (it != flags.constEnd()) {
        const QString v = it->toLower();
        if (v == u"true" || v == u"1" || v == u"on" || v == u"yes")
            return true;
        if (v == u"false" || v == u"0" || v == u"off" || v == u"no")
            return false;
    }
    // With "mac_v3_today" set to "maybe" this gives true; a name in neither set is off.
    return lastRelease().value(name, false);
}

} // namespace nv::NVLayoutFlags
