/*
 * Decides whether a complaint can be sent and, if not, which single thing to ask for next. The
 * checks run in a fixed order, category, text, sender, reference, and the first failure is
 * returned, so a person sees one request at a time.
 */
#include "core/account/NVComplaintDraft.h"

#include "core/account/NVSignInChannels.h"
#include "core/l10n/NVText.h"

namespace nv {

QString NVComplaintDraft::wire(NVComplaintCategory category)
{
    return category == NVComplaintCategory::consumer ? QStringLiteral("consumer") : QStringLiteral("personal_data");
}

qsizetype NVComplaintDraft::count(const QString& text)
{
    return text.trimmed().size();
}

std::optional<QString> NVComplaintDraft::missing(bool signedIn) const
{
    if (!category)
        return trEn(QStringLiteral("complaint.missing.category"), QStringLiteral("Choose what it is about"));
    const qsizetype n = count(text);
    // The bounds are inclusive after trimming: 10 and 4000 characters pass, 9 and 4001 do not.
    if (n < kMinText)
        return trEn(QStringLiteral("complaint.missing.text"), QStringLiteral("Tell us what happened"));
    if (n > kMaxText)
        return trEn(QStringLiteral("complaint.missing.shorter"), QStringLiteral("Shorten it to 4,000 characters"));
    // For a signed-in person the name and address are skipped, so leftovers in those fields cannot
    // block the complaint.
    if (!signedIn) {
        if (count(name) > kMaxName)
            return trEn(QStringLiteral("complaint.missing.name"), QStringLiteral("Shorten your name"));
        const QString address = email.trimmed();
        // Emptiness is tested before the shape, so a blank field asks for an address instead of
        // calling it wrong.
        if (address.isEmpty())
            return trEn(QStringLiteral("complaint.missing.email"), QStringLiteral("Add your email address"));
        if (!NVSignInChannels::looksLikeEmail(address))
            return trEn(QStringLiteral("complaint.missing.badEmail"), QStringLiteral("Check your email address"));
    }
    if (count(reference) > kMaxReference)
        return trEn(QStringLiteral("complaint.missing.reference"), QStringLiteral("Shorten the reference"));
    return std::nullopt;
}

} // namespace nv
