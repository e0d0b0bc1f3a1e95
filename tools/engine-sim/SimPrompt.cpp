// The stand-in's side of the server's prompts and the pass knobs: the top-up
// sheet with its buttons under the keys the application reports back and
// the two offers they name, the keep banner that "banner_hidden" turns off,
// prompt events a test can have refused, the pass lock, and passes that run
// on a clock of seconds. An open pass leaves state.json once its time is up.
#include "tools/engine-sim/SimWorld.h"

namespace nv::sim {

void SimWorld::setPromptSheet(bool show)
{
    QMutexLocker locker(&m_lock);
    m_promptSheet = show;
}

// The item and amount stay stored when a "banner_hidden" event turns the banner off, so
// promptHeld() goes on reporting them beside a false "show".
void SimWorld::setPromptBanner(bool show, const QString& item, qint64 amountMinor)
{
    QMutexLocker locker(&m_lock);
    m_promptBanner = show;
    m_bannerItem = item;
    m_bannerMinor = amountMinor;
}

bool SimWorld::promptBanner() const
{
    QMutexLocker locker(&m_lock);
    return m_promptBanner;
}

void SimWorld::refusePromptEvents(bool refuse)
{
    QMutexLocker locker(&m_lock);
    m_refusePromptEvents = refuse;
}

// An empty value drops the override, and scrollHeld() then reports whatever lock m_scroll itself
// carries. The files are rewritten at once because the lock shows in state.
void SimWorld::setPassLock(std::optional<double> until)
{
    QMutexLocker locker(&m_lock);
    m_passLockUntil = until;
    writeFiles();
}

void SimWorld::setPassSeconds(std::optional<double> seconds)
{
    QMutexLocker locker(&m_lock);
    m_passSeconds = seconds;
}

// Reads shared state without locking, so the caller holds m_lock. It edits a copy: an expired
// "open_until" is left out of the result while m_scroll keeps it. A pass open until 1000 is
// already gone when now() is 1000.
QJsonObject SimWorld::scrollHeld() const
{
    QJsonObject scroll = m_scroll;
    const QJsonValue open = scroll.value(QStringLiteral("open_until"));
    if (open.isDouble() && open.toDouble() <= now())
        scroll.remove(QStringLiteral("open_until"));
    // Replaces any "lock_until" from m_scroll and is not compared with the clock, so a lock time
    // in the past is still reported.
    if (m_passLockUntil)
        scroll.insert(QStringLiteral("lock_until"), *m_passLockUntil);
    return scroll;
}

// Needs m_lock held by the caller, as prompt() does.
QJsonObject SimWorld::promptHeld() const
{
    const auto button = [](const char* id, const char* text) {
        return QJsonObject{{QStringLiteral("id"), QLatin1String(id)}, {QStringLiteral("text"), QString::fromUtf8(text)}};
    };
    // offer(100) gives "topup.100" at 10000 minor units, the same sum topup() works out from that
    // item name, so the two must change together.
    const auto offer = [](qint64 rupees) {
        return QJsonObject{{QStringLiteral("item"), QStringLiteral("topup.%1").arg(rupees)},
                           {QStringLiteral("amount_minor"), rupees * 100}};
    };
    // With no platforms set, the sheet names three by default, whereas walletJson() leaves its own
    // list out.
    return {{QStringLiteral("sheet"),
             QJsonObject{{QStringLiteral("show"), m_promptSheet},
                         {QStringLiteral("mode"), "optin"},
                         {QStringLiteral("buttons"),
                          QJsonArray{button("topup:0", "Add ₹100"), button("topup:1", "Add ₹500"),
                                     button("notNow:remind3Days", "Remind me"), button("notNow", "Not now")}},
                         {QStringLiteral("offers"), QJsonArray{offer(100), offer(500)}},
                         {QStringLiteral("spendable"), m_spendableOn.isEmpty()
                                                           ? QJsonArray{"android", "iphone", "windows"}
                                                           : QJsonArray::fromStringList(m_spendableOn)}}},
            {QStringLiteral("banner"), QJsonObject{{QStringLiteral("show"), m_promptBanner},
                                                   {QStringLiteral("item"), m_bannerItem},
                                                   {QStringLiteral("amount_minor"), m_bannerMinor}}}};
}

Answer SimWorld::prompt(const Request& request)
{
    QMutexLocker locker(&m_lock);
    if (request.op == u"prompt-event") {
        // Refused before the event is read, so the sheet and banner stay as they were and the
        // event can be sent again.
        if (m_refusePromptEvents)
            return Answer::refused(QStringLiteral("server_unreachable"), QStringLiteral("The server did not answer."));
        const QString event = request.items.value(QStringLiteral("event"));
        // Whichever button was chosen, the sheet closes; the choice itself is not looked at.
        if (event == u"sheet_choice")
            m_promptSheet = false;
        if (event == u"banner_hidden")
            m_promptBanner = false;
    }
    // Built after the event is applied, so the reply already shows the sheet or banner gone.
    QJsonObject reply{{QStringLiteral("prompt"), promptHeld()}};
    if (request.op == u"prompt-signed-out")
        reply.insert(QStringLiteral("pricing"), pricingJson());
    return Answer::ok(reply);
}

} // namespace nv::sim
