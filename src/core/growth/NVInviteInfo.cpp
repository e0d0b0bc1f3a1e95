/*
 * Makes one invitation record from either of two sources and produces the text to share from it.
 * Both factories pass the code through shapedCode and return nothing without a usable link, so a
 * record they return has both. Only the server's reply can bring a share message and lines.
 */
#include "core/growth/NVInviteInfo.h"

#include "core/accountdesks/NVReferral.h"
#include "core/base/Blanks.h"
#include "core/base/JSONRead.h"
#include "core/engine/EFRead.h"
#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace nv {

namespace {
constexpr qsizetype kMaxInviteLines = 20;
} // namespace

std::optional<QString> NVInviteInfo::shapedCode(const QString& code)
{
    // Whole-text match: a line break left in the code never passes.
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9-]{3,40}")));
    // Trimming comes first, so " ab-12 " passes and is kept as "ab-12", while "ab" is too short.
    const QString trimmed = Blanks::trimmed(code);
    if (!shape.match(trimmed).hasMatch())
        return std::nullopt;
    return trimmed;
}

std::optional<NVInviteInfo> NVInviteInfo::fromJson(const QJsonObject& json)
{
    const std::optional<QString> raw = JSONRead::string(json.value(QStringLiteral("code")));
    if (!raw)
        return std::nullopt;
    const std::optional<QString> code = shapedCode(*raw);
    if (!code)
        return std::nullopt;
    const std::optional<QUrl> link = EFRead::webURL(json.value(QStringLiteral("link")));
    if (!link)
        return std::nullopt;
    NVInviteInfo info;
    info.code = *code;
    info.link = *link;
    // A reply that does not mention "enabled" counts as on.
    info.enabled = JSONRead::bool_(json.value(QStringLiteral("enabled"))).value_or(true);
    info.share = NVTextLine::fromJson(json.value(QStringLiteral("texts")).toObject().value(QStringLiteral("share")));
    // The limit counts lines that parsed; items that are no text line are skipped without using it
    // up.
    for (const QJsonValue& item : json.value(QStringLiteral("lines")).toArray()) {
        if (info.lines.size() >= kMaxInviteLines)
            break;
        if (auto line = NVTextLine::fromJson(item))
            info.lines.append(std::move(*line));
    }
    info.source = Source::server;
    return info;
}

std::optional<NVInviteInfo> NVInviteInfo::fromReferral(const NVReferral& referral)
{
    const std::optional<QString> code = shapedCode(referral.code);
    if (!code)
        return std::nullopt;
    // The code holds only letters, digits and hyphens by now, so it joins the path without
    // escaping.
    const QUrl link = NVMakerPage::url(QStringLiteral("/norvale/i/") + *code);
    if (!link.isValid() || link.scheme() != u"https" || link.host().isEmpty())
        return std::nullopt;
    NVInviteInfo info;
    info.code = *code;
    info.link = link;
    // share and lines stay empty here, so shareText falls to the catalog's sentence.
    info.source = Source::referrals;
    return info;
}

QString NVInviteInfo::bareLink(const QUrl& link)
{
    // Encoded, so what is shown and copied opens the same page when pasted.
    QString bare = QString::fromLatin1(link.toEncoded(QUrl::RemoveScheme));
    // Removing the scheme leaves the slashes: "//example.org/i/ab-12" becomes
    // "example.org/i/ab-12".
    if (bare.startsWith(QStringLiteral("//")))
        bare.remove(0, 2);
    return bare;
}

QString NVInviteInfo::shareText(const QString& language) const
{
    // The server's message is handed on as it is, with no link added.
    if (share) {
        const QString text = share->text(language);
        if (!text.isEmpty())
            return text;
    }
    return tr(QStringLiteral("growth.mac.invite.shareText"), bareLink(link), inLanguage(language));
}

} // namespace nv
