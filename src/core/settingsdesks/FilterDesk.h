// The engine's content-filter state for the settings window, and the two
// filter requests, one at a time: switching a filter on (at once) and
// scheduling or cancelling its turn-off (which waits days). Each outcome is
// told as a toast; the protection state reads the engine again afterwards.
// GUI thread only.
#pragma once

#include "core/engine/Engine.h"
#include "core/kit/NVStateGlyphKind.h"
#include "core/settings/EngineFilters.h"

#include <QObject>

#include <functional>
#include <optional>

namespace nv {

class NVToastCenter;

class FilterDesk : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kFirstVersion = 35;

    // What the desk asks of the engine; each request blocks and runs off the GUI thread.
    struct Backend {
        std::function<qint64()> installedVersion = Engine::installedEngineVersion;
        std::function<Engine::FilterResult()> status = Engine::filterStatus;
        std::function<Engine::FilterResult(NVFilter, bool keep)> change = Engine::changeFilter;
        std::function<Engine::FilterResult(NVFilter)> turnOn = Engine::turnOnFilter;
        // Reads the protection state again after a change (the application's store by default).
        std::function<void()> refreshState;
        NVToastCenter* toasts = nullptr; // the shared centre when none
    };

    explicit FilterDesk(QObject* parent = nullptr);
    explicit FilterDesk(Backend backend, QObject* parent = nullptr);
    static FilterDesk& shared();

    const std::optional<NVFilterState>& filters() const { return m_filters; }
    const std::optional<NVFilter>& busy() const { return m_busy; }
    bool asking() const { return m_asking; }

    void refresh();
    // keep false: schedule the turn-off; keep true: cancel a waiting one.
    void change(NVFilter filter, bool keep);
    // `fallback` runs instead when the engine cannot switch filters by a command.
    void turnOn(NVFilter filter, std::function<void()> fallback);
    // A state that came by another road (the notice desk).
    void took(const NVFilterState& state);

    // The codes that mean the engine does not know the turn-on command.
    static bool needsFallback(const QString& code);

Q_SIGNALS:
    void changed();

private:
    void toast(NVStateGlyphKind glyph, const QString& lead, const QString& text);

    Backend m_backend;
    std::optional<NVFilterState> m_filters;
    std::optional<NVFilter> m_busy;
    bool m_asking = false;
};

} // namespace nv
