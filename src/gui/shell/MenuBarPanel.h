// The menu-bar panel: today's protection at a glance, in the tray's popup
// and in its own window. A header with the clock and the protection tag,
// the progress hero, the featured sector in detail, one row for each other
// sector and for TikTok, then the wallet, focus and footer sections; the
// set-up invitation instead while the engine is not installed. It redraws
// on every store change and on its own tick (each second while a countdown
// shows), keeps its height to its content within the screen, and leaves for
// the main window through the router.
#pragma once

#include "core/display/NVSector.h"
#include "core/focus/V3DeepState.h"
#include "core/widgets/NVWidgetSnapshot.h"
#include "gui/kit/NVSoon.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace nv {

class StatsDesk;

class DoorDesk;
class GuardState;
class NVMedallion;
class Updater;

class MenuBarPanel : public QWidget {
    Q_OBJECT
public:
    // What the panel reads beyond the protection state. Each may stay empty.
    struct Sources {
        // The Focus Lock end; the protection state's when empty.
        std::function<std::optional<QDateTime>()> focusUntil;
        // The deep-focus state, which names a sector's lock as a deep-focus session.
        std::function<V3DeepState()> deep;
        // The progress block at a moment; built from the state when empty, no hero when it gives none.
        std::function<std::optional<NVWidgetSnapshot::Improvement>(const QDateTime& now)> improvement;
        // The screen's visible height in points; the panel's own screen when empty.
        std::function<std::optional<double>()> screenHeight;
        // The whole height the panel may take, where it has a room of its own
        // (its window's on the screen); the screen's height above when empty.
        std::function<double()> roomHeight;
        // The engine's statistics (the time won back); the shared desk when none.
        QPointer<StatsDesk> stats;
    };
    // How the panel leaves. Defaults: the main window forward, the quit gate.
    struct Actions {
        std::function<void()> showDashboard;
        std::function<void()> quit;
    };

    MenuBarPanel(GuardState& state, DoorDesk& doors, Updater& updater, Sources sources = {}, Actions actions = {},
                 QWidget* parent = nullptr);
    ~MenuBarPanel() override;

    // Builds what changed since the last pass, at the clock's time.
    void redraw();
    // Redraws once the current event is done; many calls make one pass.
    void redrawSoon();
    int tickSeconds() const { return m_tick; }
    double measured() const { return m_measured; }
    QScrollArea* scrollArea() const { return m_scroll; }
    bool stackTags() const;
    // The accessibility name: the product's name.
    static QString accessibleTitle();

    // Leaves the panel for the main window, raising a request first unless a
    // money sheet is up there.
    void openDashboard(const std::function<void()>& request);
    // Leaves with no request.
    void leave();

Q_SIGNALS:
    // The panel left for the main window (the popup closes then).
    void left();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    void rebuild();
    void showUnreadDay(const QDateTime& now);
    void buildInstalled();
    void buildNotInstalled();
    void measure();
    QWidget* section(QWidget* content, bool hairlineBefore);
    std::optional<QDateTime> focusEnd() const;

    GuardState& m_state;
    StatsDesk& m_stats;
    DoorDesk& m_doors;
    Updater& m_updater;
    Sources m_sources;
    Actions m_actions;

    QVBoxLayout* m_outer = nullptr;
    QScrollArea* m_scroll = nullptr;
    QPointer<NVMedallion> m_waiting;
    QWidget* m_column = nullptr;
    QTimer m_timer;
    int m_tick = 15;
    double m_measured = 0;
    std::optional<bool> m_builtInstalled;
    bool m_builtStacked = false;
    NVSoon m_soon;

    class Parts;
    Parts* m_parts = nullptr;
};

} // namespace nv
