/*
 * Serves the study operations by handing each one, with the stored document, to the NVStudy rules
 * and keeping the state they return. The constructor loads the document and installs one handler
 * per operation; each handler parses the plan and calls answer(), which judges, stores and builds
 * the reply under the lock. setDocument() and statusNow() work on the same document without a
 * request. The change callback is copied under the lock and called after it is released.
 */
#include "tools/engine-sim/StudyEngine.h"

#include "core/study/NVStudyClock.h"
#include "core/study/NVStudyRules.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTimeZone>

namespace nv::sim {

namespace {

const QString kFile = QStringLiteral("study.json");

} // namespace

StudyEngine::StudyEngine(EngineSim& sim, const QString& dir)
    : m_sim(sim)
    , m_dir(dir)
    , m_now([] { return QDateTime::currentSecsSinceEpoch(); })
    , m_zone(QString::fromUtf8(QTimeZone::systemTimeZoneId()))
    , m_delay(NVStudy::kMinDelay)
{
    if (!m_dir.isEmpty()) {
        // At most 1 MiB is read. A file that is missing or doesn't parse leaves the document
        // empty, so the engine starts without a plan.
        QFile file(QDir(m_dir).filePath(kFile));
        if (file.open(QIODevice::ReadOnly))
            m_document = QJsonDocument::fromJson(file.read(1 << 20)).object();
    }
    // Left is the operation as the server receives it, right the name the rules know; "study-keep"
    // is their "study.cancel".
    const std::pair<const char*, const char*> ops[] = {
        {"study", "study.status"}, {"study-set", "study.set"}, {"study-keep", "study.cancel"}};
    for (const auto& [op, rule] : ops) {
        const QString ruleOp = QString::fromLatin1(rule);
        // The rule name is captured by value because the handler is called long after this loop
        // has ended.
        m_sim.setHandler(QStringLiteral("account"), QString::fromLatin1(op), [this, ruleOp](const Request& request) {
            QJsonObject args;
            // The argument is set only when the request carries a plan, so the rules can tell a
            // missing plan from an unreadable one, which arrives as null.
            if (request.items.contains(QStringLiteral("plan"))) {
                QJsonParseError error{};
                const QJsonDocument plan = QJsonDocument::fromJson(request.items.value(QStringLiteral("plan")).toUtf8(), &error);
                // A text that is no JSON reads as no plan, which the rules refuse.
                args.insert(QStringLiteral("plan"),
                            error.error == QJsonParseError::NoError ? plan.object() : QJsonValue(QJsonValue::Null));
            }
            const Answer a = answer(ruleOp, args);
            std::function<void()> changed;
            {
                // answer() has released the lock by now, so it can be taken again here. Calling
                // the copy outside it lets the callback use document() or statusNow() without a
                // deadlock.
                QMutexLocker locker(&m_lock);
                changed = m_changed;
            }
            if (changed && ruleOp != u"study.status")
                changed();
            return a;
        });
    }
}

StudyEngine::~StudyEngine()
{
    // The handlers use this object's members, so the server has to stop before they go away.
    m_sim.stop();
}

// The function must be callable, since it is called without a check, and it runs with the lock
// held, so it must not use this object.
void StudyEngine::setNow(std::function<qint64()> now)
{
    QMutexLocker locker(&m_lock);
    m_now = std::move(now);
}

void StudyEngine::setZone(const QString& id)
{
    QMutexLocker locker(&m_lock);
    m_zone = id;
}

// The value reaches the rules with the next "study.set", as given; until this is called the rules'
// own minimum applies.
void StudyEngine::setDelay(qint64 seconds)
{
    QMutexLocker locker(&m_lock);
    m_delay = seconds;
}

void StudyEngine::setRefusal(const std::optional<QString>& code)
{
    QMutexLocker locker(&m_lock);
    m_refusal = code;
}

std::optional<QJsonObject> StudyEngine::statusNow() const
{
    QMutexLocker locker(&m_lock);
    // A document with no readable study state gives no status, and neither does a state the rules
    // can't work out a status for.
    const auto state = NVStudy::readStudy(m_document.value(QStringLiteral("study")));
    if (!state)
        return std::nullopt;
    const auto status = NVStudy::status(state.value(), {}, m_now(), NVStudy::zone(m_zone));
    if (!status)
        return std::nullopt;
    return status.value();
}

void StudyEngine::setChanged(std::function<void()> changed)
{
    QMutexLocker locker(&m_lock);
    m_changed = std::move(changed);
}

QJsonObject StudyEngine::document() const
{
    QMutexLocker locker(&m_lock);
    return m_document;
}

// The document is taken as it is, without the rules judging it, and replaces the stored one whole,
// file included.
void StudyEngine::setDocument(const QJsonObject& document)
{
    std::function<void()> changed;
    {
        QMutexLocker locker(&m_lock);
        store(document);
        changed = m_changed;
    }
    if (changed)
        changed();
}

QJsonObject StudyEngine::texts(const QString& code)
{
    if (code == u"exam_locked")
        return {{QStringLiteral("en"), QStringLiteral("Your exam day is coming up, so this plan can't get looser until it's over.")},
                {QStringLiteral("hi"), QStringLiteral("आपकी परीक्षा का दिन आने वाला है, इसलिए उसके खत्म होने तक यह योजना ढीली नहीं हो सकती।")}};
    if (code == u"signed_out")
        return {{QStringLiteral("en"), QStringLiteral("Sign in to use schedules.")},
                {QStringLiteral("hi"), QStringLiteral("शेड्यूल इस्तेमाल करने के लिए साइन इन करें।")}};
    if (code == u"unknown_op")
        return {{QStringLiteral("en"), QStringLiteral("This engine doesn't know schedules yet.")},
                {QStringLiteral("hi"), QStringLiteral("यह इंजन अभी शेड्यूल नहीं जानता।")}};
    // Every other code ends here, "bad_state" among them, so a refusal is never left without
    // words.
    return {{QStringLiteral("en"), QStringLiteral("That plan can't be saved. Check its days and times.")},
            {QStringLiteral("hi"), QStringLiteral("यह योजना सहेजी नहीं जा सकती। इसके दिन और समय जाँचें।")}};
}

Answer StudyEngine::answer(const QString& op, const QJsonObject& given)
{
    QMutexLocker locker(&m_lock);
    // A set refusal wins before the rules run, so neither the document nor its file changes. The
    // English text doubles as the message, and both languages travel in the details.
    if (m_refusal)
        return Answer::refused(*m_refusal, texts(*m_refusal).value(QStringLiteral("en")).toString(),
                               {{QStringLiteral("text"), texts(*m_refusal)}});
    QJsonObject args = given;
    // The delay is this engine's setting and overwrites any that came with the arguments.
    if (op == u"study.set")
        args.insert(QStringLiteral("delay"), m_delay);
    // The clock is read once, so the decision and the status in the reply belong to the same
    // moment.
    const qint64 now = m_now();
    const NVStudy::Result r = NVStudy::run(op, m_document, now, m_zone, args);
    // A refusal returns before store(), so the old document stays in force.
    if (r.decision == u"refuse") {
        const QString code = r.error.value_or(QStringLiteral("bad_state"));
        QJsonObject details = r.output;
        details.insert(QStringLiteral("text"), texts(code));
        return Answer::refused(code, texts(code).value(QStringLiteral("en")).toString(), details);
    }
    // This also runs for "study.status": whatever state the rules return for a mere question is
    // kept and written too.
    store(r.state);
    const QTimeZone tz = NVStudy::zone(m_zone);
    const auto state = NVStudy::readStudy(r.state.value(QStringLiteral("study")));
    QJsonObject reply{{QStringLiteral("study"), state.value().json()}, {QStringLiteral("tz"), QString::fromUtf8(tz.id())},
                      {QStringLiteral("decision"), r.decision}};
    const auto status = NVStudy::status(state.value(), NVStudy::grants(r.state.value(QStringLiteral("grants"))), now, tz);
    if (status)
        reply.insert(QStringLiteral("status"), status.value());
    // These two fields appear only when the rules gave a usable value; a reader must take their
    // absence as nothing applied or pending.
    if (r.output.value(QStringLiteral("applied")).isString())
        reply.insert(QStringLiteral("applied"), r.output.value(QStringLiteral("applied")));
    if (NVStudy::int_(r.output.value(QStringLiteral("pending_at"))))
        reply.insert(QStringLiteral("pending_at"), r.output.value(QStringLiteral("pending_at")));
    return Answer::ok(reply);
}

void StudyEngine::store(const QJsonObject& document)
{
    m_document = document;
    if (m_dir.isEmpty())
        return;
    // QSaveFile replaces the old file only at commit(), so a failed write leaves the previous file
    // whole. Memory is updated first, so the running engine goes on with the new document either
    // way.
    QSaveFile file(QDir(m_dir).filePath(kFile));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(document).toJson(QJsonDocument::Compact));
        file.commit();
    }
}

} // namespace nv::sim
