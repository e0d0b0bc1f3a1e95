// Turns the engine's notice queue into desktop notices: every 30 seconds,
// while notices can be posted, it reads the queue, posts what the
// application does not tell on its own screens, hands a filter state it read
// on to the filter desk, and acknowledges all it read, also a notice that
// found notifications gone meanwhile. Polls never overlap. Lives for the
// whole run; GUI thread only.
#pragma once

#include "core/engine/Engine.h"
#include "core/settings/NVNoticeRound.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace nv {

class NoticeDesk : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 30000;
    static constexpr qint64 kFirstVersion = 35;

    struct Backend {
        std::function<qint64()> installedVersion = Engine::installedEngineVersion;
        NVNoticeRound round;
        // Whether notices can be posted now (the notifier is available and ready).
        std::function<bool()> canPost;
        std::function<void(const QString& id, const QString& title, const QString& body)> post;
        // A filter state read for a notice (the filter desk takes it).
        std::function<void(const NVFilterState&)> tookFilters;
    };

    explicit NoticeDesk(QObject* parent = nullptr);
    explicit NoticeDesk(Backend backend, QObject* parent = nullptr);
    static NoticeDesk& shared();

    static QString title(const QString& kind);
    static QString requestId(qint64 id);

    bool polling() const { return m_polling; }
    bool started() const { return m_timer != nullptr; }

    // Once: polls now and every 30 seconds.
    void start();
    void poll();

Q_SIGNALS:
    // One poll ended (tests wait for it).
    void polled();

private:
    void finish();

    Backend m_backend;
    QTimer* m_timer = nullptr;
    bool m_polling = false;
};

} // namespace nv
