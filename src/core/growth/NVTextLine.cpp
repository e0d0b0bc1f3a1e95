/*
 * Reads one bilingual line from JSON and picks the wording for a language. Only the English is
 * required; a missing Hindi or key is filled in.
 */
#include "core/growth/NVTextLine.h"

#include "core/base/JSONRead.h"
#include "core/base/TextCut.h"

#include <QJsonObject>

namespace nv {

namespace {
constexpr qsizetype kMaxLineText = 1000;
constexpr qsizetype kMaxLineKey = 128;
} // namespace

std::optional<NVTextLine> NVTextLine::fromJson(const QJsonValue& json)
{
    if (!json.isObject())
        return std::nullopt;
    const QJsonObject object = json.toObject();
    const std::optional<QString> en = JSONRead::string(object.value(QStringLiteral("en")));
    if (!en)
        return std::nullopt;
    NVTextLine line;
    line.en = graphemePrefix(*en, kMaxLineText);
    // A key names a catalogue entry: one too long to be any is none.
    const QString key = JSONRead::string(object.value(QStringLiteral("key"))).value_or(QString());
    line.key = key.size() <= kMaxLineKey ? key : QString();
    // The fallback starts from the uncut English and gets the same limit, so it ends up equal to
    // en.
    line.hi = graphemePrefix(JSONRead::string(object.value(QStringLiteral("hi"))).value_or(*en), kMaxLineText);
    return line;
}

bool NVTextLine::isHindi(const QString& language)
{
    // Takes the part before the first hyphen, so "hil" stays "hil" and does not pass for Hindi.
    return language.section(u'-', 0, 0) == u"hi";
}

QString NVTextLine::text(const QString& language) const
{
    // The record can also be filled in without fromJson, so an empty hi still gives the English.
    return isHindi(language) && !hi.isEmpty() ? hi : en;
}

} // namespace nv
