/*
 * Keeps the account's about-me facts in step with the engine. Reads and changes run in the
 * background, and their replies meet in take(), which stores the facts, signals, and then passes
 * them to the setup and other-apps desks. Changes wait in a queue that startChange() works
 * through, each reply starting the next.
 */
#include "core/setupdesks/AboutMeDesk.h"

#include "core/account/EngineAccount.h"
#include "core/base/Async.h"
#include "core/l10n/NVText.h"
#include "core/setupdesks/EngineRules.h"
#include "core/setupdesks/OtherAppsDesk.h"
#include "core/setupdesks/SetupDesk.h"

namespace nv {

namespace {
constexpr int kReadTimeout = 12;
constexpr int kChangeTimeout = 20;
const QString kOp = QStringLiteral("about-me");
} // namespace

AboutMeDesk::Backend AboutMeDesk::liveBackend()
{
    // Reading and changing are the same operation: without items it reads, with items it changes.
    return {[] { return Engine::accountAction(kOp, {}, kReadTimeout); },
            [](const Engine::Items& items) { return Engine::accountAction(kOp, items, kChangeTimeout); },
            Engine::gateVersion, [] { return QDateTime::currentDateTime(); }};
}

AboutMeDesk::AboutMeDesk(Backend backend, QObject* parent) : QObject(parent), m_backend(std::move(backend)) {}

AboutMeDesk& AboutMeDesk::shared()
{
    static AboutMeDesk* desk = new AboutMeDesk(liveBackend());
    return *desk;
}

void AboutMeDesk::refresh(bool signedIn, bool force, Took done)
{
    // This holds done by reference, so it serves just the immediate returns; the background
    // callback below keeps its own copy.
    const auto give = [&done](const std::optional<NVAccountAboutMe>& account) {
        if (done)
            done(account);
    };
    if (!signedIn) {
        m_check = NVAboutMeCheck::signedOut;
        m_account.reset();
        Q_EMIT changed();
        give(std::nullopt);
        return;
    }
    if (m_backend.engineVersion() < kFirstVersion) {
        give(std::nullopt);
        return;
    }
    const QDateTime now = m_backend.now();
    // Asked again after 5 seconds, the caller gets the stored facts; after 21 seconds a new read
    // starts. Force skips this wait but not a read already running.
    const bool recent = m_lastAsk && m_lastAsk->msecsTo(now) <= qint64(kThrottleSeconds * 1000);
    if (m_asking || (!force && recent)) {
        give(m_account);
        return;
    }
    m_asking = true;
    m_lastAsk = now;
    m_check = NVAboutMeCheck::checking;
    Q_EMIT changed();
    auto read = m_backend.read;
    inBackground(this, [read] { return read(); }, [this, done](const ControlReply& reply) {
        m_asking = false;
        take(reply.json);
        if (done)
            done(m_account);
    });
}

void AboutMeDesk::take(const QJsonObject& reply)
{
    const std::optional<NVAccountAboutMe> facts = NVAccountAboutMe::json(reply, m_backend.now());
    // A reply without facts changes the check state and leaves the stored account as it was.
    if (!facts) {
        const bool signedOut = reply.value(QStringLiteral("reason")).toString() == u"signed_out";
        m_check = signedOut ? NVAboutMeCheck::signedOut : NVAboutMeCheck::notChecked;
        Q_EMIT changed();
        return;
    }
    m_account = facts;
    m_check = NVAboutMeCheck::known;
    Q_EMIT changed();
    (m_backend.setup ? *m_backend.setup : SetupDesk::shared()).adopt(*facts);
    if (facts->otherApps)
        (m_backend.other ? *m_backend.other : OtherAppsDesk::shared()).adopt(*facts->otherApps);
}

void AboutMeDesk::change(const Engine::Items& items, Replied done)
{
    m_waiting.append({items, std::move(done)});
    if (!m_changing)
        startChange();
}

void AboutMeDesk::startChange()
{
    if (m_waiting.isEmpty()) {
        m_changing = false;
        Q_EMIT changed();
        return;
    }
    const Change next = m_waiting.takeFirst();
    // The signal marks the start of a run of changes, not each one; startChange() signals the end
    // once the queue is empty.
    const bool was = m_changing;
    m_changing = true;
    if (!was)
        Q_EMIT changed();
    auto send = m_backend.change;
    inBackground(this, [send, items = next.items] { return send(items); }, [this, done = next.done](const ControlReply& reply) {
        // A refused change skips take(), so it alters neither the facts nor the check state.
        if (reply.ok())
            take(reply.json);
        if (done)
            done(reply);
        // This comes after done, while m_changing is still true, so a change requested inside done
        // joins the queue and is picked up here.
        startChange();
    });
}

QString AboutMeDesk::problem(const ControlReply& reply, const QString& language)
{
    const std::optional<QString> code = reply.errorCode();
    // Stays in use for a missing code or one not listed below.
    QString key = QStringLiteral("dk.about.notSaved");
    if (code == u"adults_only")
        key = QStringLiteral("dk.about.under18");
    else if (code == u"no_answers")
        key = QStringLiteral("dk.about.noAnswers");
    else if (code == u"signed_out" || code == u"not_available")
        key = QStringLiteral("dk.about.signIn");
    else if (code == u"bad_phone")
        key = QStringLiteral("mc.about.phoneBad");
    return nv::tr(key, inLanguage(language));
}

} // namespace nv
