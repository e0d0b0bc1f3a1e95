// The engine's diagnostics state: its channel, whether it sends at all, the
// share level, whether the person agreed to share more and where that answer
// came from, how much it holds unsent, and when it last ran its self-checks.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv {

struct DiagnosticsStatus {
    QString channel = QStringLiteral("real"); // "test" marks the test edition's engine
    bool enabled = false;
    QString level = QStringLiteral("off");
    std::optional<QString> why;
    bool optIn = false;
    std::optional<QString> optInSource;
    qint64 bufferBytes = 0;
    std::optional<QDateTime> checksAt;

    // Never fails: what cannot be read takes its default.
    static DiagnosticsStatus fromJson(const QJsonObject& json);
    // Whether the application's own diagnostics may be sent under this state.
    bool allowsSender() const { return enabled && (optIn || channel == u"test"); }

    bool operator==(const DiagnosticsStatus&) const = default;
};

} // namespace nv
