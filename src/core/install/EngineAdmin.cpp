#include "core/install/EngineAdmin.h"

#include "core/install/RunLog.h"
#include "platform/AdminRunner.h"

#include <QUuid>

const QString nv::Engine::kCancelledNote = QStringLiteral("\n(You cancelled the password dialog — nothing was changed.)");

namespace nv::Engine {

EngineResult runAsAdmin(const QString& command, const QMap<QString, QString>& env,
                        const std::optional<AdminRun::Verified>& verified, const QList<AdminRun::Input>& inputs,
                        const OutputHandler& onOutput)
{
    return runAsAdminWithOutcome(command, env, verified, inputs, onOutput).result;
}

AdminOutcome runAsAdminWithOutcome(const QString& command, const QMap<QString, QString>& env,
                                   const std::optional<AdminRun::Verified>& verified,
                                   const QList<AdminRun::Input>& inputs, const OutputHandler& onOutput)
{
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const AdminRun::Places places = AdminRun::places();
    const AdminRun::Plan plan = AdminRun::plan(command, env, verified, inputs, id, places.logDir,
                                               places.privateBase, places.rootOwned);

    RunLog log(plan.log);
    const auto pass = [&onOutput](const QString& piece) {
        if (!piece.isEmpty() && onOutput)
            onOutput(piece);
    };
    platform::AdminRunner& runner = platform::AdminRunner::shared();
    const platform::AdminRunOutcome run = runner.run(plan.script, [&] { pass(log.drain()); });
    AdminOutcome out;
    if (!run.started) {
        out.result.output = QStringLiteral("Could not start ") + runner.launcherName() + QStringLiteral(": ") + run.startError;
        return out;
    }
    pass(log.drain());
    pass(log.finish());

    const QString errorText = QString::fromUtf8(run.standardError);
    const QString logText = log.text();
    const std::optional<int> marked = log.exitCode();
    // The script never ran when the dialog was dismissed, so it wrote no end.
    if (run.cancelled && !marked) {
        out.cancelled = true;
        out.result.output = logText + kCancelledNote;
        return out;
    }
    const int code = marked.value_or(run.exitCode);
    if (code != 0) {
        out.result.output = logText.trimmed().isEmpty() ? errorText : logText;
        return out;
    }
    out.result.ok = true;
    out.result.output = logText;
    return out;
}

} // namespace nv::Engine
