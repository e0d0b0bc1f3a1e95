/*
 * Turns platform ids into display words by comparing without case; name() resolves its list-only
 * id first and then hands over to deviceWord(). Those words are fixed, and only thisDevice() goes
 * through the translated lookup.
 */
#include "core/l10n/PlatformNames.h"

#include "core/l10n/NVText.h"

#include <QHash>

namespace nv::PlatformNames {

bool isOwn(const QString& id)
{
    return id.compare(u"mac", Qt::CaseInsensitive) == 0 || id.compare(u"macos", Qt::CaseInsensitive) == 0;
}

namespace {

// The id only lists of platforms give the iPhone; a device record says "ios".
bool listsIphone(const QString& id)
{
    return id.compare(u"iphone", Qt::CaseInsensitive) == 0;
}

} // namespace

QString deviceWord(const QString& platform)
{
    // Proper names, the same in every language.
    static const QHash<QString, QString> words{{QStringLiteral("android"), QStringLiteral("Android")},
                                               {QStringLiteral("ios"), QStringLiteral("iPhone")},
                                               {QStringLiteral("windows"), QStringLiteral("Windows")}};
    // Checked before the table, which has no entry for "mac" or "macos".
    if (isOwn(platform))
        return QStringLiteral("Linux");
    // The search uses lower case but the fallback is the original, so "WINDOWS" gives "Windows"
    // while "TvBox" stays "TvBox".
    return words.value(platform.toLower(), platform);
}

QString name(const QString& id)
{
    return listsIphone(id) ? deviceWord(QStringLiteral("ios")) : deviceWord(id);
}

bool isPhone(const QString& platform)
{
    return listsIphone(platform) || platform.compare(u"ios", Qt::CaseInsensitive) == 0
        || platform.compare(u"android", Qt::CaseInsensitive) == 0;
}

QString thisDevice(const QString& language)
{
    // inLanguage() sets the language of the lookup and adds no placeholder argument.
    return tr(QStringLiteral("platform.thisDevice"), inLanguage(language));
}

} // namespace nv::PlatformNames
