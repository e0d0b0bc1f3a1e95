/*
 * Writes the setup answers as JSON, reads them back strictly and prepares the parameters of the
 * profile. toJson() and fromJson() share their keys, so a key changed in one must change in the
 * other or saved answers no longer load in full. profileParams() has key names of its own, limits
 * the levels through levelsJSON() and tidies the display name through cleanName(). place() derives
 * a place from the same country and region answers.
 */
#include "core/setup/NVSetupAnswers.h"

#include "core/base/JSONRead.h"
#include "core/base/NVStudy.h"
#include "core/base/TextCut.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>

namespace nv {

namespace {

constexpr qsizetype kNameLength = 40;

// Stored integers: a JSON number without a fraction.
std::optional<qint64> integer(const QJsonValue& v)
{
    return NVStudy::int_(v);
}

// An optional member: absent (or null) is fine; present with the wrong type
// fails the whole record, as a strict decoder does.
template <typename T, typename Read>
bool optionalField(const QJsonObject& json, const char* key, std::optional<T>& out, Read read)
{
    // Absent or null leaves `out` as it was and counts as success, so callers must pass a field
    // that starts unset.
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return true;
    out = read(v);
    return out.has_value();
}

std::optional<QString> string(const QJsonValue& v)
{
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

} // namespace

QJsonObject NVSetupAnswers::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("strictness"), strictness);
    o.insert(QStringLiteral("gender"), NVSetupGenders::rawValue(gender));
    QJsonObject lv;
    // Levels are written as stored, without limiting them to 0 to 5; that happens only in
    // levelsJSON(). Numbers become doubles, which hold whole values exactly up to 2^53.
    for (auto it = levels.begin(); it != levels.end(); ++it)
        lv.insert(it.key(), double(it.value()));
    o.insert(QStringLiteral("levels"), lv);
    o.insert(QStringLiteral("presetVersion"), double(presetVersion));
    o.insert(QStringLiteral("answeredAt"), double(answeredAt));
    // Optional answers are written only when set, so an unanswered one reads back as unset and
    // stays distinct from false.
    if (aboutYou)
        o.insert(QStringLiteral("aboutYou"), *aboutYou);
    auto put = [&](const char* key, const std::optional<QString>& v) {
        if (v)
            o.insert(QLatin1String(key), *v);
    };
    put("ageGroup", ageGroup);
    put("country", country);
    put("region", region);
    put("regionName", regionName);
    if (birthYear)
        o.insert(QStringLiteral("birthYear"), double(*birthYear));
    put("city", city);
    put("contactPhone", contactPhone);
    if (clearedAboutMe)
        o.insert(QStringLiteral("clearedAboutMe"), QJsonArray::fromStringList(*clearedAboutMe));
    return o;
}

QByteArray NVSetupAnswers::encoded() const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

std::optional<NVSetupAnswers> NVSetupAnswers::fromJson(const QJsonObject& json)
{
    NVSetupAnswers a;
    const auto strictness = string(json.value(QStringLiteral("strictness")));
    const auto gender = string(json.value(QStringLiteral("gender")));
    const QJsonValue levels = json.value(QStringLiteral("levels"));
    const auto presetVersion = integer(json.value(QStringLiteral("presetVersion")));
    const auto answeredAt = integer(json.value(QStringLiteral("answeredAt")));
    // These five members are required; without any one of them the record is refused, while the
    // optional ones below may be missing.
    if (!strictness || !gender || !levels.isObject() || !presetVersion || !answeredAt)
        return std::nullopt;
    const auto g = NVSetupGenders::fromRawValue(*gender);
    if (!g)
        return std::nullopt;
    a.strictness = *strictness;
    a.gender = *g;
    a.presetVersion = *presetVersion;
    a.answeredAt = *answeredAt;
    const QJsonObject lv = levels.toObject();
    // One level that is not a whole number refuses the whole record. Ids and ranges are not
    // checked here, so a level of 9 is accepted and read as it stands.
    for (auto it = lv.begin(); it != lv.end(); ++it) {
        const auto level = integer(it.value());
        if (!level)
            return std::nullopt;
        a.levels.insert(it.key(), *level);
    }
    auto boolean = [](const QJsonValue& v) { return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt; };
    // The chain stops at the first member of the wrong type. Fields filled before that do not get
    // out, because the half-read record is dropped.
    const bool ok = optionalField(json, "aboutYou", a.aboutYou, boolean)
        && optionalField(json, "ageGroup", a.ageGroup, string) && optionalField(json, "country", a.country, string)
        && optionalField(json, "region", a.region, string)
        && optionalField(json, "regionName", a.regionName, string)
        && optionalField(json, "birthYear", a.birthYear, integer) && optionalField(json, "city", a.city, string)
        && optionalField(json, "contactPhone", a.contactPhone, string)
        && optionalField(json, "clearedAboutMe", a.clearedAboutMe, JSONRead::strings);
    if (!ok)
        return std::nullopt;
    return a;
}

std::optional<NVSetupAnswers> NVSetupAnswers::decode(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return fromJson(doc.object());
}

QMap<QString, QString> NVSetupAnswers::profileParams(const std::optional<QString>& displayName) const
{
    QMap<QString, QString> p;
    p.insert(QStringLiteral("strictness"), strictness);
    p.insert(QStringLiteral("gender"), QStringLiteral(""));
    p.insert(QStringLiteral("levels"), levelsJSON());
    p.insert(QStringLiteral("preset_version"), QString::number(presetVersion));
    p.insert(QStringLiteral("answered_at"), QString::number(answeredAt));
    if (displayName)
        p.insert(QStringLiteral("display_name"), cleanName(*displayName));
    // The comparison with true leaves these parameters out both when the question was declined and
    // when it was never answered.
    if (aboutYou == true) {
        p.insert(QStringLiteral("age_group"), ageGroup.value_or(QStringLiteral("")));
        p.insert(QStringLiteral("country"), country.value_or(QStringLiteral("")));
        // A region is sent only together with its country; a stored region without one is not
        // passed on.
        p.insert(QStringLiteral("region"), country && region ? *region : QStringLiteral(""));
    }
    if (birthYear)
        p.insert(QStringLiteral("birth_year"), QString::number(*birthYear));
    if (city)
        p.insert(QStringLiteral("city"), *city);
    if (contactPhone)
        p.insert(QStringLiteral("contact_phone"), *contactPhone);
    // Runs last so that names already set above are left alone: if "city" is listed as cleared but
    // has a new answer, the new answer is sent.
    for (const QString& name : clearedAboutMe.value_or(QStringList{})) {
        if (!p.contains(name))
            p.insert(name, QStringLiteral(""));
    }
    return p;
}

QString NVSetupAnswers::levelsJSON() const
{
    // Written by the JSON writer: the ids come from preferences a user can edit.
    QJsonObject o;
    // Limits each level to the 0 to 5 range that NVCategoryList also accepts: 9 goes out as 5 and
    // -1 as 0.
    for (auto it = levels.begin(); it != levels.end(); ++it)
        o.insert(it.key(), double(std::clamp<qint64>(it.value(), 0, 5)));
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

QString NVSetupAnswers::cleanName(const QString& name)
{
    static const QRegularExpression lineBreaks(QStringLiteral("\\R"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // Line breaks go first because \R also covers breaks such as U+2028, which \s does not match
    // without the Unicode properties option. "a\r\n b " becomes "a  b ", then "a b " after
    // folding, and "a b" once the ends are trimmed.
    QString s = name.split(lineBreaks).join(u' ');
    s.replace(spaces, QStringLiteral(" "));
    qsizetype start = 0;
    qsizetype end = s.size();
    while (start < end && (s.at(start) == u' ' || s.at(start) == u'\t'))
        ++start;
    while (end > start && (s.at(end - 1) == u' ' || s.at(end - 1) == u'\t'))
        --end;
    // The cut to 40 comes after folding and trimming, so surplus spaces do not use up the length.
    return graphemePrefix(s.mid(start, end - start), kNameLength);
}

std::optional<NVSetupPlace> NVSetupAnswers::place() const
{
    if (aboutYou != true)
        return std::nullopt;
    NVSetupPlace p;
    // A missing country becomes an explicit "rather not say", and a missing region an explicit
    // none. A region stored without a name shows its own code as the name.
    p.country = country ? NVSetupPlace::Country::of(*country) : NVSetupPlace::Country::ratherNotSay();
    p.region = region ? NVSetupPlace::Region::of(*region, regionName.value_or(*region)) : NVSetupPlace::Region::none();
    return p;
}

} // namespace nv
