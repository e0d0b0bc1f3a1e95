/*
 * Turns a norvale: link or an in-app call into changes of one shared set of navigation fields.
 * destination() maps a link to a Destination, and open() maps a Destination to a tab plus request
 * flags. The setters here skip equal values and store before they emit changed(), so a slot
 * already reads the new value. An open spend sheet stops open(), but not the setters.
 */
#include "core/shell/AppRouter.h"

#include <array>

namespace nv {

namespace {
// Indexed by the enum's number, so the order must match Destination in the header: focusLock is 3
// and gives "focus-lock".
constexpr std::array<const char*, 5> kRaw{"account", "wallet", "today", "focus-lock", "deep-focus"};
} // namespace

AppRouter& AppRouter::shared()
{
    static AppRouter router;
    return router;
}

AppRouter::AppRouter(QObject* parent)
    : QObject(parent)
{
}

QString AppRouter::rawValue(Destination destination)
{
    return QString::fromLatin1(kRaw[static_cast<size_t>(destination)]);
}

std::optional<AppRouter::Destination> AppRouter::destinationFromRaw(const QString& raw)
{
    for (size_t i = 0; i < kRaw.size(); ++i)
        if (raw == QLatin1String(kRaw[i]))
            return static_cast<Destination>(i);
    return std::nullopt;
}

std::optional<AppRouter::Destination> AppRouter::destination(const QUrl& url)
{
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("norvale"))
        return std::nullopt;
    QStringList candidates{url.host(QUrl::FullyDecoded)};
    candidates += url.path(QUrl::FullyDecoded).split(u'/');
    for (const QString& word : candidates) {
        if (word.isEmpty() || word == QLatin1String("/"))
            continue;
        // The first real word decides; later ones are never looked at.
        return destinationFromRaw(word.toLower());
    }
    return Destination::today;
}

void AppRouter::open(Destination destination, bool signIn, bool recharge)
{
    if (m_spendSheetOpen)
        return;
    const auto askSignIn = [this] {
        setTab(NVDestination::settings);
        setSettingsFocus(Destination::account);
        setWantsSignIn(true);
    };
    switch (destination) {
    case Destination::account:
        askSignIn();
        return;
    case Destination::wallet:
        setTab(NVDestination::wallet);
        if (recharge)
            setWantsRecharge(true);
        break;
    case Destination::today:
    case Destination::deepFocus:
        setTab(NVDestination::today);
        break;
    case Destination::focusLock:
        setTab(NVDestination::today);
        setWantsFocusLock(true);
        break;
    }
    // Runs after the destination's own tab was set, so settings ends up as the tab; a recharge
    // request raised above stays raised.
    if (signIn)
        askSignIn();
}

template <typename T>
void AppRouter::assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

// Differs from assign() in sending two signals, tabChanged first, both after the field is stored.
void AppRouter::setTab(NVDestination tab)
{
    if (m_tab == tab)
        return;
    m_tab = tab;
    Q_EMIT tabChanged(tab);
    Q_EMIT changed();
}

// Clearing sends no sheetAsked, since that needs a set value; fields that differ still emit
// changed().
void AppRouter::resetForTests()
{
    setTab(NVDestination::today);
    setSettingsFocus(std::nullopt);
    setSettingsSection(std::nullopt);
    setSettingsPage(NVSettingsPage::root);
    setWantsSignIn(false);
    setWantsTodaySignIn(false);
    setWantsRecharge(false);
    setWantsRechargeItem(std::nullopt);
    setWantsFocusLock(false);
    setWantsDeepMinutes(std::nullopt);
    setWantsSpend(std::nullopt);
    setWantsFree(std::nullopt);
    m_spendSheetOpen = false;
}

void AppRouter::setSettingsFocus(std::optional<Destination> value) { assign(m_settingsFocus, value); }
void AppRouter::setSettingsSection(std::optional<QString> value) { assign(m_settingsSection, value); }
void AppRouter::setSettingsPage(NVSettingsPage value) { assign(m_settingsPage, value); }
void AppRouter::setWantsSignIn(bool value) { assign(m_wantsSignIn, value); }
void AppRouter::setWantsTodaySignIn(bool value) { assign(m_wantsTodaySignIn, value); }
void AppRouter::setWantsRecharge(bool value) { assign(m_wantsRecharge, value); }
void AppRouter::setWantsRechargeItem(std::optional<QString> value) { assign(m_wantsRechargeItem, value); }
void AppRouter::setWantsFocusLock(bool value)
{
    // Only the step from false to true announces a sheet; asking again while the request is still
    // up sends nothing.
    if (value && !m_wantsFocusLock)
        Q_EMIT sheetAsked();
    assign(m_wantsFocusLock, value);
}
void AppRouter::setWantsDeepMinutes(std::optional<int> value) { assign(m_wantsDeepMinutes, value); }
void AppRouter::setWantsSpend(std::optional<QString> value)
{
    // Replacing one waiting value with a different one announces again; repeating the same value
    // or clearing does not.
    if (value && value != m_wantsSpend)
        Q_EMIT sheetAsked();
    assign(m_wantsSpend, value);
}
void AppRouter::setWantsFree(std::optional<FreeAsk> value) { assign(m_wantsFree, value); }

} // namespace nv
