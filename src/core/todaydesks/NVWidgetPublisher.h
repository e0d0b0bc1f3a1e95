// Keeps the widget snapshot file in the app group's folder current and tells
// the desktop widget program when to read it again. It republishes 400 ms
// after any change of the protection state, the statistics or Deep Focus
// (whose desk reads the engine after the state's own pass), and at the
// next moment the snapshot's own times change the widget. An unchanged
// snapshot is written again only when the file is ten minutes old; a new
// snapshot of the same shape reloads the widgets at most once a minute, a
// new shape at once. A write that fails is tried again until one goes
// through. While a widget is placed, the statistics are fetched on
// its behalf. GUI thread only; one instance for the process.
#pragma once

#include "core/widgets/NVWidgetSnapshot.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

namespace nv {

namespace platform {
class WidgetHost;
}
class FocusDesk;
class GuardState;
class StatsDesk;

class NVWidgetPublisher : public QObject {
    Q_OBJECT
public:
    static constexpr int kDebounceMs = 400;
    static constexpr double kRewriteSeconds = 600;
    static constexpr double kReloadSpacingSeconds = 60;
    static constexpr double kEventSpacingSeconds = 600;
    static constexpr double kPlacedSpacingSeconds = 300;
    static constexpr qint64 kEdgeDelayMs = 500;

    // What the publisher reads and where it writes; the live ones where left empty.
    struct Options {
        std::function<QDateTime()> now;
        // The snapshot file; none: no usable group folder, nothing is ever written.
        std::function<std::optional<QString>()> target;
        platform::WidgetHost* host = nullptr;
        // The appearance the person chose in the application.
        std::function<NVWidgetSnapshot::Appearance()> appearance;
        // How long after start the first publish waits (0: the next turn of the event loop).
        int firstDelayMs = 0;
    };

    static NVWidgetPublisher& shared();
    explicit NVWidgetPublisher(QObject* parent = nullptr);
    explicit NVWidgetPublisher(Options options, QObject* parent = nullptr);

    // Before start: what the shared instance reads.
    void setOptions(Options options) { m_options = std::move(options); }
    // Follows the state, the statistics and Deep Focus (the shared desk when
    // not given), and publishes once soon.
    void start(GuardState& state, StatsDesk& stats);
    void start(GuardState& state, StatsDesk& stats, FocusDesk& focus);
    void publish(const QDateTime& now);
    void armEdge(const NVWidgetSnapshot& snapshot, const QDateTime& now);
    void checkPlaced(const QDateTime& now);
    void reload(const QDateTime& now);
    // Runs the reload that waits for its minute, now.
    void runDeferred();

    // A copy whose only differences are seconds left above zero, this week's
    // time and the texts made from it, and `writtenAt`, compare equal.
    static NVWidgetSnapshot shape(NVWidgetSnapshot snapshot);

    // What happened, for whoever watches (and the tests).
    int writes() const { return m_writes; }
    int reloads() const { return m_reloads; }
    int events() const { return m_events; }
    bool widgetPlaced() const { return m_widgetPlaced; }
    std::optional<QDateTime> deferredReloadAt() const { return m_deferredAt; }
    std::optional<QDateTime> edgeTimerAt() const { return m_edgeTimerAt; }
    const QTimer* edgeTimer() const { return m_edgeTimer; }

Q_SIGNALS:
    // A publish pass ended (written or not).
    void published();

private:
    void publishPass(const QDateTime& now);
    QDateTime now() const;
    std::optional<QString> target();
    platform::WidgetHost& host() const;
    void sendEvent(bool ok, double started);
    void oweWrite(bool owed);

    Options m_options;
    QPointer<GuardState> m_state;
    QPointer<StatsDesk> m_stats;
    QPointer<FocusDesk> m_focus;
    QTimer m_debounce;
    std::optional<std::optional<QString>> m_target;
    std::optional<NVWidgetSnapshot> m_lastContent;
    std::optional<NVWidgetSnapshot> m_lastShape;
    QDateTime m_lastWrite;
    QDateTime m_lastReload;
    QTimer m_deferred;
    std::optional<QDateTime> m_deferredAt;
    bool m_saidWhy = false;
    // The last write failed: it is tried again (SaveTrouble) until one goes through.
    bool m_writeOwed = false;
    bool m_widgetPlaced = false;
    QDateTime m_placedAskedAt;
    bool m_askingPlaced = false;
    QPointer<QTimer> m_edgeTimer;
    std::optional<QDateTime> m_edgeTimerAt;
    QDateTime m_lastTimed;
    int m_writes = 0;
    int m_reloads = 0;
    int m_events = 0;
};

} // namespace nv
