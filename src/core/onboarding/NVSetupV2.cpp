/*
 * Stateless rules of the first run: each pair of overloads splits fetching the data from deciding
 * on it, so the decision can also run on given values.
 */
#include "core/onboarding/NVSetupV2.h"

#include "core/l10n/NVText.h"
#include "platform/UserGroups.h"

namespace nv::NVSetupV2 {

QList<QuobiLanguages::Language> languageRows(const QString& current)
{
    return languageRows(current, QuobiLanguages::ready());
}

QList<QuobiLanguages::Language> languageRows(const QString& current, const QList<QuobiLanguages::Language>& ready)
{
    QList<QuobiLanguages::Language> first;
    QList<QuobiLanguages::Language> rest;
    // One pass splits the list and keeps its order: de, en, fr with fr as current gives fr, de,
    // en. A current code that is not in the list leaves the order as it was.
    for (const QuobiLanguages::Language& l : ready)
        (l.code == current ? first : rest) << l;
    return first + rest;
}

bool isAdmin(const std::optional<QStringList>& groups)
{
    if (!groups)
        return true;
    // An empty list is a lookup that worked, so unlike no list at all it ends in false.
    for (const char* name : {"sudo", "wheel", "admin"})
        if (groups->contains(QLatin1String(name)))
            return true;
    return false;
}

bool isAdmin(const QString& user)
{
    // root is the administrator itself, whatever groups it is in.
    if (user == QLatin1String("root"))
        return true;
    return isAdmin(platform::UserGroups::groupsOf(user));
}

QString recommendedTitle(const std::optional<QString>& country, const QString& language)
{
    if (!country)
        return NVText::text(QStringLiteral("mac.setup.recommendedPlain"), {}, language);
    return NVText::text(QStringLiteral("mac.setup.recommended"), {QuobiStrings::Arg::text(*country)}, language);
}

} // namespace nv::NVSetupV2
