// One study answer as the desk takes it (the state, its status, the zone its
// days and times are read in, how a set was decided), and the reason for a
// missing one. Both readers take the engine's reply as untrusted input.
#pragma once

#include "core/base/Result.h"
#include "core/engine/ControlReply.h"
#include "core/study/NVStudyState.h"

#include <QTimeZone>

namespace nv {

struct NVStudyIssue {
    enum class Kind { engine, signedOut, refused, offline };
    Kind kind = Kind::offline;
    std::optional<QString> text; // a user text from the engine, or a local one

    // A failed reply by its error code; texts come in the given language, else English.
    static NVStudyIssue of(const ControlReply& reply, const QString& language);
    bool operator==(const NVStudyIssue&) const = default;
};

struct NVStudyAnswer {
    NVStudy::State state;
    QJsonObject status;
    QTimeZone tz;
    std::optional<QString> decision;
    std::optional<QString> applied;
    std::optional<qint64> pendingAt;

    // None when "study" is missing or does not read. Without "tz" the device's
    // zone is used; without "status" it is computed here at `now`.
    static std::optional<NVStudyAnswer> fromJson(const QJsonObject& json, const QTimeZone& deviceZone, qint64 now);
    bool operator==(const NVStudyAnswer&) const = default;
};

using StudyResult = Result<NVStudyAnswer, NVStudyIssue>;

} // namespace nv
