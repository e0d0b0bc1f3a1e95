/*
 * Reads the seller's details from JSON and turns them into display lines. Every text passes
 * through textAt, which tidies and shortens it, and the two mail addresses must also match a
 * strict pattern. Fields fail one by one, so a bad address doesn't cost the rest.
 */
#include "core/account/NVSeller.h"

#include "core/base/TextCut.h"
#include "core/engine/EFRead.h"
#include "core/l10n/NVText.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace nv {

namespace {

constexpr qsizetype kMaxText = 300;

std::optional<QString> textAt(const QJsonObject& o, const char* key)
{
    const std::optional<QString> v = EFRead::string(o.value(QLatin1String(key)));
    if (!v)
        return std::nullopt;
    // White space is collapsed before the cut, so it doesn't use up the limit, and a text of
    // nothing but spaces reads as absent.
    const QString text = graphemePrefix(v->simplified(), kMaxText);
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// One plain address: no spaces, no second "@", nothing a mail link could carry along.
std::optional<QString> emailAt(const QJsonObject& o, const char* key)
{
    static const QRegularExpression plain(QStringLiteral("\\A[^\\s@?&#/:<>\"]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}\\z"));
    const std::optional<QString> v = textAt(o, key);
    return v && plain.match(*v).hasMatch() ? v : std::nullopt;
}

} // namespace

std::optional<NVSeller> NVSeller::fromJson(const QJsonValue& json)
{
    if (!json.isObject())
        return std::nullopt;
    const QJsonObject o = json.toObject();
    NVSeller s;
    s.name = textAt(o, "name");
    s.address = textAt(o, "address");
    s.supportEmail = emailAt(o, "support_email");
    s.officer = textAt(o, "grievance_officer");
    s.officerEmail = emailAt(o, "grievance_email");
    // Equal to a fresh value means that no field was readable.
    if (s == NVSeller{})
        return std::nullopt;
    return s;
}

QStringList NVSeller::lines() const
{
    QStringList out;
    // An address without a name gives no line.
    if (name)
        out << (address ? tr(QStringLiteral("mac.set.sellerLine"), *name, *address) : *name);
    if (officer)
        out << (officerEmail ? tr(QStringLiteral("mac.set.officerLine"), *officer, *officerEmail)
                             : tr(QStringLiteral("mac.set.officerName"), *officer));
    return out;
}

} // namespace nv
