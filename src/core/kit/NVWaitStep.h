// The kinds of wait a screen shows the waiting indicator for. Each knows the
// line that says what is happening and whether the wait may safely be
// started again from a retry button.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace nv {

enum class NVWaitStep {
    install, engineStart, permissions, signInSend, signInCheck, wallet, payOpening, payConfirm, notice,
    deepStart, deepEnd, sync, place, regions, save, focusLock
};

namespace NVWaitSteps {

// The case name, e.g. "signInSend".
QString rawValue(NVWaitStep step);
// Exact, case-sensitive raw values only.
std::optional<NVWaitStep> from(const QString& raw);
// In declaration order.
const QList<NVWaitStep>& all();

// "wait.mac.<raw value>", except the wallet's and the spend notice's own loading texts.
QString lineKey(NVWaitStep step);
// The line in a language, or in the interface language when none is given.
QString line(NVWaitStep step, const std::optional<QString>& language = std::nullopt);
// Installing the engine and opening a payment must not be started twice.
bool mayRetry(NVWaitStep step);

} // namespace NVWaitSteps
} // namespace nv
