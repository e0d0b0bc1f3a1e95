// The main window's root. On every change of what it watches it chooses the
// whole-window screen (see DashboardScreen) and shows it; the working window
// is the sidebar, bound to the router's tab both ways, beside the page of
// that tab. Pages and screens come from NVPages, made the first time they
// are shown and kept; one shown before its maker was registered is made
// again once it is. Coming on screen it hands over what waits for a window.
#pragma once

#include "core/display/NVDevice.h"
#include "core/kit/NVDestination.h"
#include "gui/shell/DashboardScreen.h"

#include <QList>
#include <QMap>
#include <QWidget>

#include <functional>

class QStackedLayout;
class QStackedWidget;
class QHBoxLayout;
class QVBoxLayout;

namespace nv {

class GuardState;
class NVSidebar;
struct AccountInfo;

class DashboardView : public QWidget {
    Q_OBJECT
public:
    using FactsSource = std::function<DashboardFacts(const GuardState&)>;

    explicit DashboardView(GuardState& state, QWidget* parent = nullptr);

    // What the screen choice reads; the default asks the stores that exist.
    static DashboardFacts currentFacts(const GuardState& state);
    void setFactsSource(FactsSource source);

    // Whether this build has a wallet page: it carries a server and its keys.
    static bool walletRuns();
    // The account badge: the masked e-mail, else the masked phone, else
    // "Signed in", with its first letter; none while signed out.
    static std::optional<NVMember> member(const AccountInfo& account);

    DashboardScreen screen() const { return m_screen; }
    QWidget* currentScreenWidget() const;
    QWidget* sidebarColumn() const { return m_sidebarColumn; }
    NVSidebar* sidebar() const { return m_sidebar; }
    // The page shown for a tab, once it has been shown.
    QWidget* page(NVDestination destination) const { return m_pages.value(destination); }
    QWidget* currentPage() const;

public Q_SLOTS:
    // Chooses the screen again; every store the choice reads calls it on change.
    void reconsider();

Q_SIGNALS:
    // Another whole-window screen came up.
    void screenChanged(nv::DashboardScreen screen);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeDetailTop();
    void followRegistrations();
    void showScreen(DashboardScreen screen);
    void showPage(NVDestination destination);
    void fitSidebar();
    void feedSidebar();

    GuardState& m_state;
    FactsSource m_facts;
    DashboardScreen m_screen = DashboardScreen::working;
    bool m_chosen = false;
    QStackedLayout* m_stack = nullptr;
    QMap<DashboardScreen, QWidget*> m_screens;
    QWidget* m_working = nullptr;
    QWidget* m_sidebarColumn = nullptr;
    NVSidebar* m_sidebar = nullptr;
    QVBoxLayout* m_detailColumn = nullptr;
    QWidget* m_detailTop = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    QMap<NVDestination, QWidget*> m_pages;
    // Shown while no maker was registered for them.
    QList<DashboardScreen> m_placeholderScreens;
    QList<NVDestination> m_placeholderPages;
};

} // namespace nv
