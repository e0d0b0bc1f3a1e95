// The one presenter of toasts. It keeps at most one toast, replaces it when a
// newer one arrives, has every toast announced, and hides it by itself after
// a few seconds. Each window that shows toasts draws `current()`; they all
// observe this one centre. Used on the GUI thread only.
#pragma once

#include "core/kit/NVToast.h"

#include <QObject>

#include <functional>
#include <optional>

namespace nv {

class NVToastCenter : public QObject {
    Q_OBJECT
public:
    static constexpr int kShowMs = 4000;
    static constexpr int kShowMsScreenReader = 10000;

    // Runs `work` after `ms` on the GUI thread, unless `context` is gone by then.
    using Scheduler = std::function<void(int ms, QObject* context, std::function<void()> work)>;

    static NVToastCenter& shared();
    explicit NVToastCenter(QObject* parent = nullptr);

    const std::optional<NVToast>& current() const { return m_current; }
    // Writing nothing hides the toast at once (a tap on it does this).
    void setCurrent(std::optional<NVToast> toast);

    void show(const NVToast& toast);

    // The view layer hands in the polite announcement and the question
    // whether a screen reader runs; tests hand in a scheduler they drive.
    void setAnnouncer(std::function<void(const QString&)> announce) { m_announce = std::move(announce); }
    void setScreenReaderProbe(std::function<bool()> probe) { m_screenReader = std::move(probe); }
    void setScheduler(Scheduler scheduler) { m_schedule = std::move(scheduler); }

Q_SIGNALS:
    void currentChanged();

private:
    std::optional<NVToast> m_current;
    // Generation stamp: a pending hide only hides the toast it was made for.
    int m_token = 0;
    std::function<void(const QString&)> m_announce;
    std::function<bool()> m_screenReader;
    Scheduler m_schedule;
};

} // namespace nv
