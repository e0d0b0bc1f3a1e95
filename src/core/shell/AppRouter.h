// The one navigation state of the application. Screens that cannot reach
// each other (the tray panel, links, widgets, a sheet that needs another
// page) raise requests here, and the page that can serve a request takes it:
// it resets the field to its empty value, then acts unless a sheet of its own
// or a money sheet is up. `tab`, `settingsPage` and `spendSheetOpen` are
// states, not requests. Lives on the GUI thread for the whole run.
#pragma once

#include "core/display/NVDoorStatus.h"
#include "core/kit/NVDestination.h"
#include "core/shell/NVSettingsPage.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace nv {

class AppRouter : public QObject {
    Q_OBJECT
public:
    // Where a norvale: address can lead.
    enum class Destination { account, wallet, today, focusLock, deepFocus };

    // A request for a door on a target.
    struct FreeAsk {
        NVDoorKind kind = NVDoorKind::now;
        QString target;
        bool operator==(const FreeAsk&) const = default;
    };

    static AppRouter& shared();
    explicit AppRouter(QObject* parent = nullptr);

    static QString rawValue(Destination destination);
    static std::optional<Destination> destinationFromRaw(const QString& raw);
    // The destination of a norvale: address: the host, else the first path
    // component that is not empty, read case-insensitively; any other scheme
    // or an unknown first word gives nothing, no word at all gives today.
    static std::optional<Destination> destination(const QUrl& url);

    // Switches the main window to a destination, unless a money sheet is up.
    void open(Destination destination, bool signIn = false, bool recharge = false);

    NVDestination tab() const { return m_tab; }
    std::optional<Destination> settingsFocus() const { return m_settingsFocus; }
    std::optional<QString> settingsSection() const { return m_settingsSection; }
    NVSettingsPage settingsPage() const { return m_settingsPage; }
    bool wantsSignIn() const { return m_wantsSignIn; }
    bool wantsTodaySignIn() const { return m_wantsTodaySignIn; }
    bool wantsRecharge() const { return m_wantsRecharge; }
    std::optional<QString> wantsRechargeItem() const { return m_wantsRechargeItem; }
    bool wantsFocusLock() const { return m_wantsFocusLock; }
    std::optional<int> wantsDeepMinutes() const { return m_wantsDeepMinutes; }
    std::optional<QString> wantsSpend() const { return m_wantsSpend; }
    std::optional<FreeAsk> wantsFree() const { return m_wantsFree; }
    // Not published: set while the spend notice or the top-up sheet is on screen.
    bool spendSheetOpen() const { return m_spendSheetOpen; }

    void setTab(NVDestination tab);
    void setSettingsFocus(std::optional<Destination> value);
    void setSettingsSection(std::optional<QString> value);
    void setSettingsPage(NVSettingsPage value);
    void setWantsSignIn(bool value);
    void setWantsTodaySignIn(bool value);
    void setWantsRecharge(bool value);
    void setWantsRechargeItem(std::optional<QString> value);
    void setWantsFocusLock(bool value);
    void setWantsDeepMinutes(std::optional<int> value);
    void setWantsSpend(std::optional<QString> value);
    void setWantsFree(std::optional<FreeAsk> value);
    void setSpendSheetOpen(bool open) { m_spendSheetOpen = open; }

    // Tests start every field from its initial value again.
    void resetForTests();

Q_SIGNALS:
    void tabChanged(nv::NVDestination tab);
    // Any published field changed.
    void changed();
    // A spend or a Focus Lock sheet is about to be asked for: sent before the
    // request is published, so a sheet in its way can step aside first.
    void sheetAsked();

private:
    template <typename T>
    void assign(T& field, const T& value);

    NVDestination m_tab = NVDestination::today;
    std::optional<Destination> m_settingsFocus;
    std::optional<QString> m_settingsSection;
    NVSettingsPage m_settingsPage = NVSettingsPage::root;
    bool m_wantsSignIn = false;
    bool m_wantsTodaySignIn = false;
    bool m_wantsRecharge = false;
    std::optional<QString> m_wantsRechargeItem;
    bool m_wantsFocusLock = false;
    std::optional<int> m_wantsDeepMinutes;
    std::optional<QString> m_wantsSpend;
    std::optional<FreeAsk> m_wantsFree;
    bool m_spendSheetOpen = false;
};

} // namespace nv
