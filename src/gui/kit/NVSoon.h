// An action run once at the next turn of the event loop, however often it
// is asked for before then: a view that hears several stores change in one
// pass redraws once. Running the action directly in between cancels the
// waiting run.
#pragma once

#include <QObject>

#include <functional>

namespace nv {

class NVSoon {
public:
    // The run is dropped with `owner`.
    NVSoon(QObject* owner, std::function<void()> action) : m_owner(owner), m_action(std::move(action)) {}

    void ask();
    // The action ran some other way; the waiting run is not needed.
    void done() { m_due = false; }
    bool due() const { return m_due; }

private:
    QObject* m_owner;
    std::function<void()> m_action;
    bool m_due = false;
};

} // namespace nv
