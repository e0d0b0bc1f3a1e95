/*
 * Holds one row per page with its raw name, title key and glyph name, and answers all three
 * lookups from that row. The title key goes through `tr` at each call; nothing is cached here.
 */
#include "core/kit/NVDestination.h"

#include "core/l10n/NVText.h"

namespace nv {

namespace {

struct Entry {
    const char* raw;
    const char* titleKey;
    const char* glyph;
};

Entry entry(NVDestination destination)
{
    switch (destination) {
    case NVDestination::today: return {"today", "today.title", "house.fill"};
    case NVDestination::progress: return {"progress", "mac.nav.progress", "chart.bar.fill"};
    case NVDestination::blocklist: return {"blocklist", "settings.blockList", "nosign"};
    case NVDestination::wallet: return {"wallet", "wallet.title", "creditcard.fill"};
    case NVDestination::settings: return {"settings", "nav.settings", "gearshape.fill"};
    }
    // The switch has no default, so a compiler can warn when a new page lacks a row. A value
    // outside the enum ends here with empty strings.
    return {"", "", ""};
}

} // namespace

QString rawValue(NVDestination destination) { return QString::fromLatin1(entry(destination).raw); }

QString title(NVDestination destination) { return tr(QString::fromLatin1(entry(destination).titleKey)); }

QString glyph(NVDestination destination) { return QString::fromLatin1(entry(destination).glyph); }

} // namespace nv
