/*
 * Keeps the person's sharing answer in step with the engine and produces support reports. An
 * answer is stored and shown first, then sent to the engine, whose reply refreshes the status and
 * opens or closes the application's sender. A report goes through the engine when it is able,
 * otherwise a text built here lands on the clipboard. Requests run on a background thread and
 * their results change the desk's fields, after which changed() is emitted. The Backend functions
 * stand between the desk and the outside world, so each can be replaced.
 */
#include "core/accountdesks/DiagnosticsDesk.h"

#include "core/account/AccountError.h"
#include "core/accountdesks/DeskKit.h"
#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/base/JSONRead.h"
#include "core/base/Prefs.h"
#include "core/diagnostics/AppDiagnostics.h"
#include "core/engine/EFValue.h"
#include "core/install/BuildConfig.h"
#include "core/install/EngineInstall.h"
#include "platform/Announcer.h"
#include "platform/Clipboard.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSysInfo>

// The constructor reads this key and the next one back, so renaming either makes a stored answer
// look absent: sharing off and no answer time.
const QString nv::DiagnosticsDesk::kShareMoreKey = QStringLiteral("nv.diagnostics.shareMore");
const QString nv::DiagnosticsDesk::kAnsweredAtKey = QStringLiteral("nv.diagnostics.answeredAt");
const QString nv::DiagnosticsDesk::kNoticeVersionKey = QStringLiteral("nv.diagnostics.noticeVersion");
// set() stores this beside each answer, which ties the answer to the notice version in force when
// it was given.
const QString nv::DiagnosticsDesk::kNoticeVersion = QStringLiteral("diagnostics-2026-10-02");

namespace nv {

namespace {

const QString kDot = QStringLiteral(" \u00B7 ");

QString word(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Whole minutes of a limit in seconds, cut toward zero.
QString minutes(double seconds)
{
    // A quotient that whole() cannot turn into a number prints as 0; 5430 seconds gives 90.5 and
    // prints as 90.
    return QString::number(EFValue::whole(seconds / 60).value_or(0));
}

QString healthLine(const Health& h, const QDateTime& now)
{
    // The age is in whole seconds, cut by integer division: 95500 ms prints as 95. msecsTo()
    // compares instants, so the two times may be in different time zones.
    return QStringLiteral("self-check ") + QString::number(h.checked.msecsTo(now) / 1000) + QStringLiteral(" s ago: proxy ")
           + word(h.proxyUp) + kDot + QStringLiteral("loaded ") + word(h.proxyLoaded) + kDot + QStringLiteral("system proxy ")
           + word(h.proxySettings) + kDot + QStringLiteral("firewall ") + word(h.pfEnabled) + u'/' + word(h.pfRules) + kDot
           + QStringLiteral("certificate ") + word(h.certTrusted) + kDot + QStringLiteral("TikTok hosts ") + word(h.hostsTiktok)
           + kDot + QStringLiteral("adult filter ") + word(h.familyDNS) + QStringLiteral(" (DNS ") + word(h.dnsOK) + u')' + kDot
           + QStringLiteral("strict ") + word(h.strict) + kDot + QStringLiteral("VPN route ") + word(h.vpnActive) + kDot
           + QStringLiteral("block list ") + QString::number(h.customCount) + QStringLiteral(" sites") + kDot
           + QStringLiteral("mitmproxy ") + h.mitm;
}

// "checks" when it is a list of objects, else nothing.
QList<QJsonObject> checksOf(const QJsonObject& reply)
{
    const QJsonValue value = reply.value(QStringLiteral("checks"));
    if (!value.isArray())
        return {};
    QList<QJsonObject> checks;
    for (const QJsonValue& item : value.toArray()) {
        // One entry that is not an object voids the whole list, so a count is never made from part
        // of a reply: two objects and a number give no checks at all.
        if (!item.isObject())
            return {};
        checks << item.toObject();
    }
    return checks;
}

} // namespace

DiagnosticsDesk::DiagnosticsDesk(QObject* parent)
    : DiagnosticsDesk(Backend{}, parent)
{
}

DiagnosticsDesk::DiagnosticsDesk(Backend backend, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
    // Each empty function gets its live default here, so the other methods call them without
    // testing, and a caller may replace just one. The prefs and toasts pointers may stay null;
    // they are resolved at each use.
    if (!m_backend.control) {
        m_backend.control = [](const Engine::Items& items, int timeout) {
            return Engine::control(QStringLiteral("diagnostics"), items, QStringLiteral("yt"), timeout);
        };
    }
    if (!m_backend.allowSender)
        m_backend.allowSender = [](bool allowed) { AppDiagnostics::shared().setAllowed(allowed); };
    if (!m_backend.announce) {
        m_backend.announce = [](const QString& text) {
            // Without an application object there is nothing to announce on, so the text is
            // dropped.
            if (QCoreApplication::instance())
                platform::Announcer::shared().announce(QCoreApplication::instance(), text,
                                                       platform::Announcer::kMediumPriority);
        };
    }
    if (!m_backend.copy)
        m_backend.copy = [](const QString& text) { platform::Clipboard::shared().setPlainText(text); };
    if (!m_backend.silenced)
        m_backend.silenced = DeskKit::silenced;
    if (!m_backend.now)
        m_backend.now = Clock::now;

    // The stored answer stands until load() brings the engine's. With nothing stored, sharing is
    // off. This must follow the move of the backend, because prefs() looks there first.
    m_shareMore = prefs().boolValue(kShareMoreKey).value_or(false);
    m_answeredAt = prefs().date(kAnsweredAtKey);
}

DiagnosticsDesk& DiagnosticsDesk::shared()
{
    // Created on first use and never deleted, so it is not torn down among the other statics at
    // exit.
    static DiagnosticsDesk* desk = new DiagnosticsDesk;
    return *desk;
}

Prefs& DiagnosticsDesk::prefs() const
{
    return m_backend.prefs ? *m_backend.prefs : Prefs::shared();
}

// All three conditions must hold. An unreadable version file gives version 0 and so fails: 31 is
// refused, 32 accepted.
bool DiagnosticsDesk::engineHandles(const GuardSnapshot& state)
{
    return state.installed && state.engineRunning && state.engineVersion >= kFirstVersion;
}

// Status and sender permission change together here, so the sender follows the latest engine
// reply. It emits nothing; callers emit changed() once their own fields are set.
void DiagnosticsDesk::take(const DiagnosticsStatus& status)
{
    m_status = status;
    m_backend.allowSender(status.allowsSender());
}

// Refreshes the mirror from the engine. A failed request leaves everything as it was, without a
// message, and the stored preference is not rewritten even when the engine's answer differs.
void DiagnosticsDesk::load(const GuardSnapshot& state)
{
    if (!engineHandles(state))
        return;
    // The worker gets its own copy of the function, so it does not reach into the desk's fields
    // from another thread.
    auto control = m_backend.control;
    inBackground(
        this, [control] { return control({{QStringLiteral("op"), QStringLiteral("status")}}, 10); },
        [this](const EngineResult& result) {
            if (!result.ok || !result.reply)
                return;
            const DiagnosticsStatus status = DiagnosticsStatus::fromJson(result.reply->json);
            m_shareMore = status.optIn; // the engine's answer wins over the stored one
            take(status);
            Q_EMIT changed();
        });
}

// Records the answer locally before asking the engine, so the switch moves at once and the answer
// survives an engine that is missing, too old or failing.
void DiagnosticsDesk::set(bool shareMore, const GuardSnapshot& state)
{
    // When silenced, nothing happens at all: no field, preference or request changes.
    if (m_backend.silenced())
        return;
    // Must be read before the next line overwrites it; the failure branch puts it back.
    const bool previous = m_shareMore;
    m_shareMore = shareMore;
    m_answeredAt = m_backend.now();
    prefs().setBool(kShareMoreKey, shareMore);
    prefs().setDate(kAnsweredAtKey, *m_answeredAt);
    prefs().setText(kNoticeVersionKey, kNoticeVersion);
    Q_EMIT changed();
    if (!engineHandles(state))
        return; // the answer stays on this device

    // The function and the items are copied into the worker, as in load().
    auto control = m_backend.control;
    const Engine::Items items{{QStringLiteral("op"), QStringLiteral("set")},
                              {QStringLiteral("optin"), shareMore ? QStringLiteral("1") : QStringLiteral("0")}};
    inBackground(
        this, [control, items] { return control(items, 10); },
        [this, shareMore, previous](const EngineResult& result) {
            if (result.ok && result.reply) {
                // The status is taken before changed() is emitted, so listeners already see the
                // new one. The switch keeps the value just asked for; unlike load(), this does not
                // copy optIn from the reply.
                take(DiagnosticsStatus::fromJson(result.reply->json));
                Q_EMIT changed();
                m_backend.announce(shareMore ? QStringLiteral("Sharing technical diagnostics is on.")
                                             : QStringLiteral("Sharing technical diagnostics is off."));
                return;
            }
            // The engine did not take it: the switch shows what the engine
            // holds, while the person's answer stays stored.
            m_shareMore = previous;
            Q_EMIT changed();
            // With a reply, its failure message explains the refusal; without one, only the raw
            // output of the call is left to show.
            toast(false, QStringLiteral("Nothing changed."), result.reply ? result.reply->failure(false).message : result.output);
        });
}

// Takes one of two routes. If the engine cannot send, the full text is copied and kept as the last
// report; otherwise the engine is asked to send, and the last report becomes the one-line summary
// of the checks it returns.
void DiagnosticsDesk::sendReport(const GuardSnapshot& state)
{
    if (!engineHandles(state)) {
        const QString text = report(state, m_shareMore, m_backend.now());
        m_backend.copy(text);
        m_lastReport = text;
        Q_EMIT changed();
        toast(true, QStringLiteral("The report is on your clipboard."),
              QStringLiteral("This computer's engine sends reports itself from v") + QString::number(kFirstVersion)
                  + QStringLiteral(". Paste it into an email to ") + QStringLiteral(NV_SUPPORT_EMAIL) + u'.');
        return;
    }
    // One request at a time: a second call while one is running is ignored. The clipboard route
    // above returns earlier and is not held back by this.
    if (m_sending)
        return;
    m_sending = true;
    Q_EMIT changed();
    auto control = m_backend.control;
    inBackground(
        this, [control] { return control({{QStringLiteral("op"), QStringLiteral("report")}}, 60); },
        [this, state](const EngineResult& result) {
            // Cleared before any outcome is examined, so failure also allows another attempt.
            m_sending = false;
            // A missing reply is treated as an empty object, which yields no checks and an empty
            // summary.
            const QList<QJsonObject> checks = checksOf(result.reply ? result.reply->json : QJsonObject());
            const QString line = summary(checks);
            m_lastReport = line;
            // Checks, time and origin change as a set. A reply without checks leaves the earlier
            // run in place, although the last report has already become empty.
            if (!checks.isEmpty()) {
                m_lastChecks = checks;
                m_lastReportAt = m_backend.now();
                m_lastChecksReported = true;
            }
            Q_EMIT changed();

            // With three checks and one failure the toast reads "3 self-checks, 1 with a problem.
            // Technical facts only."
            if (result.ok) {
                toast(true, QStringLiteral("Report sent to support."),
                      line.isEmpty() ? QStringLiteral("Technical facts only.") : line + QStringLiteral(" Technical facts only."));
            } else if (!result.reply) {
                toast(false, QStringLiteral("Not sent."), result.output);
            } else {
                // Whether the engine will ever send it is read from the normalised
                // code: an engine that does not know the op never will.
                const AccountError failure = result.reply->failure(false);
                if (failure.code == u"unknown_operation" || failure.code == u"engine_outdated")
                    toast(false, QStringLiteral("Not sent."), failure.message);
                else
                    toast(false, QStringLiteral("Not sent yet."),
                          result.reply->serverMessage().value_or(QStringLiteral("It stays on this computer and goes later.")));
            }
            // Runs after success and failure alike to fetch the engine's state after the attempt.
            // It uses the snapshot captured when the report was asked for, not a newer one.
            load(state);
        });
}

void DiagnosticsDesk::noteChecks(const QList<QJsonObject>& checks, const QDateTime& at)
{
    // An empty run is ignored, so it cannot wipe out the last real one.
    if (checks.isEmpty())
        return;
    m_lastChecks = checks;
    m_lastReportAt = at;
    m_lastChecksReported = false;
    Q_EMIT changed();
}

QString DiagnosticsDesk::summary(const QList<QJsonObject>& checks)
{
    if (checks.isEmpty())
        return {};
    qsizetype failed = 0;
    for (const QJsonObject& check : checks) {
        // Only the exact text "fail" counts as a problem; a missing or different result adds to
        // the total alone. Five checks without a failure give "5 self-checks, none with a
        // problem."
        if (JSONRead::string(check.value(QStringLiteral("result"))) == QStringLiteral("fail"))
            ++failed;
    }
    return QString::number(checks.size()) + QStringLiteral(" self-checks, ")
           + (failed == 0 ? QStringLiteral("none") : QString::number(failed)) + QStringLiteral(" with a problem.");
}

QString DiagnosticsDesk::report(const GuardSnapshot& state)
{
    // Asking for the shared desk creates it if this is its first use.
    return report(state, shared().shareMore(), Clock::now());
}

QString DiagnosticsDesk::report(const GuardSnapshot& state, bool shareMore, const QDateTime& now)
{
    // One UTC instant serves both the heading and the age of the self-check, so the two agree.
    const QDateTime utc = now.toUTC();
    QStringList lines;
    lines << QStringLiteral("Norvale diagnostic report") + kDot + utc.toString(Qt::ISODate);
    lines << QStringLiteral("app ") + BuildConfig::appVersion() + QStringLiteral(" (") + BuildConfig::buildNumber()
                 + QStringLiteral(")") + kDot + QStringLiteral("engine v") + QString::number(state.engineVersion) + kDot
                 + QStringLiteral("bundled v") + QString::number(Engine::bundledEngineVersion());
    lines << QSysInfo::prettyProductName();
    lines << QStringLiteral("engine answering: ") + word(state.engineRunning) + kDot + QStringLiteral("signed in: ")
                 + word(state.account.linked) + kDot + QStringLiteral("shared budget: ") + word(state.sharedBudget);
    // Without health data the line is still written, so the report keeps its number of lines.
    lines << (state.health ? healthLine(*state.health, utc) : QStringLiteral("self-check: no health.json"));
    lines << QStringLiteral("daily limits YouTube ") + minutes(state.limits.yt.daily) + QStringLiteral(" min") + kDot
                 + QStringLiteral("Instagram ") + minutes(state.limits.ig.daily) + QStringLiteral(" min") + kDot
                 + QStringLiteral("verticals ") + minutes(state.limits.verticals) + QStringLiteral(" min");
    lines << QStringLiteral("diagnostics opt-in: ") + word(shareMore) + kDot + QStringLiteral("demo: false");
    // join() puts breaks only between lines, so the last one gets its own.
    return lines.join(u'\n') + u'\n';
}

void DiagnosticsDesk::toast(bool ok, const QString& lead, const QString& text)
{
    DeskKit::toast(m_backend.toasts, ok, lead, text);
}

} // namespace nv
