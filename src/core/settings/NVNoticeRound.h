// One poll of the engine's notice queue, in the order the notice desk keeps:
// read the queue, leave out what the application tells itself, read the
// filter state once when a notice needs it and word the rest; then
// acknowledge the whole queue read, posted or not, so none of it comes again.
#pragma once

#include "core/settings/EngineFilters.h"
#include "core/settings/EngineNotices.h"

#include <QStringList>

#include <functional>

namespace nv {

struct NVNoticeRound {
    struct Shown {
        NVEngineNotice notice;
        QString body;
        bool operator==(const Shown&) const = default;
    };
    // What one read of the queue gives, before anything is posted.
    struct Read {
        QList<Shown> shown;     // in queue order
        QList<qint64> leftOut;  // ids the application tells itself
        std::optional<NVFilterState> filters; // when a notice needed them and they could be read

        // The highest id read, shown or left out; none for an empty queue.
        std::optional<qint64> ackThrough() const;
    };

    std::function<Engine::NoticesResult()> notices = &Engine::notices;
    std::function<Engine::FilterResult()> filterStatus = &Engine::filterStatus;
    std::function<bool(qint64)> acknowledge = &Engine::acknowledgeNotices;

    // None when the queue could not be read. Blocks: off the GUI thread.
    std::optional<Read> read(const QDateTime& now) const;
};

} // namespace nv
