// One technical event for the maker's diagnostics (a failure, a timing, a
// life-cycle fact, a log line). Before it leaves the application it is checked
// and flattened into the items of one engine request: names keep to a narrow
// alphabet, free text is cut and only known attribute names pass, so an event
// carries technical facts and nothing about the person.
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

namespace nv {

struct NVAppDiagEvent {
    enum class Kind { error, perf, lifecycle, log };
    enum class Level { error, warn, info, debug };

    Kind kind = Kind::log;
    QString name;
    Level level = Level::info;
    std::optional<QString> component;
    std::optional<double> ms;
    std::optional<QString> msg;
    QJsonObject attrs;

    // The request items, or none when the event is invalid.
    std::optional<QMap<QString, QString>> params() const;

    // "/action" or "/action/op" when it is a clean route of at most 80 characters.
    static std::optional<QString> route(const QString& action, const QString& op);

    static const QSet<QString>& allowedAttrs();
    static const QString& routePattern();

    static QString kindName(Kind kind);
    static std::optional<Kind> kindFrom(const QString& raw);
    static QString levelName(Level level);
    static std::optional<Level> levelFrom(const QString& raw);

    bool operator==(const NVAppDiagEvent&) const = default;
};

} // namespace nv
