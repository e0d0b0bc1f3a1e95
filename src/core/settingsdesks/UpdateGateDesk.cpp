/*
 * Polls the engine for its update gate on a timer and keeps the last good answer. Each answer
 * passes through apply(), which compares it with the stored gate, filters the news entries against
 * the ids saved in Prefs and signals just the parts that differ. Marking entries as shown writes
 * their ids back to the same Prefs key, which keeps them out of later answers.
 */
#include "core/settingsdesks/UpdateGateDesk.h"

#include "core/base/Async.h"
#include "core/base/Prefs.h"
#include "core/install/NVMakerPage.h"
#include "core/install/Updater.h"
#include "platform/UrlOpener.h"

#include <QJsonArray>

#include <algorithm>

const QString nv::UpdateGateDesk::kShownKey = QStringLiteral("nv.whatsNew.shown");

namespace nv {

namespace {
constexpr qint64 kGateVersion = 35;
} // namespace

UpdateGateDesk::UpdateGateDesk(QObject* parent) : UpdateGateDesk(Backend{}, parent) {}

UpdateGateDesk::UpdateGateDesk(Backend backend, QObject* parent) : QObject(parent), m_backend(std::move(backend))
{
    // Only functions the caller left empty are filled in, so a test can replace one and keep the
    // others.
    if (!m_backend.releaseHeld)
        m_backend.releaseHeld = [] { return Updater::shared().available().has_value(); };
    if (!m_backend.install)
        m_backend.install = [] { Updater::shared().install(); };
    if (!m_backend.openLink)
        m_backend.openLink = [](const QUrl& url) { platform::openOutsideLink(url); };
    m_timer.setInterval(kIntervalMs);
    // A very coarse timer keeps only whole-second accuracy, which is plenty for an interval of
    // 900,000 ms, or 15 minutes.
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &UpdateGateDesk::refresh);
}

UpdateGateDesk& UpdateGateDesk::shared()
{
    static UpdateGateDesk* desk = new UpdateGateDesk;
    return *desk;
}

Prefs& UpdateGateDesk::prefs() const
{
    return m_backend.prefs ? *m_backend.prefs : Prefs::shared();
}

QUrl UpdateGateDesk::productPage()
{
    return NVMakerPage::url(QStringLiteral("/norvale"));
}

void UpdateGateDesk::start()
{
    if (m_timer.isActive())
        return;
    m_timer.start();
    // The timer first fires after a full interval, so the first request is made by hand.
    refresh();
}

void UpdateGateDesk::refresh()
{
    // An older engine is never asked: the gate keeps its value, so no required screen can come up.
    if (m_backend.installedVersion() < kGateVersion || m_asking)
        return;
    // Set before the request starts and cleared first thing in its callback, also after a failure,
    // so that a later tick can ask again.
    m_asking = true;
    inBackground(this, m_backend.fetch, [this](const Engine::UpdateGateResult& result) {
        m_asking = false;
        // A failure keeps the last good gate, a required one too.
        if (result)
            apply(result.value());
    });
}

void UpdateGateDesk::assumeFlags(const NVLayoutFlagSet& flags)
{
    if (flags == m_gate.flags)
        return;
    // Only the flags change here. The status, the page and the entries of the gate stay as they
    // were.
    m_gate.flags = flags;
    Q_EMIT gateChanged();
}

void UpdateGateDesk::apply(const NVUpdateGate& gate)
{
    // An unchanged answer emits nothing, yet the entries below are still worked out again, because
    // the shown ids may have changed since.
    if (!(gate == m_gate)) {
        m_gate = gate;
        Q_EMIT gateChanged();
    }
    // Nothing new comes up over the required-update screen; the entries wait for the gate to clear.
    const QList<NVWhatsNew> candidates =
        gate.status == NVUpdateGate::Status::required ? QList<NVWhatsNew>{} : gate.unseen(shownIDs());
    // A required gate gives an empty list, so entries already listed disappear. They are not
    // marked as shown and return once the gate clears.
    if (candidates != m_whatsNew) {
        m_whatsNew = candidates;
        Q_EMIT whatsNewChanged();
    }
}

QSet<QString> UpdateGateDesk::shownIDs() const
{
    QSet<QString> ids;
    const std::optional<QJsonArray> stored = prefs().list(kShownKey);
    if (!stored)
        return ids;
    for (const QJsonValue& v : *stored) {
        // One element that is not a text discards the whole list: a stored ["a", 3] gives no ids,
        // not just "a".
        if (!v.isString())
            return {};
        ids.insert(v.toString());
    }
    return ids;
}

void UpdateGateDesk::markWhatsNewShown()
{
    // The new ids are added to the stored ones, so entries shown earlier stay remembered.
    QSet<QString> ids = shownIDs();
    for (const NVWhatsNew& entry : std::as_const(m_whatsNew))
        ids.insert(entry.id);
    QStringList sorted(ids.begin(), ids.end());
    // A QSet has no fixed order, so sorting makes the same ids always give the same stored list.
    std::sort(sorted.begin(), sorted.end());
    prefs().setList(kShownKey, QJsonArray::fromStringList(sorted));
    if (!m_whatsNew.isEmpty()) {
        m_whatsNew.clear();
        Q_EMIT whatsNewChanged();
    }
}

void UpdateGateDesk::update()
{
    // A release the updater already holds is installed directly, and a web page is opened only
    // without one.
    if (m_backend.releaseHeld()) {
        m_backend.install();
        return;
    }
    m_backend.openLink(m_gate.url.value_or(productPage()));
}

} // namespace nv
