// A window manager the test sets up: its windows, the active one, and what
// was minimised, restored, kept above and stood over a cover.
#pragma once

#include "platform/DesktopWindows.h"

#include <QHash>
#include <QList>

namespace nv::test {

class FakeDesktopWindows final : public platform::DesktopWindows {
public:
    bool manages = true;
    QList<platform::DesktopWindow> list;
    std::optional<quint64> activeWindow;
    QList<quint64> minimized, restored;
    QList<bool> above;

    bool canManage() override { return manages; }
    QList<platform::DesktopWindow> clients() override { return list; }
    std::optional<quint64> active() override { return activeWindow; }
    void minimize(quint64 id) override
    {
        minimized << id;
        for (platform::DesktopWindow& w : list)
            if (w.id == id)
                w.minimized = true;
    }
    void restore(quint64 id) override
    {
        restored << id;
        for (platform::DesktopWindow& w : list)
            if (w.id == id)
                w.minimized = false;
    }
    bool heldMinimized(QWindow*) override { return false; }
    void keepAbove(QWindow*, bool on) override { above << on; }
    // Norvale's own windows kept over the cover, by window, the last word each.
    QHash<QWindow*, bool> over;
    void keepOver(QWindow* window, bool on) override { over.insert(window, on); }
    // Own windows stood over a cover: the window under each, the last word each (null: none).
    QHash<QWindow*, QWindow*> standing;
    void standOver(QWindow* window, QWindow* under) override { standing.insert(window, under); }
};

} // namespace nv::test
