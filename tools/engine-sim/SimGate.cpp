/*
 * Turns a start-up choice into the JSON members of an update gate: two fixed words give built-in
 * answers, and anything else is opened as a file.
 */
#include "tools/engine-sim/SimGate.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace nv::sim::SimGate {

std::optional<QJsonObject> members(const QString& choice, QString* error)
{
    // The words are matched exactly and before any file is tried, so a file named "required" needs
    // a path such as ./required.
    if (choice == u"required")
        return QJsonObject{{QStringLiteral("status"), QStringLiteral("required")},
                           {QStringLiteral("version"), QStringLiteral("9.1.0")},
                           {QStringLiteral("min_version"), QStringLiteral("9.0.0")}};
    if (choice == u"notes") {
        const QJsonArray notes{
            QJsonObject{{QStringLiteral("id"), QStringLiteral("sim-notes-1")},
                        {QStringLiteral("title"), QStringLiteral("Quieter evenings")},
                        {QStringLiteral("body"), QStringLiteral("Study schedules now block the sites you choose in the evening.")}},
            QJsonObject{{QStringLiteral("id"), QStringLiteral("sim-notes-2")},
                        {QStringLiteral("title"), QStringLiteral("Time won back")},
                        {QStringLiteral("body"), QStringLiteral("The Today page shows how much time you won back this week.")}},
        };
        return QJsonObject{{QStringLiteral("status"), QStringLiteral("available")},
                           {QStringLiteral("version"), QStringLiteral("9.1.0")},
                           {QStringLiteral("whats_new"), notes}};
    }
    QFile file(choice);
    // `error` is written only on failure and must not be null.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = choice + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    QJsonParseError parse;
    // Reads at most 1048576 bytes. A longer file is cut there, so it normally fails to parse and
    // gets the same message as broken JSON or a top-level array.
    const QJsonDocument doc = QJsonDocument::fromJson(file.read(1 << 20), &parse);
    if (!doc.isObject()) {
        *error = choice + QStringLiteral(": not a JSON object");
        return std::nullopt;
    }
    return doc.object();
}

} // namespace nv::sim::SimGate
