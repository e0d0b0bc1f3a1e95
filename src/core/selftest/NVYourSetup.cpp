/*
 * Supplies the rows, level keys and spoken sentences of a fixed table. Rows hold text keys rather
 * than texts, and spoken() translates them at the moment of use, so one table serves all
 * languages.
 */
#include "core/selftest/NVYourSetup.h"

#include "core/engine/NVBypassRoutes.h"
#include "core/l10n/NVText.h"

namespace nv::NVYourSetup {

// These strings also end the text keys built by levelKey(), so a changed one needs its
// translations changed with it.
QString rawValue(Level level)
{
    switch (level) {
    case Level::works: return QStringLiteral("works");
    case Level::partly: return QStringLiteral("partly");
    case Level::notHere: return QStringLiteral("notHere");
    }
    return {};
}

QString levelKey(Level level)
{
    return QStringLiteral("mac.yourSetup.") + rawValue(level);
}

QList<Row> features(bool walletInBuild)
{
    const auto row = [](const char* key, Level level, const char* why = nullptr) {
        // A row without a reason must hold no value at all: an empty string would still count as
        // present, and spoken() would add a part for it.
        return Row{QString::fromLatin1(key), level, why ? std::optional<QString>(QString::fromLatin1(why)) : std::nullopt};
    };
    return {
        row("mac.yourSetup.f.shorts", Level::works),
        row("mac.yourSetup.f.tiktok", Level::works),
        row("mac.yourSetup.f.limits", Level::works),
        row("mac.yourSetup.f.sites", Level::works),
        // The table must not promise a wallet that this build leaves out.
        walletInBuild ? row("mac.yourSetup.f.wallet", Level::works)
                      : row("mac.yourSetup.f.wallet", Level::notHere, "mac.yourSetup.f.walletWhy"),
        row("mac.yourSetup.f.focusLock", Level::works),
        row("mac.yourSetup.f.deep", Level::partly, "mac.yourSetup.f.deepWhy"),
        row("mac.yourSetup.f.widgets", Level::works),
        row("mac.yourSetup.f.apps", Level::notHere, "mac.yourSetup.f.appsWhy"),
        row("mac.yourSetup.f.history", Level::notHere, "mac.yourSetup.f.historyWhy"),
    };
}

QStringList aroundKeys()
{
    QStringList keys;
    for (const NVBypassRoutes::Route& route : NVBypassRoutes::pageLines()) {
        if (route.key)
            keys << *route.key;
    }
    return keys;
}

QString spoken(const Row& row, const QString& language)
{
    // A row that works gives two parts, feature and level; one with a reason gives three, such as
    // the wallet row in a build without it.
    QStringList parts{tr(row.key, inLanguage(language)), tr(levelKey(row.level), inLanguage(language))};
    if (row.whyKey)
        parts << tr(*row.whyKey, inLanguage(language));
    return parts.join(QStringLiteral(". "));
}

} // namespace nv::NVYourSetup
