// The shared store of the engine's update gate: whether this version may
// still run, which version is ready, the layout flags, and the what's-new
// entries this computer has not shown yet. It asks the engine at start and
// every 15 minutes (engines from version 35), one request at a time, and
// publishes only what changed. The required-update screen's main button runs
// `update()`. GUI thread only; the request runs on a worker.
#pragma once

#include "core/engine/Engine.h"
#include "core/settings/EngineUpdateGate.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace nv {

class Prefs;

class UpdateGateDesk : public QObject {
    Q_OBJECT
public:
    static const QString kShownKey;
    static constexpr int kIntervalMs = 900'000;

    struct Backend {
        std::function<qint64()> installedVersion = Engine::installedEngineVersion;
        // Blocking; called on a worker.
        std::function<Engine::UpdateGateResult()> fetch = [] { return Engine::updateGate(); };
        // The application's own updater holds a verified release, and installs it.
        std::function<bool()> releaseHeld;
        std::function<void()> install;
        std::function<void(const QUrl&)> openLink;
        Prefs* prefs = nullptr; // the shared store when none
    };

    explicit UpdateGateDesk(QObject* parent = nullptr);
    explicit UpdateGateDesk(Backend backend, QObject* parent = nullptr);
    static UpdateGateDesk& shared();

    const NVUpdateGate& gate() const { return m_gate; }
    const QList<NVWhatsNew>& whatsNew() const { return m_whatsNew; }
    bool asking() const { return m_asking; }
    bool started() const { return m_timer.isActive(); }

    // The timer once, and a request right away.
    void start();
    // Another pace than every 15 minutes (the development build's scripts ask faster).
    void setIntervalMs(int ms) { m_timer.setInterval(ms); }
    void refresh();
    // The layout flags to go by until the engine's first answer replaces them.
    void assumeFlags(const NVLayoutFlagSet& flags);
    // Installs the release the updater holds, else opens the gate's page or the product's.
    void update();
    // Remembers every listed entry as shown and empties the list.
    void markWhatsNewShown();

    // The ids shown before; anything but a list of texts reads as none.
    QSet<QString> shownIDs() const;
    // Where the update can be downloaded when the gate names no page.
    static QUrl productPage();

Q_SIGNALS:
    void gateChanged();
    void whatsNewChanged();

private:
    Prefs& prefs() const;
    void apply(const NVUpdateGate& gate);

    Backend m_backend;
    NVUpdateGate m_gate = NVUpdateGate::none();
    QList<NVWhatsNew> m_whatsNew;
    QTimer m_timer;
    bool m_asking = false;
};

} // namespace nv
