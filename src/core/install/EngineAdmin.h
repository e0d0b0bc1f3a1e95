// Engine::runAsAdmin: the one routine that runs a root script. It has AdminRun
// write the script, starts it through the platform's administrator runner,
// hands each new piece of the run log to the caller while it runs, and turns
// the end of the run into an EngineResult.
#pragma once

#include "core/engine/EngineResult.h"
#include "core/install/AdminRun.h"

#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace nv::Engine {

using OutputHandler = std::function<void(const QString& piece)>;

// The end of a root run as the callers of this area need it.
struct AdminOutcome {
    EngineResult result;
    bool cancelled = false; // the password dialog was dismissed: nothing ran
};

// Blocks for the whole run, password dialog included; call it off the GUI
// thread. `onOutput` runs on this thread, in log order, never with an empty
// text and never after the call returns.
EngineResult runAsAdmin(const QString& command, const QMap<QString, QString>& env,
                        const std::optional<AdminRun::Verified>& verified, const QList<AdminRun::Input>& inputs,
                        const OutputHandler& onOutput);
AdminOutcome runAsAdminWithOutcome(const QString& command, const QMap<QString, QString>& env,
                                   const std::optional<AdminRun::Verified>& verified,
                                   const QList<AdminRun::Input>& inputs, const OutputHandler& onOutput);

extern const QString kCancelledNote;

} // namespace nv::Engine
