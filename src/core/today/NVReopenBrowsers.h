// Browsers that were already running when the first-run setup finished have
// not seen the engine's certificate; the Today page offers to restart them,
// one at a time. A browser drops out of the offer once none of its instances
// is older than that moment. Restarting asks the browser to quit politely
// and, once it has quit, starts it again from its desktop entry. GUI thread.
//
// On Linux a browser is known by its program's name among the person's
// processes; an instance is a process of the browser whose parent is not
// one of the same browser's.
#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv::NVReopenBrowsers {

struct Running {
    QString id;
    std::optional<QDateTime> launched;
    bool operator==(const Running&) const = default;
};

struct Browser {
    QString id;
    QString name;
    QStringList programs;       // process and program names
    QStringList desktopEntries; // file names, first found wins
};

extern const QString kPendingKey;
extern const QString kSinceKey;

// The browsers ever offered, in the order of the offers.
const QList<Browser>& known();
// Tests put browsers of their own in place of the table; empty restores it.
void useTable(const QList<Browser>& table);

QList<Running> runningNow();
QStringList atInstall(const QList<Running>& running, const QDateTime& installedAt);
QStringList stillToReopen(const QStringList& pending, const QList<Running>& running, const QDateTime& since);
QString name(const QString& id);
// Writes the moment and the browsers running since before it (the first-run
// setup calls this when it finishes).
void noteInstall(const QDateTime& installedAt);
// The first browser still to offer, with its name; prunes the stored list.
std::optional<QPair<QString, QString>> next();

struct Wait {
    int checks = 80;
    int intervalMs = 250;
};
// Asks the browser's first instance to quit and, once it has, starts the
// browser again; returns at once. Nothing happens without an instance or a
// desktop entry, and a browser still running after the wait is left alone.
void reopen(const QString& id, Wait wait = {});

} // namespace nv::NVReopenBrowsers
