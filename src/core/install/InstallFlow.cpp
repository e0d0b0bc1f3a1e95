#include "core/install/InstallFlow.h"

#include "core/base/Async.h"
#include "core/base/Prefs.h"
#include "core/engine/Engine.h"
#include "core/install/BuildConfig.h"
#include "core/install/InstallChoices.h"
#include "core/install/EngineCertificate.h"
#include "core/l10n/NVText.h"

#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>

namespace nv {

const QString InstallFlow::kCertPendingKey = QStringLiteral("nv.cert.pending");

namespace {
const QString kContentFilter = QStringLiteral("contentFilter");
const QString kStrictNetwork = QStringLiteral("strictNetwork");
const QString kDailyLimit = QStringLiteral("dailyLimit");

struct StepText {
    const char* key;
    const char* english;
};
constexpr StepText kStepNames[InstallFlow::kSteps] = {
    {"mac.install.step1", "Getting the filter engine"},
    {"mac.install.step2", "Setting up the filter"},
    {"mac.install.step3", "Preparing the filter for your browsers"},
    {"mac.install.step4", "Starting protection"},
    {"mac.install.step5", "Asking this computer to trust Norvale\u2019s filter"},
    {"mac.install.step6", "Checking everything works"},
};

// Phrases of the installer's lines and the detail each one shows; a null key
// shows the line itself.
struct DetailRule {
    const char* phrase;
    const char* key;
    const char* english;
};
constexpr DetailRule kDetailRules[] = {
    {"downloading https://", "mac.install.downloading", "Downloading the engine (about 55 MB)\u2026"},
    {"verified (SHA-256)", "mac.install.engineVerified", "Engine verified."},
    {"engine OK", "mac.install.engineReady", "Engine ready."},
    {"certificate trusted", "mac.install.certCreated", "Certificate created."},
    {"proxy engine is running", "mac.install.protectionRunning", "Protection is running."},
    {"Bootstrap failed", nullptr, nullptr},
    {"WARNING", nullptr, nullptr},
};

QString en(const char* key, const char* english)
{
    return trEn(QString::fromLatin1(key), QString::fromUtf8(english));
}

QString trimmedOfBlanks(const QString& line)
{
    qsizetype from = 0, to = line.size();
    while (from < to && (line[from] == u' ' || line[from] == u'\t'))
        ++from;
    while (to > from && (line[to - 1] == u' ' || line[to - 1] == u'\t'))
        --to;
    return line.mid(from, to - from);
}

// Installer marker n of 9 to the step shown; -1 leaves the step alone.
int stepOfMarker(int n)
{
    if (n == 1)
        return 0;
    if (n == 2 || n == 3)
        return 1;
    if (n == 4)
        return 2;
    if (n >= 5 && n <= 9)
        return 3;
    return -1;
}
} // namespace

InstallFlow::Backend InstallFlow::Backend::live()
{
    Backend b;
    b.install = [](const Engine::InstallOptions& o, const Engine::OutputHandler& out) { return Engine::install(o, out); };
    b.certificateTrusted = [] { return Engine::certificateTrusted(); };
    b.trustCertificate = [] { return Engine::trustCertificate(); };
    b.ping = [] { return Engine::control(QStringLiteral("ping"), {}, QStringLiteral("yt"), 8).ok; };
    b.sleep = [](int ms) { QThread::msleep(ulong(ms)); };
    b.apiBase = [] { return BuildConfig::serverBaseURL(); };
    b.serverKeys = [] { return BuildConfig::serverKeysJWKS(); };
    b.testerAgreement = [] { return QString(); };
    return b;
}

InstallFlow::InstallFlow(Backend backend, Prefs* prefs, QObject* parent)
    : QObject(parent), m_backend(std::move(backend)), m_prefs(prefs)
{
}

InstallFlow::~InstallFlow() = default;

InstallFlow& InstallFlow::shared()
{
    static InstallFlow* flow = new InstallFlow();
    return *flow;
}

Prefs& InstallFlow::prefs() const
{
    return m_prefs ? *m_prefs : Prefs::shared();
}

QString InstallFlow::stepName(int index)
{
    if (index < 0 || index >= kSteps)
        return QString();
    return en(kStepNames[index].key, kStepNames[index].english);
}

Engine::InstallOptions InstallFlow::options(const Run& run) const
{
    Engine::InstallOptions o;
    o.adultFilter = run.contentFilter;
    o.strictNetwork = run.strictNetwork;
    o.dailyLimit = run.dailyLimit;
    o.ytLimit = run.ytLimit;
    o.igLimit = run.igLimit;
    o.apiBase = m_backend.apiBase ? m_backend.apiBase() : QString();
    o.serverKeys = m_backend.serverKeys ? m_backend.serverKeys() : QString();
    o.testerAgreement = m_backend.testerAgreement ? m_backend.testerAgreement() : QString();
    // Consent belongs to a first install only.
    o.installConsent = run.mode == Mode::install && run.installConsent;
    return o;
}

void InstallFlow::run(Mode mode, bool contentFilter, bool strictNetwork, qint64 dailyLimit,
                      std::optional<std::pair<qint64, qint64>> appLimits, bool installConsent)
{
    Run r{mode, contentFilter, strictNetwork, dailyLimit, installConsent, std::nullopt, std::nullopt};
    if (appLimits) {
        r.ytLimit = appLimits->first;
        r.igLimit = appLimits->second;
    }
    start(r);
}

void InstallFlow::retry()
{
    if (m_lastRun) {
        Run r = *m_lastRun;
        // Per-site limits go again only as a pair.
        if (!r.ytLimit || !r.igLimit) {
            r.ytLimit.reset();
            r.igLimit.reset();
        }
        start(r);
        return;
    }
    Run r;
    r.mode = m_mode;
    // The remembered choices, read as the settings read them.
    r.contentFilter = InstallChoices::contentFilter(prefs());
    r.strictNetwork = InstallChoices::strictNetwork(prefs());
    r.dailyLimit = InstallChoices::dailyLimit(prefs());
    start(r);
}

void InstallFlow::start(const Run& run)
{
    if (running())
        return;
    m_lastRun = run;
    m_mode = run.mode;
    m_step = 0;
    m_log.clear();
    m_detail = en("mac.install.askPassword", "Your password will be asked for.");
    m_phase = Phase{Phase::Kind::running, {}};
    prefs().setBool(kContentFilter, run.contentFilter);
    prefs().setBool(kStrictNetwork, run.strictNetwork);
    prefs().setInt(kDailyLimit, run.dailyLimit);
    Q_EMIT changed();

    const Engine::InstallOptions opts = options(run);
    const auto install = m_backend.install;
    const QPointer<InstallFlow> self(this);
    backgroundPool().start([self, opts, install] {
        // Each piece and the end reach the GUI thread in the order they were posted.
        const EngineResult result = install(opts, [self](const QString& chunk) {
            onMain([self, chunk] {
                if (self)
                    self->consume(chunk);
            });
        });
        onMain([self, result] {
            if (self)
                self->afterInstall(result);
        });
    });
}

void InstallFlow::consume(const QString& chunk)
{
    static const QRegularExpression marker(QStringLiteral("==> \\[(\\d)/9\\]"));
    m_log += chunk;
    const QStringList lines = chunk.split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = marker.match(line);
        if (m.hasMatch()) {
            const int step = stepOfMarker(m.captured(1).toInt());
            if (step >= 0)
                m_step = step;
            m_detail.clear();
        }
        for (const DetailRule& rule : kDetailRules) {
            if (!line.contains(QString::fromLatin1(rule.phrase)))
                continue;
            m_detail = rule.key ? en(rule.key, rule.english) : trimmedOfBlanks(line);
            break;
        }
    }
    Q_EMIT changed();
}

void InstallFlow::afterInstall(const EngineResult& result)
{
    if (m_backend.refreshState)
        m_backend.refreshState();
    if (!result.ok) {
        setPhase(Phase::Kind::failed, friendly(result.output));
        return;
    }
    if (m_backend.installed)
        m_backend.installed();
    m_step = 4;
    m_detail = en("mac.install.askPasswordAgain", "Your password will be asked for once more, to trust the certificate.");
    Q_EMIT changed();
    finish();
}

void InstallFlow::retryCertificate()
{
    if (running())
        return;
    m_phase = Phase{Phase::Kind::running, {}};
    m_step = 4;
    m_detail = en("mac.install.askPasswordCert", "Your password will be asked for to trust the certificate.");
    Q_EMIT changed();
    finish();
}

void InstallFlow::dismiss()
{
    if (!running() && m_phase.kind != Phase::Kind::idle)
        setPhase(Phase::Kind::idle);
}

void InstallFlow::finish()
{
    const Backend b = m_backend;
    const QPointer<InstallFlow> self(this);
    backgroundPool().start([self, b] {
        bool trusted = true;
        QString message;
        if (!b.certificateTrusted()) {
            const EngineResult r = b.trustCertificate();
            trusted = r.ok;
            message = r.output;
        }
        onMain([self] {
            if (!self)
                return;
            self->m_step = 5;
            self->m_detail = en("mac.install.checkingEngine", "Checking the engine\u2026");
            Q_EMIT self->changed();
        });
        // The engine may take a while to come up after its installer; it is
        // asked whether or not the certificate was trusted.
        bool answered = false;
        for (int i = 0; i < kPings && !answered; ++i) {
            answered = b.ping();
            if (!answered)
                b.sleep(kPingPauseMs);
        }
        onMain([self, trusted, message, answered] {
            if (self)
                self->certificateDone(trusted, message, answered);
        });
    });
}

void InstallFlow::certificateDone(bool trusted, const QString& message, bool answered)
{
    if (m_backend.refreshState)
        m_backend.refreshState();
    if (!trusted) {
        m_step = 4;
        setPhase(Phase::Kind::needsCert,
                 message.isEmpty() ? en("mac.install.certNotTrusted", "The certificate was not trusted.") : message);
        return;
    }
    prefs().remove(kCertPendingKey);
    if (!answered) {
        setPhase(Phase::Kind::failed,
                 en("mac.install.notAnswering", "The engine is installed but not answering yet. The watchdog restarts "
                                                "it every 30 s \u2014 wait a minute, then press Check again."));
        return;
    }
    m_detail.clear();
    m_step = kSteps;
    setPhase(Phase::Kind::done);
    if (m_backend.done)
        m_backend.done();
}

void InstallFlow::setPhase(Phase::Kind kind, const QString& text)
{
    m_phase = Phase{kind, text};
    Q_EMIT changed();
}

QString InstallFlow::friendly(const QString& output)
{
    // The runner's own note for a dismissed dialog, or the system's words for it.
    if (output.contains(QStringLiteral("User canceled")) || output.contains(Engine::kCancelledNote.trimmed()))
        return en("mac.install.cancelled", "You cancelled the password dialog \u2014 nothing was changed.");
    if (output.contains(QStringLiteral("so Norvale Test will not install")))
        return en("mac.install.testWontInstall", "Norvale is installed on this computer, so Norvale Test will not install. "
                                                 "Nothing was changed: your Norvale keeps working.");
    QStringList lines;
    for (const QString& piece : output.split(u'\n', Qt::SkipEmptyParts))
        lines << trimmedOfBlanks(piece);
    const QString cross = QStringLiteral("\u274C");
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (it->startsWith(QStringLiteral("ERROR")) || it->contains(QStringLiteral("WARNING")) || it->startsWith(cross)) {
            QString message = *it;
            return message.remove(cross + u' ');
        }
    }
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (!it->isEmpty())
            return trEn(QStringLiteral("mac.install.stoppedAfter"),
                        QStringLiteral("The installer stopped right after: \u201C%1$@\u201D. The details below have the full log."),
                        it->left(120));
    }
    return en("mac.install.stoppedEarly", "The installer stopped early. The details below have the log.");
}

} // namespace nv
