/*
 * Looks up each sentence of the buying guard by its key, handing trEn the English wording along
 * with it. Fixed sentences go through text, and the two that name a day go through dated, which
 * formats the day first.
 */
#include "core/wallet/BuyingWords.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"

namespace nv::BuyingWords {

namespace {

// The keys are plain ASCII, so Latin-1 is enough for them; the English wording is read as UTF-8
// and may hold other characters.
QString text(const char* key, const char* english)
{
    return trEn(QString::fromLatin1(key), QString::fromUtf8(english));
}

// %1$@ marks the place of the formatted day, so a wording passed here has to contain it.
QString dated(const char* key, const char* english, const QDateTime& when)
{
    return trEn(QString::fromLatin1(key), QString::fromUtf8(english), NVFormat::weekdayDayMonth(when));
}

} // namespace

QString title() { return text("mac.buy.title", "Buying on this computer"); }
QString offTitle() { return text("mac.buy.offTitle", "Turn off buying"); }
QString offSub()
{
    return text("mac.buy.offSub", "Nothing can be bought on this computer: no extra time, Scroll Pass, break or top-up, "
                                  "here or on a block page. Turning buying back on takes 3 to 4 days.");
}
// BuyingGuardDesk::outcome prefers this to offNow and onNow whenever the record names a day.
QString backOn(const QDateTime& when) { return dated("mac.buy.backOn", "Buying comes back on %1$@.", when); }
QString keepOff() { return text("mac.buy.keepOff", "Keep it off"); }
QString osTitle() { return text("mac.buy.osTitle", "Confirm every payment with a hardware key"); }
QString osSub()
{
    return text("mac.buy.osSub", "Needs a hardware payment key, which this computer may not have. Block pages send you here to pay. "
                                 "Turning this off takes 3 to 4 days.");
}
QString osStops(const QDateTime& when)
{
    return dated("mac.buy.osStops", "Payments stop asking to be confirmed on %1$@.", when);
}
QString keepAsking() { return text("mac.buy.keepAsking", "Keep asking"); }
QString offNow() { return text("mac.buy.offNow", "Buying is off on this computer now."); }
QString onNow() { return text("mac.buy.onNow", "Buying is on."); }
QString osOnNow() { return text("mac.buy.osOnNow", "Every payment asks to be confirmed now."); }
QString osOff() { return text("mac.buy.osOff", "Payments aren't confirmed with a hardware key."); }
QString saved() { return text("mac.buy.saved", "Saved."); }
// Leads the warning toast of a failed change; the error's own message follows it.
QString notChanged() { return text("mac.buy.notChanged", "Nothing changed."); }
QString walletLine() { return text("mac.buy.walletLine", "Buying is off on this computer. You chose this in Settings."); }

} // namespace nv::BuyingWords
