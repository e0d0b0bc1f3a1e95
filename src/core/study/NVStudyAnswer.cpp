/*
 * Reads a control reply in two ways: of() sorts a failed one into an issue kind by its error code,
 * and fromJson() builds an answer from a good one. Only an unreadable study makes fromJson() give
 * none; the other members get a fallback or stay empty.
 */
#include "core/study/NVStudyAnswer.h"

#include "core/study/NVStudyClock.h"
#include "core/study/NVStudyStatus.h"

namespace nv {

NVStudyIssue NVStudyIssue::of(const ControlReply& reply, const QString& language)
{
    static const QStringList engineCodes{QStringLiteral("unknown_op"), QStringLiteral("unknown_operation"),
                                         QStringLiteral("engine_outdated"), QStringLiteral("engine_unreachable")};
    static const QStringList signedOutCodes{QStringLiteral("signed_out"), QStringLiteral("not_signed_in"),
                                            QStringLiteral("no_session"), QStringLiteral("auth_required")};
    // A reply without a code gives an empty string, which matches no list and ends as offline.
    const QString code = reply.errorCode().value_or(QString());
    if (engineCodes.contains(code))
        return {Kind::engine, std::nullopt};
    if (signedOutCodes.contains(code))
        return {Kind::signedOut, std::nullopt};
    std::optional<QString> text;
    if (const auto texts = reply.value(QStringLiteral("text")); texts && texts->isObject()) {
        const QJsonObject byLanguage = texts->toObject();
        // Any language but "hi" asks for English. A missing or non-string "hi" text falls back to
        // it too, and without either the issue has no text.
        QJsonValue chosen = byLanguage.value(language == u"hi" ? QStringLiteral("hi") : QStringLiteral("en"));
        if (!chosen.isString())
            chosen = byLanguage.value(QStringLiteral("en"));
        if (chosen.isString())
            text = chosen.toString();
    }
    // Codes not named here or above count as offline but still carry the engine's text, which the
    // two early returns leave out.
    const bool refused = code == u"exam_locked" || code == u"bad_plan";
    return {refused ? Kind::refused : Kind::offline, text};
}

std::optional<NVStudyAnswer> NVStudyAnswer::fromJson(const QJsonObject& json, const QTimeZone& deviceZone, qint64 now)
{
    const QJsonValue study = json.value(QStringLiteral("study"));
    if (!study.isObject())
        return std::nullopt;
    const QJsonObject s = study.toObject();
    // Fills in absent keys only. A key present with a wrong type goes on unchanged, so readStudy()
    // judges it and no default hides it.
    auto member = [&s](const QString& key, const QJsonValue& fallback) {
        return s.contains(key) ? s.value(key) : fallback;
    };
    auto state = NVStudy::readStudy(QJsonObject{{QStringLiteral("plan"), member(QStringLiteral("plan"), QJsonValue::Null)},
                                                {QStringLiteral("pending"), member(QStringLiteral("pending"), QJsonValue::Null)},
                                                {QStringLiteral("rev"), member(QStringLiteral("rev"), 0)}});
    if (!state)
        return std::nullopt;
    NVStudyAnswer a;
    a.state = state.value();
    const QJsonValue tz = json.value(QStringLiteral("tz"));
    // A string that names no known zone gives UTC; only a missing or non-string value brings in
    // the device's zone.
    a.tz = NVStudy::zone(tz.isString() ? tz : QJsonValue(QString::fromUtf8(deviceZone.id())));
    const QJsonValue status = json.value(QStringLiteral("status"));
    if (status.isObject()) {
        a.status = status.toObject();
    } else {
        // Uses the state and zone read above, so it must come after both.
        auto computed = NVStudy::status(a.state, {}, now, a.tz);
        a.status = computed ? computed.value() : QJsonObject();
    }
    if (const QJsonValue d = json.value(QStringLiteral("decision")); d.isString())
        a.decision = d.toString();
    if (const QJsonValue ap = json.value(QStringLiteral("applied")); ap.isString())
        a.applied = ap.toString();
    a.pendingAt = NVStudy::int_(json.value(QStringLiteral("pending_at")));
    return a;
}

} // namespace nv
