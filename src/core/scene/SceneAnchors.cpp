/*
 * Decodes the scene anchors from JSON in two passes and keeps the result for the life of the
 * process. The first pass copies the members into plain structs through one shared Strict reader,
 * whose ok flag decides for the whole file. The second runs moodIsSound over the decoded moods and
 * erases those whose numbers the placement could not compute with. It needs the rules, backgrounds
 * and pictures filled in already, because a mood refers to the last two by name. anchors() does
 * all this on first use.
 */
#include "core/scene/SceneAnchors.h"

#include "core/base/FileRead.h"
#include "core/base/Resources.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <mutex>

namespace nv::ScenePlacement {

namespace {

// Reads members in their exact JSON types; the first failure sticks, so a
// record is read straight through and judged once at the end.
class Strict {
public:
    // Goes from true to false and never back. After a failure the readers still return empty or
    // zero values, so this must be checked before any decoded value is used.
    bool ok = true;

    // A wrong type gives an empty object, so required reads inside it fail as well and no caller
    // has to check at each level.
    QJsonObject object(const QJsonObject& o, const char* key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isObject())
            ok = false;
        return v.toObject();
    }
    double number(const QJsonObject& o, const char* key) { return number(o.value(QLatin1String(key))); }
    double number(const QJsonValue& v)
    {
        // isDouble is false for text and booleans, so "12" and true are refused rather than
        // converted.
        if (!v.isDouble() || !std::isfinite(v.toDouble())) {
            ok = false;
            return 0;
        }
        return v.toDouble();
    }
    qint64 integer(const QJsonObject& o, const char* key) { return integer(o.value(QLatin1String(key))); }
    qint64 integer(const QJsonValue& v)
    {
        const double d = number(v);
        // A double holds every whole number up to 2^53, about 9.007e15, so below this bound the
        // cast loses nothing: 3.0 gives 3, while 3.5 fails.
        if (d != std::trunc(d) || std::abs(d) > 9e15) {
            ok = false;
            return 0;
        }
        return qint64(d);
    }
    QString string(const QJsonObject& o, const char* key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isString())
            ok = false;
        return v.toString();
    }
    bool boolean(const QJsonObject& o, const char* key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isBool())
            ok = false;
        return v.toBool();
    }
    Numbers numbers(const QJsonValue& v)
    {
        Numbers out;
        if (!v.isArray()) {
            ok = false;
            return out;
        }
        // A bad element goes in as 0 and clears ok, so the list keeps its length but the file is
        // refused.
        for (const QJsonValue& e : v.toArray())
            out.append(number(e));
        return out;
    }
    Numbers numbers(const QJsonObject& o, const char* key) { return numbers(o.value(QLatin1String(key))); }

    // Missing or null is absent; anything else must be of the type.
    static bool absent(const QJsonObject& o, const char* key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        return v.isUndefined() || v.isNull();
    }
    // Calls the given reader only when the member is there. A "z" of null gives nothing and leaves
    // ok alone; a "z" of "1" reaches integer() and fails the file.
    template <class F>
    auto optional(const QJsonObject& o, const char* key, F read) -> std::optional<decltype(read(o, key))>
    {
        if (absent(o, key))
            return std::nullopt;
        return read(o, key);
    }
};

Anchors::BubbleRules bubbleRules(Strict& s, const QJsonObject& o)
{
    // The values meet the fields of BubbleRules by position. All of them are doubles, so a swapped
    // pair would still compile; keep this list in the struct's order.
    return {s.number(o, "maxShare"), s.number(o, "minWidth"), s.number(o, "maxWidth"), s.number(o, "floor"),
            s.number(o, "dx"),       s.number(o, "dy"),       s.number(o, "edge"),     s.number(o, "height"),
            s.number(o, "faceGap")};
}

Anchors::Rules rules(Strict& s, const QJsonObject& o)
{
    Anchors::Rules r;
    r.marginTop = s.number(o, "marginTop");
    r.marginBottom = s.number(o, "marginBottom");
    r.mMin = s.number(o, "mMin");
    r.heroFill = s.number(o, "heroFill");
    r.maxAspect = s.number(o, "maxAspect");
    r.align = s.numbers(o, "align");
    r.compact = s.number(o, "compact");
    r.compactCentre = s.number(o, "compactCentre");
    r.prototypeBgHeight = s.number(o, "prototypeBgHeight");
    r.bubble = bubbleRules(s, s.object(o, "bubble"));
    r.chip.inset = s.number(s.object(o, "chip"), "inset");
    r.creepStep = s.number(o, "creepStep");
    r.round = s.number(o, "round");
    return r;
}

// Reads an object whose keys are names chosen by the file. Every entry goes through the same
// Strict, so one bad entry fails the whole file, not just itself.
template <class T, class F>
QMap<QString, T> byName(Strict& s, const QJsonObject& o, const char* key, F read)
{
    QMap<QString, T> out;
    const QJsonObject all = s.object(o, key);
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (!it->isObject()) {
            s.ok = false;
            continue;
        }
        out.insert(it.key(), read(s, it->toObject()));
    }
    return out;
}

Anchors::Background background(Strict& s, const QJsonObject& o)
{
    Anchors::Background b;
    b.px = s.numbers(o, "px");
    b.surfaces = byName<Anchors::Surface>(s, o, "surfaces", [](Strict& s, const QJsonObject& o) {
        Anchors::Surface surface;
        surface.sink = s.optional(o, "sink", [&](const QJsonObject& o, const char* k) { return s.number(o, k); });
        const QJsonValue points = o.value(QLatin1String("points"));
        if (!points.isArray())
            s.ok = false;
        // Only types are settled here. A point of one number is accepted and left for
        // soundBackground to find.
        for (const QJsonValue& p : points.toArray())
            surface.points.append(s.numbers(p));
        return surface;
    });
    return b;
}

// The lists may have any length at this stage; soundPicture checks them later. In content, the
// second and fourth numbers are the top and bottom.
Anchors::Picture picture(Strict& s, const QJsonObject& o)
{
    Anchors::Picture p;
    p.px = s.numbers(o, "px");
    p.content = s.numbers(o, "content");
    p.foot = s.numbers(o, "foot");
    p.face = s.optional(o, "face", [&](const QJsonObject& o, const char* k) { return s.numbers(o, k); });
    return p;
}

Anchors::MoodActor moodActor(Strict& s, const QJsonObject& o)
{
    const auto num = [&](const QJsonObject& o, const char* k) { return s.number(o, k); };
    const auto flag = [&](const QJsonObject& o, const char* k) { return s.boolean(o, k); };
    const auto nums = [&](const QJsonObject& o, const char* k) { return s.numbers(o, k); };
    Anchors::MoodActor a;
    a.id = s.string(o, "id");
    a.role = s.string(o, "role");
    a.image = s.string(o, "image");
    a.on = s.optional(o, "on", [&](const QJsonObject& o, const char* k) { return s.string(o, k); });
    a.u = s.optional(o, "u", num);
    a.height = s.number(o, "height");
    a.key = s.optional(o, "key", flag);
    a.z = s.optional(o, "z", [&](const QJsonObject& o, const char* k) { return s.integer(o, k); });
    a.keep = s.optional(o, "keep", nums);
    a.lift = s.optional(o, "lift", num);
    a.dv = s.optional(o, "dv", num);
    // The attachment as a whole may be absent, but once it is present its three members are all
    // required.
    a.attach = s.optional(o, "attach", [&](const QJsonObject& o, const char* k) {
        const QJsonObject at = s.object(o, k);
        return Anchors::Attach{s.string(at, "to"), s.numbers(at, "at"), s.numbers(at, "self")};
    });
    a.entrance = s.string(o, "entrance");
    a.delay = s.number(o, "delay");
    a.idle = s.string(o, "idle");
    a.side = s.integer(o, "side");
    a.head = s.numbers(o, "head");
    a.tappable = s.optional(o, "tappable", flag);
    return a;
}

Anchors::Mood mood(Strict& s, const QJsonObject& o)
{
    Anchors::Mood m;
    const QJsonObject bg = s.object(o, "background");
    m.background = {s.string(bg, "light"), s.string(bg, "dark")};
    const QJsonObject dim = s.object(o, "dim");
    m.dim = {s.boolean(dim, "light"), s.boolean(dim, "dark")};
    m.glow = s.optional(o, "glow", [&](const QJsonObject& o, const char* k) { return s.boolean(o, k); });
    m.unit = s.number(o, "unit");
    const QJsonValue actors = o.value(QLatin1String("actors"));
    // A missing list has to be caught here, because toArray would give an empty one and the loop
    // would pass over it in silence.
    if (!actors.isArray())
        s.ok = false;
    for (const QJsonValue& a : actors.toArray()) {
        if (!a.isObject())
            s.ok = false;
        m.actors.append(moodActor(s, a.toObject()));
    }
    const QJsonObject bubble = s.object(o, "bubble");
    m.bubble = {s.string(bubble, "to"), s.integer(bubble, "side")};
    m.chip = s.optional(o, "chip", [&](const QJsonObject& o, const char* k) { return s.string(o, k); });
    m.align = s.optional(o, "align", [&](const QJsonObject& o, const char* k) { return s.numbers(o, k); });
    return m;
}

// The length is tested before the indexing. Without exactlyTwo further numbers are tolerated, so
// [40, 60, 1] is a positive size for a picture.
bool positiveSize(const Numbers& px, bool exactlyTwo)
{
    if (px.size() < 2 || (exactlyTwo && px.size() != 2))
        return false;
    return px[0] > 0 && px[1] > 0;
}

bool soundPicture(const Anchors::Picture& p)
{
    return positiveSize(p.px, false) && p.content.size() >= 4 && p.foot.size() >= 2 &&
           (!p.face || p.face->size() >= 4);
}

// A background that is missing, or whose size is not two numbers, leaves only
// its appearance unplaced; the placement itself answers that.
bool soundBackground(const Anchors::Background* b)
{
    if (!b)
        return true;
    // A size of [0, 900] makes the mood unsound, while [900] goes on to the check of the points.
    if (b->px.size() == 2 && !positiveSize(b->px, true))
        return false;
    for (const Anchors::Surface& surface : b->surfaces)
        for (const Numbers& point : surface.points)
            if (point.size() < 2)
                return false;
    return true;
}

} // namespace

bool moodIsSound(const Anchors& anchors, const Anchors::Mood& mood)
{
    if (mood.actors.isEmpty() || mood.unit <= 0 || anchors.rules.prototypeBgHeight <= 0)
        return false;
    // The mood's own align replaces the one in the rules, so a mood with a single number there is
    // refused even when the rules hold two.
    if (mood.align ? mood.align->size() < 2 : anchors.rules.align.size() < 2)
        return false;
    // Both appearances must pass, since a mood is kept or erased once for light and dark together.
    for (bool dark : {false, true}) {
        const auto bg = anchors.backgrounds.constFind(mood.background.pick(dark));
        if (!soundBackground(bg == anchors.backgrounds.cend() ? nullptr : &*bg))
            return false;
    }
    bool speaker = false;
    for (const Anchors::MoodActor& a : mood.actors) {
        const auto it = anchors.actors.constFind(a.image);
        // The picture must pass soundPicture before the tests below, which index foot[1] and
        // content[3] without looking at the lengths.
        if (it == anchors.actors.cend() || !soundPicture(*it) || a.head.size() < 2 || (a.keep && a.keep->size() < 4))
            return false;
        const Anchors::Picture& p = *it;
        // A standing box is as high as its content above the foot, a hanging one as its content.
        if (a.on && p.foot[1] == p.content[1])
            return false;
        if (a.attach && (p.content[3] == p.content[1] || a.attach->at.size() < 2 || a.attach->own.size() < 2))
            return false;
        if (a.id.contains(QLatin1Char(':')) || a.id.contains(QLatin1Char('/')))
            return false;
        // At least one actor has to carry the id the bubble points to; otherwise the mood is
        // refused.
        speaker = speaker || a.id == mood.bubble.to;
    }
    return speaker;
}

std::optional<Anchors> decodeAnchors(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    Strict s;
    Anchors a;
    a.version = s.integer(o, "version");
    a.rules = rules(s, s.object(o, "rules"));
    a.backgrounds = byName<Anchors::Background>(s, o, "backgrounds", background);
    a.actors = byName<Anchors::Picture>(s, o, "actors", picture);
    a.moods = byName<Anchors::Mood>(s, o, "moods", mood);
    // This comes before the moods are checked: a wrong type anywhere gives no anchors at all,
    // while a list that is too short costs only the moods that use it.
    if (!s.ok)
        return std::nullopt;
    // Erasing returns the following iterator, so only the branch that keeps a mood advances.
    for (auto it = a.moods.begin(); it != a.moods.end();) {
        if (moodIsSound(a, *it))
            ++it;
        else
            it = a.moods.erase(it);
    }
    return a;
}

const std::optional<Anchors>& anchors()
{
    static std::optional<Anchors> loaded;
    static std::once_flag once;
    // A failed load is settled too: loaded stays empty and the file is not tried again. Other
    // threads that call meanwhile wait here until the first load has ended.
    std::call_once(once, [] {
        if (const auto bytes = FileRead::capped(Resources::file(QLatin1String(kAnchorsFile)), kAnchorsMaxBytes))
            loaded = decodeAnchors(*bytes);
    });
    return loaded;
}

} // namespace nv::ScenePlacement
