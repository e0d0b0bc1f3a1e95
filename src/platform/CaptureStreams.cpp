/*
 * A long-lived `pactl subscribe` wakes heard(), which calls list() to run a short `pactl list`,
 * whose parsed result replaces m_owners under m_lock. Events that arrive during a listing set
 * m_listAgain and lead to one more run. follow() starts and stops both processes, and changed() is
 * emitted when a listing differs from the stored set.
 */
#include "platform/CaptureStreams.h"

#include "platform/InCallProbe.h"

#include <QMutexLocker>
#include <QStandardPaths>

namespace nv::platform {

namespace {
constexpr qint64 kMaxListingBytes = 4 * 1024 * 1024;
constexpr qint64 kMaxLineBytes = 4096;
} // namespace

CaptureStreams& CaptureStreams::shared()
{
    // Kept to the end; the enforcer's stop at quit ends what it runs.
    static auto* streams = new CaptureStreams(QStandardPaths::findExecutable(QStringLiteral("pactl")));
    return *streams;
}

CaptureStreams::CaptureStreams(QString pactl, QObject* parent) : QObject(parent), m_pactl(std::move(pactl)) {}

CaptureStreams::~CaptureStreams()
{
    follow(false);
}

QProcess* CaptureStreams::run(const QStringList& arguments)
{
    auto* p = new QProcess(this);
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->setStandardErrorFile(QProcess::nullDevice());
    connect(p, &QProcess::finished, p, &QObject::deleteLater);
    // A program that could not start emits no finished(), so it is deleted from here.
    connect(p, &QProcess::errorOccurred, p, [p](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            p->deleteLater();
    });
    ++m_started;
    p->start(m_pactl, arguments);
    return p;
}

void CaptureStreams::follow(bool on)
{
    if (on == m_following)
        return;
    // Set even when pactl is missing: following() tells what was asked for, not that a process
    // runs.
    m_following = on;
    if (!on) {
        for (QProcess* p : {m_subscribe.data(), m_listing.data()}) {
            if (!p)
                continue;
            // Detached first so the kill does not run the listing's handler; the deleteLater
            // connections have the process as receiver and stay.
            p->disconnect(this);
            p->kill();
            p->waitForFinished(1000);
        }
        m_listAgain = false;
        const QMutexLocker lock(&m_lock);
        m_owners.clear();
        return;
    }
    if (m_pactl.isEmpty())
        return;
    m_subscribe = run({QStringLiteral("subscribe")});
    connect(m_subscribe, &QProcess::readyReadStandardOutput, this, &CaptureStreams::heard);
    // Events tell only of changes; this first listing finds the streams already open.
    list();
}

void CaptureStreams::heard()
{
    bool streams = false;
    // An incomplete line stays buffered until the next signal.
    while (m_subscribe && m_subscribe->canReadLine()) {
        const QByteArray line = m_subscribe->readLine(kMaxLineBytes);
        // "Event 'new' on source-output #12"
        streams = streams || line.contains("source-output");
    }
    // A line longer than any event is dropped rather than kept.
    if (m_subscribe && m_subscribe->bytesAvailable() > kMaxLineBytes)
        m_subscribe->readAll();
    if (streams)
        list();
}

void CaptureStreams::list()
{
    // Three events during one listing give one further listing, not three.
    if (m_listing) {
        m_listAgain = true;
        return;
    }
    m_listing = run({QStringLiteral("list"), QStringLiteral("source-outputs")});
    connect(m_listing, &QProcess::finished, this, [this, p = m_listing](int code, QProcess::ExitStatus status) {
        const QByteArray out = p ? p->read(kMaxListingBytes) : QByteArray();
        if (status == QProcess::NormalExit && code == 0) {
            const QSet<qint64> owners = InCallProbe::pactlCapturers(out);
            bool changedNow = false;
            {
                // The lock ends with this block, before changed(): a directly connected slot that
                // calls owners() would otherwise lock the same mutex twice and hang.
                const QMutexLocker lock(&m_lock);
                changedNow = owners != m_owners;
                m_owners = owners;
            }
            if (changedNow)
                Q_EMIT changed();
        }
        // Cleared before list(), which would otherwise only set m_listAgain again.
        m_listing = nullptr;
        if (std::exchange(m_listAgain, false) && m_following)
            list();
    });
}

QSet<qint64> CaptureStreams::owners() const
{
    const QMutexLocker lock(&m_lock);
    return m_owners;
}

} // namespace nv::platform
