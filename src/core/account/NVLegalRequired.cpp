/*
 * Reads the legal versions a refusal carries and builds the words and links that present them.
 * fromJson yields a value when at least one version is readable, and title, eyebrow and readLinks
 * then choose their content by which of the two is set. The date and summary are optional extras
 * that feed changeLine. Both links are filled with a usable page during reading, so readLinks
 * needs no check of its own.
 */
#include "core/account/NVLegalRequired.h"

#include "core/account/LegalInfo.h"
#include "core/account/NVLegalLinks.h"
#include "core/base/JSONRead.h"
#include "core/base/TextCut.h"
#include "core/engine/EFDay.h"
#include "core/l10n/NVText.h"

namespace nv {

namespace {

std::optional<QString> text(const QJsonObject& json, const char* key, qsizetype limit)
{
    const QJsonValue v = json.value(QLatin1String(key));
    // An empty text counts as absent, so an empty version cannot pass the check in fromJson.
    if (!v.isString() || v.toString().isEmpty())
        return std::nullopt;
    return graphemePrefix(v.toString(), limit);
}

} // namespace

std::optional<NVLegalRequired> NVLegalRequired::fromJson(const std::optional<QJsonObject>& json)
{
    if (!json)
        return std::nullopt;
    NVLegalRequired r;
    r.terms = text(*json, "terms", 64);
    r.privacy = text(*json, "privacy", 64);
    if (!r.terms && !r.privacy)
        return std::nullopt;
    // A missing, unreadable, zero or negative time leaves effectiveAt unset, and changeLine then
    // drops its date sentence.
    if (const auto at = JSONRead::double_(json->value(QStringLiteral("effective_at"))); at && *at > 0)
        r.effectiveAt = JSONRead::date(QJsonValue(*at));
    r.summary = text(*json, "summary", 300);
    // A link that is missing or not https falls back to the built-in page. Both are set even when
    // just one version came.
    r.termsURL = NVLegalLinks::https(json->value(QStringLiteral("terms_url"))).value_or(LegalInfo::builtInPage());
    r.privacyURL = NVLegalLinks::https(json->value(QStringLiteral("privacy_url"))).value_or(LegalInfo::builtInPage());
    return r;
}

QString NVLegalRequired::key() const
{
    // With terms "3" and no privacy version this gives "terms:3|privacy:-".
    return QStringLiteral("terms:") + terms.value_or(QStringLiteral("-")) + QStringLiteral("|privacy:")
        + privacy.value_or(QStringLiteral("-"));
}

QString NVLegalRequired::title() const
{
    if (terms && privacy)
        return trEn(QStringLiteral("mac.legal.titleBoth"),
                    QStringLiteral("We have updated our Terms of Service and our privacy notice."));
    if (terms)
        return trEn(QStringLiteral("mac.legal.titleTerms"), QStringLiteral("We have updated our Terms of Service."));
    // Reached without terms, which after fromJson means that privacy is set.
    return trEn(QStringLiteral("mac.legal.titlePrivacy"), QStringLiteral("We have updated our privacy notice."));
}

QString NVLegalRequired::eyebrow() const
{
    if (terms && privacy)
        return trEn(QStringLiteral("mac.legal.ebBoth"), QStringLiteral("Updated terms and privacy notice"));
    if (terms)
        return trEn(QStringLiteral("mac.legal.ebTerms"), QStringLiteral("Updated terms"));
    return trEn(QStringLiteral("mac.legal.ebPrivacy"), QStringLiteral("Updated privacy notice"));
}

QString NVLegalRequired::changeLine() const
{
    QStringList sentences;
    const QString what = summary.value_or(QString()).trimmed();
    if (!what.isEmpty()) {
        // A summary without end punctuation gets a full stop, so the date sentence can follow it:
        // "New prices" becomes "New prices." while "New prices!" stays as it is.
        const bool closed = what.endsWith(u'.') || what.endsWith(u'!') || what.endsWith(u'?');
        sentences << trEn(QStringLiteral("mac.legal.whatChanges"), QStringLiteral("What changes: %1$@"),
                          closed ? what : what + u'.');
    }
    if (effectiveAt)
        sentences << trEn(QStringLiteral("mac.legal.appliesFrom"), QStringLiteral("It applies from %1$@."),
                          EFDay::format(*effectiveAt, QStringLiteral("d MMMM y")));
    return sentences.join(u' ');
}

QList<NVLegalRequired::ReadLink> NVLegalRequired::readLinks() const
{
    QList<ReadLink> links;
    if (terms)
        links.append({trEn(QStringLiteral("mac.legal.readTerms"), QStringLiteral("Read the terms")), termsURL});
    if (privacy)
        links.append({trEn(QStringLiteral("mac.legal.readPrivacy"), QStringLiteral("Read the privacy notice")), privacyURL});
    return links;
}

} // namespace nv
