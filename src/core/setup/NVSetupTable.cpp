/*
 * Reads the setup table and answers questions about it. Reading is strict about what the setup
 * steps rest on: the version, six levels, four cards, three fixed categories, at least one slider
 * and a starting level for each slider and gender key; if one fails, there is no table. Unknown
 * categories and odd entries in the domain and layer lists are skipped instead. The lookups then
 * combine a card, a gender and a category into a starting level, and put a level into words for
 * screen readers.
 */
#include "core/setup/NVSetupTable.h"

#include "core/base/NVStudy.h"

#include <QJsonArray>

#include <algorithm>

namespace nv {

namespace {

// A JSON number that is integral and well inside the integer range.
std::optional<qint64> whole(const QJsonValue& v)
{
    const auto n = NVStudy::int_(v);
    // The bounds themselves are excluded, so later sums such as a base level plus a shift cannot
    // overflow.
    if (!n || *n <= -1000000000 || *n >= 1000000000)
        return std::nullopt;
    return n;
}

// A string with at least one character that is not white space, untrimmed.
std::optional<QString> tableText(const QJsonValue& v)
{
    if (!v.isString())
        return std::nullopt;
    const QString s = v.toString();
    if (s.trimmed().isEmpty())
        return std::nullopt;
    return s;
}

bool arrayOfObjects(const QJsonValue& v)
{
    if (!v.isArray())
        return false;
    const QJsonArray a = v.toArray();
    // An empty array passes, so callers that need entries must check for them separately.
    return std::all_of(a.begin(), a.end(), [](const QJsonValue& e) { return e.isObject(); });
}

constexpr qint64 kMaxDomainLength = 253;

std::optional<NVSetupTable::Level> readLevel(const QJsonObject& o, qint64 index)
{
    const auto level = whole(o.value(QStringLiteral("level")));
    const auto name = tableText(o.value(QStringLiteral("name")));
    const auto words = tableText(o.value(QStringLiteral("text")));
    // A missing level compares unequal to the index and is rejected as well. The entry's own
    // number must match its position in the array.
    if (level != index || !name || !words)
        return std::nullopt;
    NVSetupTable::Level out{index, *name, *words, QStringLiteral("free"), std::nullopt, std::nullopt};
    const QJsonValue rule = o.value(QStringLiteral("rule"));
    // A missing rule, or one that is not an object, is no error: the level stays "free" without
    // opens or minutes.
    if (rule.isObject()) {
        const QJsonObject r = rule.toObject();
        out.mode = tableText(r.value(QStringLiteral("mode"))).value_or(QStringLiteral("free"));
        if (out.mode == u"daily" || out.mode == u"weekly") {
            out.opens = whole(r.value(QStringLiteral("opens")));
            out.minutes = whole(r.value(QStringLiteral("minutes")));
        }
    }
    return out;
}

bool isLimitSeconds(qint64 s)
{
    // The limits are 5, 10 or 15 minutes, written in seconds.
    return s == 300 || s == 600 || s == 900;
}

std::optional<NVSetupTable::Card> readCard(const QJsonObject& o)
{
    const auto name = tableText(o.value(QStringLiteral("name")));
    const auto promise = tableText(o.value(QStringLiteral("promise")));
    const auto daily = whole(o.value(QStringLiteral("daily_limit_seconds")));
    const QJsonValue start = o.value(QStringLiteral("start"));
    if (!name || !promise || !daily || !isLimitSeconds(*daily) || !start.isObject())
        return std::nullopt;
    const auto mode = tableText(start.toObject().value(QStringLiteral("mode")));
    const auto value = whole(start.toObject().value(QStringLiteral("value")));
    // A shift may be negative, down to -5. The same range is accepted for "all", where the value
    // is only clamped when used.
    if (!mode || (*mode != u"shift" && *mode != u"all") || !value || *value < -5 || *value > 5)
        return std::nullopt;
    const QJsonObject limits = o.value(QStringLiteral("limits")).toObject();
    auto site = [&](const char* key) {
        const auto s = whole(limits.value(QLatin1String(key)));
        // A site limit that is missing or not a permitted value falls back to the daily limit, and
        // a larger one is cut to it. With 600 a day, 300 stays 300, while 900 and 450 both become
        // 600.
        return s && isLimitSeconds(*s) ? std::min(*s, *daily) : *daily;
    };
    return NVSetupTable::Card{o.value(QStringLiteral("id")).toString(), *name, *promise, *daily, *mode, *value,
                              site("yt"), site("ig")};
}

QStringList readShortsDomains(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& e : v.toArray()) {
        if (!e.isString())
            continue;
        const QString d = e.toString().toLower();
        // The duplicate check works because the text is lower-cased first: "A.com" and "a.com"
        // give one entry.
        if (d.isEmpty() || d.size() > kMaxDomainLength || out.contains(d))
            continue;
        out << d;
    }
    return out;
}

// Gives one of the three keys under which the balanced levels are stored; no gender counts as "x".
QString genderKey(const std::optional<NVSetupGender>& gender)
{
    if (gender == NVSetupGender::m)
        return QStringLiteral("m");
    if (gender == NVSetupGender::f)
        return QStringLiteral("f");
    return QStringLiteral("x");
}

} // namespace

const QStringList& NVSetupTable::cardIDs()
{
    static const QStringList ids{QStringLiteral("light"), QStringLiteral("balanced"), QStringLiteral("strict"),
                                 QStringLiteral("max")};
    return ids;
}

const QStringList& NVSetupTable::fixedIDs()
{
    static const QStringList ids{QStringLiteral("yt-ig"), QStringLiteral("shorts"), QStringLiteral("adult")};
    return ids;
}

const QStringList& NVSetupTable::categoryIDs()
{
    // The fixed ids come first, and every other id here is a slider.
    static const QStringList ids = fixedIDs()
        + QStringList{QStringLiteral("social"), QStringLiteral("movies"), QStringLiteral("shopping"),
                      QStringLiteral("gaming"), QStringLiteral("betting"), QStringLiteral("news")};
    return ids;
}

const QSet<QString>& NVSetupTable::strictNetworkCardIDs()
{
    static const QSet<QString> ids{QStringLiteral("strict"), QStringLiteral("max")};
    return ids;
}

std::optional<NVSetupTable> NVSetupTable::fromJson(const QJsonObject& json)
{
    NVSetupTable t;
    const auto version = whole(json.value(QStringLiteral("version")));
    if (!version || *version < 1)
        return std::nullopt;
    t.version = *version;

    const QJsonValue levels = json.value(QStringLiteral("levels"));
    if (!arrayOfObjects(levels) || levels.toArray().size() != 6)
        return std::nullopt;
    const QJsonObject presets = json.value(QStringLiteral("presets")).toObject();
    if (presets.isEmpty() || !arrayOfObjects(presets.value(QStringLiteral("strictness")))
        || !presets.value(QStringLiteral("balanced_levels")).isObject())
        return std::nullopt;
    const QJsonValue categories = json.value(QStringLiteral("categories"));
    if (!arrayOfObjects(categories))
        return std::nullopt;

    // Levels are stored in order, so a level's number is also its index in the list.
    for (qint64 i = 0; i < 6; ++i) {
        const auto level = readLevel(levels.toArray().at(i).toObject(), i);
        if (!level)
            return std::nullopt;
        t.levels << *level;
    }

    const QJsonArray strictness = presets.value(QStringLiteral("strictness")).toArray();
    // Going through the known ids rather than the array gives the cards a fixed order and ignores
    // unknown ones. When an id occurs twice, the first entry is used, and if it does not read the
    // table is rejected.
    for (const QString& id : cardIDs()) {
        const auto entry = std::find_if(strictness.begin(), strictness.end(), [&](const QJsonValue& e) {
            return e.toObject().value(QStringLiteral("id")) == id;
        });
        if (entry == strictness.end())
            return std::nullopt;
        const auto card = readCard((*entry).toObject());
        if (!card)
            return std::nullopt;
        t.cards << *card;
    }

    for (const QJsonValue& e : categories.toArray()) {
        const QJsonObject o = e.toObject();
        const QJsonValue rawID = o.value(QStringLiteral("id"));
        const QJsonValue rawKind = o.value(QStringLiteral("kind"));
        if (rawID == QStringLiteral("shorts") && rawKind == QStringLiteral("fixed"))
            t.shortsDomains = readShortsDomains(o.value(QStringLiteral("domains")));
        const auto id = tableText(rawID);
        const auto kind = tableText(rawKind);
        const auto name = tableText(o.value(QStringLiteral("name")));
        // Checked before the id is looked up, so even an unknown category must have an id, a kind
        // and a name, or the whole table fails.
        if (!id || !kind || !name)
            return std::nullopt;
        const bool fixed = *kind == u"fixed";
        // Skips unknown ids, repeats of one already stored, and entries whose kind disagrees with
        // the known list, such as "adult" as a slider.
        if (!categoryIDs().contains(*id) || t.category(*id) || fixed != fixedIDs().contains(*id))
            continue;
        t.categories << Category{*id, fixed, *name,
                                 fixed ? tableText(o.value(QStringLiteral("fixed_text"))) : std::nullopt};
    }
    // A fixed category skipped above shows up here as missing. Each one also needs its text, since
    // it has no slider to describe it.
    for (const QString& id : fixedIDs()) {
        const auto c = t.category(id);
        if (!c || !c->fixedText)
            return std::nullopt;
    }
    // Taken only after all categories are read, because the balanced levels below are demanded for
    // exactly these sliders.
    const QList<Category> sliderList = t.sliders();
    if (sliderList.isEmpty())
        return std::nullopt;

    const QJsonObject balanced = presets.value(QStringLiteral("balanced_levels")).toObject();
    for (const char* key : {"f", "m", "x"}) {
        const QJsonValue gender = balanced.value(QLatin1String(key));
        if (!gender.isObject())
            return std::nullopt;
        QMap<QString, qint64> byCategory;
        for (const Category& c : sliderList) {
            const auto level = whole(gender.toObject().value(c.id));
            // A gap for a single slider and gender rejects the table, so the lookup of a starting
            // level finds a value for each slider.
            if (!level || *level < 0 || *level > 5)
                return std::nullopt;
            byCategory.insert(c.id, *level);
        }
        t.balanced.insert(QLatin1String(key), byCategory);
    }

    for (const QJsonValue& layer : json.value(QStringLiteral("layers")).toArray()) {
        if (layer.isString())
            t.layers << layer.toString();
    }
    return t;
}

std::optional<NVSetupTable::Category> NVSetupTable::category(const QString& id) const
{
    for (const Category& c : categories) {
        if (c.id == id)
            return c;
    }
    return std::nullopt;
}

QList<NVSetupTable::Category> NVSetupTable::sliders() const
{
    QList<Category> out;
    std::copy_if(categories.begin(), categories.end(), std::back_inserter(out), [](const Category& c) { return !c.fixed; });
    return out;
}

std::optional<NVSetupTable::Card> NVSetupTable::card(const std::optional<QString>& id) const
{
    if (!id)
        return std::nullopt;
    for (const Card& c : cards) {
        if (c.id == *id)
            return c;
    }
    return std::nullopt;
}

qint64 NVSetupTable::start(const QString& category, const std::optional<QString>& cardID,
                           const std::optional<NVSetupGender>& gender) const
{
    std::optional<Card> chosen = card(cardID);
    // No card chosen, or an unknown id, counts as the balanced card.
    if (!chosen)
        chosen = card(QStringLiteral("balanced"));
    // An "all" card gives each category the same level, whatever the gender.
    if (chosen && chosen->startMode == u"all")
        return std::clamp<qint64>(chosen->startValue, 0, 5);
    const qint64 base = balanced.value(genderKey(gender)).value(category, 0);
    // A base of 4 with a shift of 2 makes 6 and is cut to 5; a base of 1 with a shift of -3 ends
    // at 0. A category without a balanced level starts from 0.
    return std::clamp<qint64>(base + (chosen ? chosen->startValue : 0), 0, 5);
}

QString NVSetupTable::spokenValue(qint64 level) const
{
    const qint64 n = std::clamp<qint64>(level, 0, 5);
    // Guards a table that was not filled from JSON and may hold fewer than six levels.
    if (n >= levels.size())
        return {};
    const Level& l = levels.at(n);
    // The text of a free or blocked level stands alone, while the others become the object of
    // "Allows": a text "Two opens a day" is read as "Allows two opens a day."
    const QString part = (l.mode == u"free" || l.mode == u"blocked") ? l.text
                                                                       : QStringLiteral("Allows ") + lowerFirst(l.text);
    return QStringLiteral("level ") + QString::number(n) + QStringLiteral(" of 5, ") + l.name + QStringLiteral(". ")
        + part + u'.';
}

QString NVSetupTable::lowerFirst(const QString& text)
{
    if (text.isEmpty())
        return text;
    qsizetype end = 0;
    while (end < text.size() && text.at(end) != u' ' && text.at(end) != u',')
        ++end;
    const QString word = text.left(end);
    // A capital after the first letter marks a word such as "TV" or "YouTube", which must keep its
    // spelling. "Two opens" becomes "two opens", and a lone "A" becomes "a".
    if (word.size() > 1 && std::any_of(word.begin() + 1, word.end(), [](QChar c) { return c.isUpper(); }))
        return text;
    return text.left(1).toLower() + text.mid(1);
}

} // namespace nv
