/*
 * Remembers which browsers were running at a given moment and restarts them on request.
 * noteInstall stores the moment and the browser ids in two preference keys; next reads them back,
 * compares them with the live process list, shrinks the stored list and returns the first id left.
 * reopen does not touch the stored list: the id drops out at a later next, once the browser's
 * older instances are gone. The browser table behind known() decides which processes count and in
 * which order ids are noted.
 */
#include "core/today/NVReopenBrowsers.h"

#include "core/base/Prefs.h"
#include "platform/RunningApps.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QTimer>

#include <cmath>
#include <memory>

const QString nv::NVReopenBrowsers::kPendingKey = QStringLiteral("nv.reopen.pending");
const QString nv::NVReopenBrowsers::kSinceKey = QStringLiteral("nv.reopen.since");

namespace nv::NVReopenBrowsers {

namespace {

// Holds the replacement table; while it is empty, known() falls back to the built-in one.
QList<Browser>& override_()
{
    static QList<Browser> table;
    return table;
}

// The browsers with a Linux build; Arc has none and is never offered here.
const QList<Browser>& builtIn()
{
    static const QList<Browser> table{
        {QStringLiteral("com.google.Chrome"), QStringLiteral("Chrome"), {QStringLiteral("chrome")},
         {QStringLiteral("google-chrome.desktop")}},
        {QStringLiteral("com.microsoft.edgemac"), QStringLiteral("Edge"), {QStringLiteral("msedge")},
         {QStringLiteral("microsoft-edge.desktop")}},
        {QStringLiteral("com.brave.Browser"), QStringLiteral("Brave"), {QStringLiteral("brave")},
         {QStringLiteral("brave-browser.desktop")}},
        {QStringLiteral("org.mozilla.firefox"), QStringLiteral("Firefox"),
         {QStringLiteral("firefox"), QStringLiteral("firefox-esr"), QStringLiteral("firefox-bin")},
         {QStringLiteral("firefox.desktop"), QStringLiteral("firefox-esr.desktop")}},
        {QStringLiteral("com.operasoftware.Opera"), QStringLiteral("Opera"), {QStringLiteral("opera")},
         {QStringLiteral("opera.desktop")}},
        {QStringLiteral("com.vivaldi.Vivaldi"), QStringLiteral("Vivaldi"), {QStringLiteral("vivaldi-bin")},
         {QStringLiteral("vivaldi-stable.desktop")}},
    };
    return table;
}

// Matches the process name first, then the executable's name when there is one; the first table
// entry that fits wins. The pointer leads into the table behind known(), so it must not be kept
// across a call to useTable.
const Browser* browserOf(const platform::RunningProcess& p)
{
    for (const Browser& b : known())
        if (b.programs.contains(p.name) || (!p.executable.isEmpty() && b.programs.contains(p.executable)))
            return &b;
    return nullptr;
}

struct Instance {
    QString id;
    platform::RunningProcess process;
};

// Every browser's top processes: those whose parent is not the same browser.
QList<Instance> instances()
{
    const QList<platform::RunningProcess> all = platform::RunningApps::shared().list();
    // Maps each browser process to its browser id, filled in full before the second pass because a
    // parent may be listed after its child.
    QHash<qint64, QString> owner;
    for (const auto& p : all)
        if (const Browser* b = browserOf(p))
            owner.insert(p.pid, b->id);
    QList<Instance> out;
    for (const auto& p : all) {
        const QString id = owner.value(p.pid);
        // A pid that is no browser gives an empty id, which differs from every real one. So with
        // Firefox as pid 100 under a shell and pid 101 under 100, the first is kept and the second
        // dropped, while a Firefox started by Chrome still counts as an instance of its own.
        if (!id.isEmpty() && owner.value(p.parent) != id)
            out << Instance{id, p};
    }
    return out;
}

bool startedBefore(const QList<Running>& running, const QString& id, const QDateTime& moment)
{
    // An instance with an unknown start time counts as older, so its browser stays on offer. A
    // start at exactly the given moment does not count as before it.
    for (const Running& r : running)
        if (r.id == id && (!r.launched || *r.launched < moment))
            return true;
    return false;
}

QStringList texts(const QJsonArray& array)
{
    QStringList out;
    for (const QJsonValue& v : array)
        if (v.isString())
            out << v.toString();
    return out;
}

} // namespace

const QList<Browser>& known()
{
    return override_().isEmpty() ? builtIn() : override_();
}

void useTable(const QList<Browser>& table)
{
    override_() = table;
}

QList<Running> runningNow()
{
    QList<Running> out;
    for (const Instance& i : instances())
        out << Running{i.id, i.process.started};
    return out;
}

QStringList atInstall(const QList<Running>& running, const QDateTime& installedAt)
{
    // Walks the table, not the processes, so the ids come out in table order and a browser with
    // several instances appears once.
    QStringList out;
    for (const Browser& b : known())
        if (startedBefore(running, b.id, installedAt))
            out << b.id;
    return out;
}

QStringList stillToReopen(const QStringList& pending, const QList<Running>& running, const QDateTime& since)
{
    // Can only narrow the pending list and keeps its order, so a browser that was not noted at the
    // start is not added later.
    QStringList out;
    for (const QString& id : pending)
        if (startedBefore(running, id, since))
            out << id;
    return out;
}

QString name(const QString& id)
{
    for (const Browser& b : known())
        if (b.id == id)
            return b.name;
    return id;
}

void noteInstall(const QDateTime& installedAt)
{
    Prefs& prefs = Prefs::shared();
    prefs.setList(kPendingKey, QJsonArray::fromStringList(atInstall(runningNow(), installedAt)));
    // Stored as seconds with the milliseconds as a fraction; next multiplies by 1000 to get them
    // back.
    prefs.setDouble(kSinceKey, double(installedAt.toMSecsSinceEpoch()) / 1000.0);
}

std::optional<QPair<QString, QString>> next()
{
    Prefs& prefs = Prefs::shared();
    const QStringList pending = texts(prefs.list(kPendingKey).value_or(QJsonArray()));
    if (pending.isEmpty())
        return std::nullopt;
    const double seconds = prefs.number(kSinceKey).value_or(0);
    // Converting a double that is not finite or does not fit into qint64 is undefined, hence the
    // range check first; 1e12 seconds is 1e15 milliseconds, which fits. A missing or unusable
    // value becomes the epoch, and then just instances with no known start time remain on offer.
    const QDateTime since = QDateTime::fromMSecsSinceEpoch(
        std::isfinite(seconds) && std::abs(seconds) < 1e12 ? qint64(seconds * 1000) : 0, Qt::UTC);
    const QStringList left = stillToReopen(pending, runningNow(), since);
    // Writes to the store only when a browser has dropped out, so repeated calls with nothing
    // changed cost no write.
    if (left != pending)
        prefs.setList(kPendingKey, QJsonArray::fromStringList(left));
    if (left.isEmpty())
        return std::nullopt;
    return QPair<QString, QString>(left.first(), name(left.first()));
}

void reopen(const QString& id, Wait wait)
{
    const Browser* browser = nullptr;
    for (const Browser& b : known())
        if (b.id == id)
            browser = &b;
    if (!browser)
        return;
    std::optional<qint64> pid;
    for (const Instance& i : instances())
        if (i.id == id) {
            pid = i.process.pid;
            break;
        }
    platform::RunningApps& apps = platform::RunningApps::shared();
    // The desktop entry is checked before the quit request, so a browser that could not be started
    // again is not closed.
    if (!pid || !apps.hasEntry(browser->desktopEntries))
        return;
    apps.politeQuit(*pid);

    // Checks on the GUI thread between short sleeps; nothing blocks it.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(wait.intervalMs);
    auto checks = std::make_shared<int>(0);
    // Copied, as are the pid and the limit in the lambda, because the checks run after this
    // function has returned and the table may have been replaced by then.
    const QStringList entries = browser->desktopEntries;
    const auto check = [timer, checks, entries, pid = *pid, limit = wait.checks] {
        platform::RunningApps& apps = platform::RunningApps::shared();
        if (!apps.isRunning(pid)) {
            timer->stop();
            timer->deleteLater();
            apps.openEntry(entries);
            return;
        }
        // With the default wait the first check comes from the zero timer below and the 80th about
        // 79 × 250 ms = 19.75 s later; after that the browser is given up without being started.
        if (++*checks >= limit) {
            timer->stop();
            timer->deleteLater();
        }
    };
    QObject::connect(timer, &QTimer::timeout, timer, check);
    timer->start();
    // Makes the first check without waiting a full interval. The timer is also the context object,
    // so the call is dropped if the timer is destroyed first.
    QTimer::singleShot(0, timer, check);
}

} // namespace nv::NVReopenBrowsers
