/*
 * Chooses the localised word for a tag from its kind. Most kinds map straight to a text key; a
 * pending one first works out the seconds left until `opensAt`, and the on and off words take a
 * separate lookup with an English fallback. Nothing is stored, so a caller has to ask again to see
 * the countdown move.
 */
#include "core/kit/NVTagState.h"

#include "core/base/Clock.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiStrings.h"

namespace nv {

namespace {

// "On" and "Off" come through the mascot screens' lookup, in English when the
// catalog does not know the key.
QString mascotWord(const QString& key, const QString& english)
{
    if (QuobiLocale::has(key))
        return QuobiLocale::text(key, {}, QuobiLocale::current());
    return QuobiStrings::fill(english, {});
}

} // namespace

QString NVTagState::word() const
{
    // Reads the clock once and hands it on; the overload with `now` gives a repeatable result for
    // a fixed time.
    return word(Clock::now());
}

QString NVTagState::word(const QDateTime& now) const
{
    switch (kind) {
    case Kind::pending: {
        // Dividing by 1000.0 keeps the fraction: an opening 90,500 ms ahead gives 90.5 seconds.
        // Without a valid `opensAt` the countdown reads as 0.
        const double left = opensAt.isValid() ? double(now.msecsTo(opensAt)) / 1000.0 : 0;
        return tr(QStringLiteral("mac.sector.opensIn"), NVFormat::msShort(left));
    }
    case Kind::open:
    case Kind::door:
        return tr(QStringLiteral("mac.tag.open"));
    case Kind::closed:
        return tr(QStringLiteral("wallet.closed"));
    case Kind::always:
        return tr(QStringLiteral("mac.tag.always"));
    case Kind::paid:
        return tr(QStringLiteral("mac.tag.paid"));
    case Kind::protected_:
        return tr(QStringLiteral("mac.tag.protected"));
    case Kind::protectionOff:
        return tr(QStringLiteral("mac.tag.protectionOff"));
    case Kind::focusLock:
        return tr(QStringLiteral("chip.focus"));
    case Kind::on:
        return mascotWord(QStringLiteral("common.on"), QStringLiteral("On"));
    case Kind::off:
        return mascotWord(QStringLiteral("common.off"), QStringLiteral("Off"));
    }
    return {};
}

} // namespace nv
