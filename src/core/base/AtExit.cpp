#include "core/base/AtExit.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>

#include <cstdlib>
#include <utility>
#include <vector>

namespace nv::AtExit {

namespace {

struct Hook {
    QPointer<QObject> owner;
    std::function<void()> end;
};

QMutex& lock()
{
    static QMutex m;
    return m;
}

// Never destroyed: the handlers may run after the statics around them are gone.
std::vector<Hook>& hooks()
{
    static auto* list = new std::vector<Hook>;
    return *list;
}

void runAll()
{
    std::vector<Hook> due;
    {
        QMutexLocker locker(&lock());
        due.swap(hooks());
    }
    if (!QCoreApplication::instance())
        return;
    for (auto it = due.rbegin(); it != due.rend(); ++it)
        if (it->owner && it->end)
            it->end();
}

} // namespace

void add(QObject* owner, std::function<void()> end)
{
    {
        QMutexLocker locker(&lock());
        hooks().push_back(Hook{owner, std::move(end)});
    }
    // Whichever handler runs first runs them all; the others find none left.
    std::atexit(runAll);
    std::at_quick_exit(runAll);
}

} // namespace nv::AtExit
