// The facts the Today page is drawn from: the now item, the to-do rows, the
// how-you're-doing figures, the detail line under the now card, whether the
// removal-shield offer is due, and the now items the person put away. Pure
// functions of the protection state's values (`Guard`), the neighbouring
// desks' values (`Desks`) and the preferences; only `hide` writes.
#pragma once

#include "core/account/WalletAvailability.h"
#include "core/base/Prefs.h"
#include "core/display/NVDevice.h"
#include "core/display/NVSector.h"
#include "core/protection/Health.h"
#include "core/todaydesks/NVHowDoing.h"
#include "core/todaydesks/NVNowItem.h"
#include "core/today/NVStatsSummary.h"
#include "core/todaydesks/NVTodoRow.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace nv {

class GuardState;

namespace TodayPageFacts {

extern const QString kHiddenKey;

// The protection state's values the facts read, copied out at one moment.
struct Guard {
    QDateTime now;
    bool installed = false;
    bool engineRunning = true;
    std::optional<Health> health;
    bool healthAlarm = false;
    bool certTrustNeeded = false;
    std::optional<QString> firstDay;
    QString dayKey;
    bool linked = false;
    std::optional<QString> deviceID;
    WalletAvailability::Kind wallet = WalletAvailability::Kind::SignedOut;
    bool removalShield = true;
    bool uninstallNone = true;
    std::optional<QDateTime> focusUntil;
    double weekTotal = 0;
    bool lastWeekEmpty = true;
    double lastWeekTotal = 0;
    qint64 localDaysOnTrack = 0;
    QList<NVSector> sectors;
    std::optional<NVDevice> offDevice;
    bool testBuild = false;

    static Guard of(const GuardState& state, const QDateTime& now, const QList<NVSector>& sectors);
};

// A check of the daily protection self-test that failed.
enum class SelfTestCheck { blockPage, engine, certificate, other };

struct Notice {
    QString id;
    QString title;
    QString body;
    bool operator==(const Notice&) const = default;
};

// What the desks beside the protection state hold. Each field keeps its
// quiet default until the desk that owns it is part of the application.
struct Desks {
    bool deepRunning = false;          // a Deep Focus session runs
    bool goals = false;                // focus goals are set
    bool keepBannerAsked = false;      // the focus prompt asks for the keep banner
    bool walletCheckout = false;       // the focus price list has an active wallet and a checkout
    bool permissionsAnswered = true;
    bool permissionsJustAnswered = false;
    std::optional<SelfTestCheck> selfTestFailed; // the last finished test's, kept while another runs
    bool selfTestRunning = false;
    std::optional<QDateTime> selfTestAt;         // when the last test finished
    QList<Notice> noticesForToday;
    bool shieldOfferHidden = false;
    std::optional<NVNowItem::Browser> browserToReopen;
    std::optional<NVStatsSummary> summary;
};

NVNowItem nowItem(const Guard& g, const Desks& d, Prefs& prefs = Prefs::shared());
QList<NVTodoRow> todoRows(const NVNowItem& now, const Guard& g, const Desks& d);
NVHowDoing howDoing(const Guard& g, const Desks& d, Prefs& prefs = Prefs::shared());
std::optional<QString> detail(const NVNowItem& now, const Guard& g, const Desks& d);
bool shieldOfferDue(const Guard& g, const Desks& d);

// The health report shows the untrusted certificate as its only fault.
bool certificateOnlyFault(const Guard& g);

QSet<QString> hidden(Prefs& prefs = Prefs::shared());
void hide(const QString& key, Prefs& prefs = Prefs::shared());

// Today's number counted from the first day (the first day is 1); none when
// a key does not parse.
std::optional<qint64> dayNumber(const std::optional<QString>& firstDay, const QString& today);
// The day within the first week, 1 to 7, else none.
std::optional<qint64> firstWeekDay(const std::optional<QString>& firstDay, const QString& today);

} // namespace TodayPageFacts

} // namespace nv
