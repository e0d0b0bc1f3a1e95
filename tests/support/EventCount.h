// Counts the events of one type an object receives while it is installed as
// that object's event filter; it lets every event through.
#pragma once

#include <QEvent>
#include <QObject>

namespace nv::test {

struct EventCount : QObject {
    explicit EventCount(QEvent::Type type) : type(type) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == type;
        return false;
    }

    QEvent::Type type;
    int count = 0;
};

} // namespace nv::test
