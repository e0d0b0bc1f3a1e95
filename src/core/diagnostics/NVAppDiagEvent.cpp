/*
 * Turns an event into flat text items for one request, and maps kinds and levels to names and
 * back. Faults are treated in two ways: a bad name, component or ms voids the whole event, while
 * an unsuitable attribute is just left out. Routes are built from an action and op and checked
 * against a narrow alphabet of their own.
 */
#include "core/diagnostics/NVAppDiagEvent.h"

#include "core/base/JsonText.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <cmath>

namespace nv {

namespace {

constexpr int kMaxMsg = 500;
constexpr int kMaxEncodedAttrs = 2048;
constexpr int kMaxRoute = 80;

// The first `count` user-perceived characters.
QString firstGraphemes(const QString& text, int count)
{
    // Cutting at grapheme boundaries never splits a surrogate pair or a letter from its combining
    // accent, so the result may hold more than `count` UTF-16 units. A shorter text ends the loop
    // at -1 with `end` on its last boundary and comes back whole.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    qsizetype end = 0;
    while (seen < count) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
        ++seen;
    }
    return text.left(end);
}

} // namespace

// params() drops a name that is not in this set without any sign, so a new attribute has to be
// added here before an event can carry it.
const QSet<QString>& NVAppDiagEvent::allowedAttrs()
{
    static const QSet<QString> names = {
        QStringLiteral("screen"),  QStringLiteral("widget"),      QStringLiteral("error_code"),
        QStringLiteral("count"),   QStringLiteral("result"),      QStringLiteral("layer"),
        QStringLiteral("check"),   QStringLiteral("store"),       QStringLiteral("provider"),
        QStringLiteral("status"),  QStringLiteral("bytes"),       QStringLiteral("route"),
        QStringLiteral("method"),  QStringLiteral("sector"),      QStringLiteral("rule"),
        QStringLiteral("target_kind"), QStringLiteral("host_category"), QStringLiteral("path_pattern"),
    };
    return names;
}

const QString& NVAppDiagEvent::routePattern()
{
    // route() holds its own copy of this pattern, so a change here has to be made there too.
    static const QString pattern = QStringLiteral("\\A/[A-Za-z0-9/_:{}.-]*\\z");
    return pattern;
}

QString NVAppDiagEvent::kindName(Kind kind)
{
    switch (kind) {
    case Kind::error: return QStringLiteral("error");
    case Kind::perf: return QStringLiteral("perf");
    case Kind::lifecycle: return QStringLiteral("lifecycle");
    case Kind::log: return QStringLiteral("log");
    }
    return {};
}

// Searches by way of kindName, so both directions share one spelling. A new kind must join this
// list as well as the switch, or its name is not read back.
std::optional<NVAppDiagEvent::Kind> NVAppDiagEvent::kindFrom(const QString& raw)
{
    for (const Kind k : {Kind::error, Kind::perf, Kind::lifecycle, Kind::log}) {
        if (kindName(k) == raw)
            return k;
    }
    return std::nullopt;
}

QString NVAppDiagEvent::levelName(Level level)
{
    switch (level) {
    case Level::error: return QStringLiteral("error");
    case Level::warn: return QStringLiteral("warn");
    case Level::info: return QStringLiteral("info");
    case Level::debug: return QStringLiteral("debug");
    }
    return {};
}

std::optional<NVAppDiagEvent::Level> NVAppDiagEvent::levelFrom(const QString& raw)
{
    for (const Level l : {Level::error, Level::warn, Level::info, Level::debug}) {
        if (levelName(l) == raw)
            return l;
    }
    return std::nullopt;
}

std::optional<QMap<QString, QString>> NVAppDiagEvent::params() const
{
    static const QRegularExpression namePattern(QStringLiteral("\\A[a-z0-9_.-]{1,80}\\z"));
    static const QRegularExpression componentPattern(QStringLiteral("\\A[a-z0-9_.-]{1,40}\\z"));
    if (!namePattern.match(name).hasMatch())
        return std::nullopt;

    QMap<QString, QString> items;
    items.insert(QStringLiteral("kind"), kindName(kind));
    items.insert(QStringLiteral("name"), name);
    items.insert(QStringLiteral("level"), levelName(level));
    // An absent component is fine, but an empty one fails the pattern and voids the event; an
    // empty msg is merely left out.
    if (component) {
        if (!componentPattern.match(*component).hasMatch())
            return std::nullopt;
        items.insert(QStringLiteral("component"), *component);
    }
    if (ms) {
        // NaN would pass the `< 0` test, so finiteness is checked as well.
        if (!std::isfinite(*ms) || *ms < 0)
            return std::nullopt;
        const double rounded = std::round(*ms); // halves away from zero
        // The bound is 2^63, the first double past the qint64 range; from there on the cast below
        // would be undefined.
        if (rounded >= 9223372036854775808.0)
            return std::nullopt;
        items.insert(QStringLiteral("ms"), QString::number(qint64(rounded)));
    }
    if (msg && !msg->isEmpty())
        items.insert(QStringLiteral("msg"), firstGraphemes(*msg, kMaxMsg));

    QJsonObject kept;
    for (auto it = attrs.begin(); it != attrs.end(); ++it) {
        // Only numbers and strings pass: a boolean, null, array or object is dropped even under an
        // allowed name.
        if (allowedAttrs().contains(it.key()) && (it.value().isDouble() || it.value().isString()))
            kept.insert(it.key(), it.value());
    }
    if (!kept.isEmpty()) {
        const QByteArray encoded = JsonText::write(kept).toBase64(QByteArray::Base64UrlEncoding
                                                                 | QByteArray::OmitTrailingEquals);
        // The limit counts encoded characters: 2048 of them hold 1536 bytes of JSON. Past it the
        // attributes are dropped together, since a cut text would not decode to whole JSON, and
        // the event still goes without them.
        if (!encoded.isEmpty() && encoded.size() <= kMaxEncodedAttrs)
            items.insert(QStringLiteral("a"), QString::fromLatin1(encoded));
    }
    return items;
}

std::optional<QString> NVAppDiagEvent::route(const QString& action, const QString& op)
{
    // The same pattern, anchored so that no trailing line end slips through.
    static const QRegularExpression pattern(QStringLiteral("\\A/[A-Za-z0-9/_:{}.-]*\\z"));
    QString r = u'/' + action;
    if (!op.isEmpty())
        r += u'/' + op;
    // "a" with "b" gives "/a/b". An empty action with an op, or an action that starts with a
    // slash, gives "//" and is refused.
    if (r.size() > kMaxRoute || r.contains(QStringLiteral("//")) || !pattern.match(r).hasMatch())
        return std::nullopt;
    return r;
}

} // namespace nv
