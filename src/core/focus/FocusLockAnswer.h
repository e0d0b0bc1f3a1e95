// How every caller of the Focus Lock command reads its answer, on the GUI
// thread: the end the engine reports is noted on the protection store before
// it reads the engine's files again, so every screen shows the new lock at
// once; the end to show is then the store's, else the one asked for.
#pragma once

#include "core/engine/EngineResult.h"

#include <QDateTime>
#include <QString>

namespace nv {

class GuardState;

struct FocusLockAnswer {
    bool ok = false;
    QDateTime end;   // ok: the lock's end to show
    QString failure; // not ok: the sentence to show

    // Notes and refreshes `state`; `asked` is the end that was sent.
    static FocusLockAnswer take(GuardState& state, const EngineResult& result, const QDateTime& asked);
    // The toast of a lock that started: its end, in that language.
    void toast(const QString& lang) const;
};

} // namespace nv
