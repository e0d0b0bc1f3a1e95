// The study answers of the engine, the stand-in's stored document and the
// plans a person could hand in: read, judge or refuse, never crash.
#include "FuzzInput.h"
#include "core/engine/ControlReply.h"
#include "core/study/LiveStudyBackend.h"
#include "core/study/NVStudyAnswer.h"
#include "core/study/NVStudyRules.h"
#include "core/study/NVStudyStatusLine.h"

// Results are thrown away, so a run fails only by crashing or tripping a check inside the called
// code.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    const QJsonObject o = nv::fuzz::objectOf(bytes);
    // A fixed moment instead of the clock, so a saved input takes the same path on every run.
    const qint64 now = 1'767'268'800;
    const QTimeZone utc = QTimeZone::utc();
    if (auto a = nv::NVStudyAnswer::fromJson(o, utc, now)) {
        (void)nv::NVStudyStatusLine::make(a->status, a->tz, QStringLiteral("hi"));
        (void)nv::NVStudyStatusLine::exam(a->status, a->tz, QStringLiteral("en"));
    }
    (void)nv::NVStudyIssue::of(nv::ControlReply{200, o}, QStringLiteral("hi"));
    (void)nv::LiveStudyBackend::answer(nv::ControlReply{200, o});
    (void)nv::LiveStudyBackend::answer(nv::ControlReply{409, o});
    // The one object serves both as the request and as the last argument, and a missing "tz" is
    // passed on as an undefined value.
    for (const char* op : {"study.set", "study.status", "study.accept", "study.advance", "study.cancel"})
        (void)nv::NVStudy::run(QString::fromLatin1(op), o, now, o.value(QStringLiteral("tz")), o);
    // Each member's value goes in raw, so the readers also meet strings, numbers, arrays and null.
    for (auto it = o.begin(); it != o.end(); ++it) {
        (void)nv::NVStudy::readStudy(it.value());
        (void)nv::NVStudy::readDevice(it.value());
        (void)nv::NVStudy::readPlanInput(it.value(), now, utc);
        (void)nv::NVStudy::grants(it.value());
    }
    return 0;
}
