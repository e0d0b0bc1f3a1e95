/*
 * Turns a widget snapshot into JSON bytes and back, refusing a record as a whole instead of
 * handing over part of one. Going out, encode calls toJson, where a SnapshotWriter builds the
 * object; coming in, decodeOrWhy parses the bytes and fromJson lets a SnapshotReader fill a
 * snapshot. Both helpers carry an `ok` flag that starts true, drops at the first bad value and is
 * checked by the outer function at the end. Until then placeholders flow on, so no result may be
 * used before that check. Writer and reader spell the keys separately and must be changed
 * together.
 */
#include "core/widgets/NVWidgetSnapshotCoding.h"

#include "core/base/JsonText.h"
#include "core/base/StrictJSON.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>
#include <functional>

namespace nv::NVWidgetSnapshotCoding {

namespace {

using Snap = NVWidgetSnapshot;
using Imp = NVWidgetSnapshot::Improvement;

// Dates beyond the year 9999 (or before 1 BC) read as unreadable, so every
// date is one QDateTime can hold and the milliseconds stay exact.
constexpr double kMaxDateSeconds = 253402300799.0;

// Builds the JSON object; `ok` turns false at the first number that is not finite.
struct SnapshotWriter {
    // Goes from true to false and not back, so one writer serves one record.
    bool ok = true;

    // Hands back 0 for a NaN or an infinity, because JSON has no such numbers and QJsonValue would
    // turn them into null. That 0 reaches no file: `ok` is false by then and toJson drops the
    // object.
    QJsonValue number(double v)
    {
        if (!std::isfinite(v))
            ok = false;
        return QJsonValue(std::isfinite(v) ? v : 0.0);
    }
    QJsonValue date(const QDateTime& d)
    {
        // An invalid QDateTime has no instant to write, so it fails the record just as a number
        // that is not finite does.
        if (!d.isValid()) {
            ok = false;
            return QJsonValue(0);
        }
        // Works on milliseconds since 1970 to tell whole seconds exactly: 1700000000000 ms is
        // written as the integer 1700000000, 1700000000250 ms as 1700000000.25. Before 1970 the
        // remainder is negative but still not zero, so -1500 ms gives -1.5.
        const qint64 ms = d.toMSecsSinceEpoch();
        // Whole seconds stay integers; others keep their fraction.
        if (ms % 1000 == 0)
            return QJsonValue(qint64(ms / 1000));
        return number(double(ms) / 1000.0);
    }
    // Leaves the key out when there is no value. T is deduced from both the value and the `put`
    // method, so the two must agree exactly; date() takes its argument by reference and does not
    // fit, which is why dates have a method of their own.
    template <typename T>
    void optional(QJsonObject& o, const char* key, const std::optional<T>& v, QJsonValue (SnapshotWriter::*put)(T))
    {
        if (v)
            o.insert(QLatin1String(key), (this->*put)(*v));
    }
    void optionalDate(QJsonObject& o, const char* key, const std::optional<QDateTime>& v)
    {
        if (v)
            o.insert(QLatin1String(key), date(*v));
    }
    // Static because text cannot fail and so has no need of `ok`. An optional that holds an empty
    // string is still written, as "", and stays distinct from an absent one.
    static void optionalText(QJsonObject& o, const char* key, const std::optional<QString>& v)
    {
        if (v)
            o.insert(QLatin1String(key), *v);
    }

    // A run or pending window becomes a nested object with all its fields, as the reader's
    // sector() refuses one that lacks any.
    QJsonObject sector(const Snap::Sector& s)
    {
        QJsonObject o{{QStringLiteral("key"), Snap::rawValue(s.key)},
                      {QStringLiteral("allowanceSeconds"), number(s.allowanceSeconds)},
                      {QStringLiteral("leftSeconds"), number(s.leftSeconds)}};
        optionalDate(o, "dayEndsAt", s.dayEndsAt);
        if (s.run)
            o.insert(QStringLiteral("run"), QJsonObject{{QStringLiteral("kind"), Snap::rawValue(s.run->kind)},
                                                        {QStringLiteral("start"), date(s.run->start)},
                                                        {QStringLiteral("until"), date(s.run->until)}});
        if (s.pending)
            o.insert(QStringLiteral("pending"), QJsonObject{{QStringLiteral("opensAt"), date(s.pending->opensAt)},
                                                            {QStringLiteral("until"), date(s.pending->until)}});
        return o;
    }

    // The keys in the initialiser are written even when their text is empty, because
    // SnapshotReader::words requires them. Moving one to the optional calls without changing the
    // reader would make records that lack it unreadable.
    static QJsonObject words(const Imp::Words& w)
    {
        QJsonObject o{{QStringLiteral("language"), w.language},
                      {QStringLiteral("eyebrow"), w.eyebrow},
                      {QStringLiteral("unit"), w.unit},
                      {QStringLiteral("main"), w.main},
                      {QStringLiteral("thisWeek"), w.thisWeek},
                      {QStringLiteral("thisWeekLabel"), w.thisWeekLabel},
                      {QStringLiteral("thisWeekValue"), w.thisWeekValue},
                      {QStringLiteral("lastWeekLabel"), w.lastWeekLabel},
                      {QStringLiteral("open"), w.open},
                      {QStringLiteral("notAnswering"), w.notAnswering},
                      {QStringLiteral("notSetUp"), w.notSetUp},
                      {QStringLiteral("notSetUpHint"), w.notSetUpHint},
                      {QStringLiteral("spoken"), w.spoken}};
        optionalText(o, "start", w.start);
        optionalText(o, "streak", w.streak);
        optionalText(o, "wonBack", w.wonBack);
        optionalText(o, "best", w.best);
        optionalText(o, "firstWeek", w.firstWeek);
        optionalText(o, "better", w.better);
        optionalText(o, "lastWeekValue", w.lastWeekValue);
        optionalText(o, "todayWithin", w.todayWithin);
        optionalText(o, "signIn", w.signIn);
        optionalText(o, "deepTitle", w.deepTitle);
        optionalText(o, "wonBackToday", w.wonBackToday);
        // An empty list is written as [], while no list at all leaves the key out, so the reader
        // can tell the two apart.
        if (w.deepPresets) {
            QJsonArray presets;
            for (const Imp::DeepPreset& p : *w.deepPresets)
                presets.append(QJsonObject{{QStringLiteral("minutes"), p.minutes},
                                           {QStringLiteral("label"), p.label},
                                           {QStringLiteral("spoken"), p.spoken}});
            o.insert(QStringLiteral("deepPresets"), presets);
        }
        return o;
    }

    // `days` and `resting` are written even when empty, since the reader requires both keys. Their
    // entries keep the order of the lists.
    QJsonObject improvement(const Imp& b)
    {
        QJsonArray days;
        for (const Imp::Day& d : b.days)
            days.append(QJsonObject{{QStringLiteral("day"), d.day},
                                    {QStringLiteral("letter"), d.letter},
                                    {QStringLiteral("mark"), Snap::rawValue(d.mark)}});
        QJsonArray resting;
        for (const Imp::Resting& r : b.resting)
            resting.append(QJsonObject{{QStringLiteral("text"), r.text}, {QStringLiteral("until"), date(r.until)}});
        QJsonObject o{{QStringLiteral("streak"), b.streak},
                      {QStringLiteral("streakMore"), b.streakMore},
                      {QStringLiteral("daysOnTrack7"), b.daysOnTrack7},
                      {QStringLiteral("thisWeekSeconds"), number(b.thisWeekSeconds)},
                      {QStringLiteral("days"), days},
                      {QStringLiteral("todayWithin"), b.todayWithin},
                      {QStringLiteral("signedIn"), b.signedIn},
                      {QStringLiteral("resting"), resting},
                      {QStringLiteral("words"), words(b.words)}};
        // The member pointer sends these through number(), so a NaN here also fails the record.
        // The integers below cannot be non-finite and are inserted directly.
        optional(o, "wonBackWeekSeconds", b.wonBackWeekSeconds, &SnapshotWriter::number);
        optional(o, "lastWeekSeconds", b.lastWeekSeconds, &SnapshotWriter::number);
        optionalText(o, "bestDay", b.bestDay);
        if (b.bestDayMinutes)
            o.insert(QStringLiteral("bestDayMinutes"), *b.bestDayMinutes);
        if (b.firstWeekDay)
            o.insert(QStringLiteral("firstWeekDay"), *b.firstWeekDay);
        // shortLine goes out under "short", a word C++ reserves and no member can be called.
        if (b.mood)
            o.insert(QStringLiteral("mood"), QJsonObject{{QStringLiteral("id"), b.mood->id},
                                                         {QStringLiteral("image"), b.mood->image},
                                                         {QStringLiteral("line"), b.mood->line},
                                                         {QStringLiteral("short"), b.mood->shortLine},
                                                         {QStringLiteral("lock"), b.mood->lock}});
        return o;
    }
};

// Reads one object strictly; `ok` turns false at the first value that does not fit.
struct SnapshotReader : StrictJSON {
    SnapshotReader() : StrictJSON(kMaxListEntries) {}

    // Undoes the writer's date(): seconds, perhaps with a fraction, become a UTC QDateTime in
    // milliseconds. The range check must come before the conversion, because a huge double has no
    // dependable integer value.
    QDateTime date(const QJsonValue& v)
    {
        const double s = number(v);
        if (!ok || std::fabs(s) > kMaxDateSeconds) {
            ok = false;
            return {};
        }
        // Rounds rather than cuts, since the product can fall just short: 1.001 * 1000.0 is
        // slightly below 1001 in binary floating point, and cutting would lose a millisecond.
        return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(s * 1000.0)), Qt::UTC);
    }
    // Maps a raw string to its enumerator and clears `ok` when the string is unknown. The E{}
    // returned in that case is simply the first enumerator, such as Setup::ready or
    // Run::Kind::paid, and means nothing.
    template <typename E>
    E enumeration(const QJsonValue& v, std::optional<E> (*fromRaw)(const QString&))
    {
        const auto e = fromRaw(text(v));
        if (!e)
            ok = false;
        return e.value_or(E{});
    }

    // T cannot be deduced from a lambda passed as a std::function, so callers spell it out, as in
    // list<Imp::Day>(...).
    template <typename T>
    QList<T> list(const QJsonValue& v, const std::function<T(const QJsonObject&)>& read)
    {
        QList<T> out;
        for (const QJsonValue& e : array(v)) {
            // After a failure the remaining entries are not read, as the record is lost anyway.
            // The entry that failed may already be in `out`.
            if (!ok)
                break;
            out.append(read(object(e)));
        }
        return out;
    }

    // An area may have no run or pending window, but one that is there must be complete: a run
    // without its "until" fails the whole record instead of being dropped.
    Snap::Sector sector(const QJsonObject& o)
    {
        Snap::Sector s;
        s.key = enumeration(present(o, "key"), &Snap::sectorKeyFromRaw);
        s.allowanceSeconds = req(o, "allowanceSeconds", &SnapshotReader::number);
        s.leftSeconds = req(o, "leftSeconds", &SnapshotReader::number);
        s.dayEndsAt = opt(o, "dayEndsAt", &SnapshotReader::date);
        // Run is filled by position. `start` and `until` have the same type, so reordering the
        // members in the header would swap them here without a compile error; the same goes for
        // Pending, Day, DeepPreset and Mood.
        if (const auto run = opt(o, "run", &SnapshotReader::object))
            s.run = Snap::Run{enumeration(present(*run, "kind"), &Snap::runKindFromRaw),
                              req(*run, "start", &SnapshotReader::date), req(*run, "until", &SnapshotReader::date)};
        if (const auto p = opt(o, "pending", &SnapshotReader::object))
            s.pending = Snap::Pending{req(*p, "opensAt", &SnapshotReader::date), req(*p, "until", &SnapshotReader::date)};
        return s;
    }

    // Counterpart of SnapshotWriter::words. A new text read as required makes files written
    // without it unreadable, while an optional one lets them through, so this choice decides
    // whether the two programs can differ in age.
    Imp::Words words(const QJsonObject& o)
    {
        Imp::Words w;
        // `t` is for texts that must be there, `ot` for those that may be missing or null and then
        // stay an empty optional.
        const auto t = [&](const char* key) { return req(o, key, &SnapshotReader::text); };
        const auto ot = [&](const char* key) { return opt(o, key, &SnapshotReader::text); };
        w.language = t("language");
        w.eyebrow = t("eyebrow");
        w.unit = t("unit");
        w.main = t("main");
        w.start = ot("start");
        w.streak = ot("streak");
        w.wonBack = ot("wonBack");
        w.best = ot("best");
        w.firstWeek = ot("firstWeek");
        w.better = ot("better");
        w.thisWeek = t("thisWeek");
        w.thisWeekLabel = t("thisWeekLabel");
        w.thisWeekValue = t("thisWeekValue");
        w.lastWeekLabel = t("lastWeekLabel");
        w.lastWeekValue = ot("lastWeekValue");
        w.todayWithin = ot("todayWithin");
        w.signIn = ot("signIn");
        w.open = t("open");
        w.notAnswering = t("notAnswering");
        w.notSetUp = t("notSetUp");
        w.notSetUpHint = t("notSetUpHint");
        w.spoken = t("spoken");
        w.deepTitle = ot("deepTitle");
        // list() has no optional form, so absence is tested first; otherwise a missing key would
        // be read as an array and fail the record.
        if (!absent(o, "deepPresets"))
            w.deepPresets = list<Imp::DeepPreset>(o.value(QLatin1String("deepPresets")), [this](const QJsonObject& p) {
                return Imp::DeepPreset{req(p, "minutes", &SnapshotReader::integer), req(p, "label", &SnapshotReader::text),
                                       req(p, "spoken", &SnapshotReader::text)};
            });
        w.wonBackToday = ot("wonBackToday");
        return w;
    }

    // Checks the kind of each value, not whether the values agree: daysOnTrack7 is not compared
    // with the marks in `days`, and the number of days is not fixed at seven.
    Imp improvement(const QJsonObject& o)
    {
        Imp b;
        b.streak = req(o, "streak", &SnapshotReader::integer);
        b.streakMore = req(o, "streakMore", &SnapshotReader::boolean);
        b.daysOnTrack7 = req(o, "daysOnTrack7", &SnapshotReader::integer);
        b.wonBackWeekSeconds = opt(o, "wonBackWeekSeconds", &SnapshotReader::number);
        b.thisWeekSeconds = req(o, "thisWeekSeconds", &SnapshotReader::number);
        b.lastWeekSeconds = opt(o, "lastWeekSeconds", &SnapshotReader::number);
        b.bestDay = opt(o, "bestDay", &SnapshotReader::text);
        b.bestDayMinutes = opt(o, "bestDayMinutes", &SnapshotReader::integer);
        b.firstWeekDay = opt(o, "firstWeekDay", &SnapshotReader::integer);
        b.days = list<Imp::Day>(present(o, "days"), [this](const QJsonObject& d) {
            return Imp::Day{req(d, "day", &SnapshotReader::text), req(d, "letter", &SnapshotReader::text),
                            enumeration(present(d, "mark"), &Snap::markFromRaw)};
        });
        b.todayWithin = req(o, "todayWithin", &SnapshotReader::boolean);
        b.signedIn = req(o, "signedIn", &SnapshotReader::boolean);
        b.resting = list<Imp::Resting>(present(o, "resting"), [this](const QJsonObject& r) {
            return Imp::Resting{req(r, "text", &SnapshotReader::text), req(r, "until", &SnapshotReader::date)};
        });
        b.words = words(req(o, "words", &SnapshotReader::object));
        if (const auto m = opt(o, "mood", &SnapshotReader::object))
            b.mood = Imp::Mood{req(*m, "id", &SnapshotReader::text), req(*m, "image", &SnapshotReader::text),
                               req(*m, "line", &SnapshotReader::text), req(*m, "short", &SnapshotReader::text),
                               req(*m, "lock", &SnapshotReader::boolean)};
        return b;
    }

    // The version is read as an integer and handed on, with no number refused here. Areas that
    // share a key are all kept, in file order.
    Snap snapshot(const QJsonObject& o)
    {
        Snap s;
        s.version = req(o, "version", &SnapshotReader::integer);
        s.writtenAt = req(o, "writtenAt", &SnapshotReader::date);
        s.displayOffset = req(o, "displayOffset", &SnapshotReader::number);
        s.isDemo = req(o, "isDemo", &SnapshotReader::boolean);
        s.setup = enumeration(present(o, "setup"), &Snap::setupFromRaw);
        s.appearance = enumeration(present(o, "appearance"), &Snap::appearanceFromRaw);
        s.sectors = list<Snap::Sector>(present(o, "sectors"), [this](const QJsonObject& e) { return sector(e); });
        s.focusLockUntil = opt(o, "focusLockUntil", &SnapshotReader::date);
        if (const auto imp = opt(o, "improvement", &SnapshotReader::object))
            s.improvement = improvement(*imp);
        return s;
    }
};

} // namespace

// Builds the object completely and only then looks at `ok`, which gathers failures from the nested
// pieces too. Dates and doubles are what can fail; texts, integers and flags cannot.
std::optional<QJsonObject> toJson(const NVWidgetSnapshot& s)
{
    SnapshotWriter w;
    QJsonArray sectors;
    for (const Snap::Sector& sector : s.sectors)
        sectors.append(w.sector(sector));
    QJsonObject o{{QStringLiteral("version"), s.version},
                  {QStringLiteral("writtenAt"), w.date(s.writtenAt)},
                  {QStringLiteral("displayOffset"), w.number(s.displayOffset)},
                  {QStringLiteral("isDemo"), s.isDemo},
                  {QStringLiteral("setup"), Snap::rawValue(s.setup)},
                  {QStringLiteral("appearance"), Snap::rawValue(s.appearance)},
                  {QStringLiteral("sectors"), sectors}};
    w.optionalDate(o, "focusLockUntil", s.focusLockUntil);
    if (s.improvement)
        o.insert(QStringLiteral("improvement"), w.improvement(*s.improvement));
    if (!w.ok)
        return std::nullopt;
    return o;
}

std::optional<QByteArray> encode(const NVWidgetSnapshot& snapshot)
{
    const auto object = toJson(snapshot);
    if (!object)
        return std::nullopt;
    return JsonText::write(*object);
}

// The reader returns a snapshot even after a failure, with defaults and placeholders in it, so
// `ok` decides whether it may be handed out.
std::optional<NVWidgetSnapshot> fromJson(const QJsonObject& object)
{
    SnapshotReader r;
    NVWidgetSnapshot s = r.snapshot(object);
    if (!r.ok)
        return std::nullopt;
    return s;
}

// Takes the same path as decodeOrWhy and drops the reason.
std::optional<NVWidgetSnapshot> decode(const QByteArray& bytes)
{
    auto decoded = decodeOrWhy(bytes);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded).value();
}

// Tells three failures apart: bytes that do not parse, JSON whose top level is not an object, such
// as [1,2], and an object that fromJson refuses. The last has one reason for all misfits and does
// not name the key.
Result<NVWidgetSnapshot, QString> decodeOrWhy(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Must come before the object test: broken input also yields a document that is no object, and
    // would be given the wrong reason there.
    if (error.error != QJsonParseError::NoError)
        return err(QStringLiteral("it is not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
    if (!doc.isObject())
        return err(QStringLiteral("it holds no JSON object"));
    auto snapshot = fromJson(doc.object());
    if (!snapshot)
        return err(QStringLiteral("it is no snapshot this program reads (a key is missing or of another kind)"));
    return std::move(*snapshot);
}

} // namespace nv::NVWidgetSnapshotCoding
