/*
 * Reads block list entries from two sources by one set of rules. parse takes a line of text apart
 * into a domain and its key=value fields; list rewrites each JSON entry as such a line and passes
 * it to parse. A new field therefore needs a branch in parse and its name in list's kKeys. Fields
 * that are unknown or have no value are skipped without losing the entry.
 */
#include "core/engine/CustomDomain.h"

#include "core/engine/EFValue.h"

#include <QJsonObject>

namespace nv::Engine {

namespace {

// A decimal number, fraction allowed; the C locale, nothing else on the piece.
std::optional<double> decimal(QStringView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Takes seconds since the epoch; text that is not a number gives no date.
std::optional<QDateTime> moment(QStringView text)
{
    const auto seconds = decimal(text);
    return seconds ? EFValue::epochDate(*seconds) : std::nullopt;
}

} // namespace

std::optional<CustomDomain> CustomDomain::parse(QStringView line)
{
    // Only spaces separate fields; a tab stays inside its field.
    const QList<QStringView> pieces = line.split(u' ', Qt::SkipEmptyParts);
    if (pieces.isEmpty() || pieces.first().startsWith(u'#'))
        return std::nullopt;

    CustomDomain entry;
    // Copied out of the view, so the entry does not depend on the caller's line.
    entry.domain = pieces.first().toString().toLower();
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QStringView piece = pieces[i];
        // At most two pieces with empty ones dropped: skip leading "="s, split at the next one.
        qsizetype start = 0;
        // For "==until=5" the key starts at index 2 and the next "=" is at 7, which gives "until"
        // and "5". A piece with no "=" after its key is skipped.
        while (start < piece.size() && piece[start] == u'=')
            ++start;
        const qsizetype mark = piece.indexOf(u'=', start);
        if (mark < 0)
            continue;
        const QStringView key = piece.mid(start, mark - start);
        const QStringView value = piece.mid(mark + 1);
        if (value.isEmpty())
            continue;
        // When a key comes twice with a value, the later one wins.
        if (key == u"until") {
            entry.until = moment(value);
        } else if (key == u"remove_at") {
            entry.removeAt = moment(value);
        } else if (key == u"peek_until") {
            entry.peekUntil = moment(value);
        } else if (key == u"allow") {
            bool ok = false;
            const qint64 allow = value.toLongLong(&ok, 10);
            // Text that is not a whole number, or does not fit 64 bits, counts as 0.
            entry.allowPerDay = ok ? allow : 0;
        } else if (key == u"peek_day") {
            entry.peekDay = value.toString();
        }
    }
    return entry;
}

QList<CustomDomain> CustomDomain::list(const QJsonArray& entries)
{
    static const char* const kKeys[] = {"until", "remove_at", "allow", "peek_until", "peek_day"};
    QList<CustomDomain> out;
    for (const QJsonValue& element : entries) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        const QJsonValue domain = object.value(QStringLiteral("domain"));
        // A space would split the domain into extra fields once it is in the line, so such an
        // entry is dropped.
        if (!domain.isString() || domain.toString().isEmpty() || domain.toString().contains(u' '))
            continue;
        QString line = domain.toString();
        for (const char* name : kKeys) {
            const QString key = QString::fromLatin1(name);
            const QJsonValue member = object.value(key);
            QString value;
            if (member.isString()) {
                value = member.toString();
            } else if (member.isDouble()) {
                // Whole seconds; a number too large for 64 bits leaves the key out.
                const auto whole = EFValue::whole(member.toDouble());
                if (!whole)
                    continue;
                value = QString::number(*whole);
            } else {
                // Members of another type, null and missing ones included, leave out only their
                // key.
                continue;
            }
            // A value with a space could bring in a second field: "1 allow=9" under "until" would
            // set the allowance as well.
            if (value.isEmpty() || value.contains(u' '))
                continue;
            line += u' ' + key + u'=' + value;
        }
        // parse can still refuse a line here, as when the domain starts with "#".
        if (auto entry = parse(line))
            out << *entry;
    }
    return out;
}

} // namespace nv::Engine
