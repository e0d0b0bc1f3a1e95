/*
 * Opens an address outside the application and reports whether something took it. openOutsideLink
 * checks the address, hands it to the current opener and wraps the caller's callback in report,
 * which on failure logs and runs the unopened handler before the callback. The desktop opener
 * picks the portal or an xdg-open process. The current opener and the handler are process-wide
 * slots held in function-local statics.
 */
#include "platform/UrlOpener.h"

#include "platform/PortalOpenURI.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <memory>

namespace nv::platform {

namespace {

Q_LOGGING_CATEGORY(lcLinks, "nv.links")

DesktopUrlOpener& liveOpener()
{
    static DesktopUrlOpener opener;
    return opener;
}

std::function<void(const QUrl&)>& unopenedHandler()
{
    static std::function<void(const QUrl&)> handler;
    return handler;
}

// Holds a borrowed pointer: whoever sets a replacement keeps it alive until the slot changes. It
// is not null, since setShared turns null into the live opener.
UrlOpener*& openerSlot()
{
    static UrlOpener* current = &liveOpener();
    return current;
}

// The path and query may carry a token: scheme and host tell enough.
QString where(const QUrl& url)
{
    return url.host().isEmpty() ? (url.scheme() == u"mailto" ? QStringLiteral("(mail)") : QStringLiteral("(none)"))
                                : url.host();
}

bool sandboxed()
{
    // Either sign is enough: the file Flatpak puts at the sandbox root, or a non-empty SNAP
    // variable.
    return QFileInfo::exists(QStringLiteral("/.flatpak-info")) || !qEnvironmentVariableIsEmpty("SNAP");
}

// xdg-open's answer: 0 opened; any other status, or no start, did not.
void runXdgOpen(const QString& program, const QUrl& url, UrlOpener::Done done)
{
    // Parented to the application, so it outlives this call; the handlers below delete it.
    auto* process = new QProcess(qApp);
    process->setProgram(program);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Exit, failed start and the timer can all answer. They share one callback, which is emptied
    // before it runs, so the first answer wins: a process still running at 4000 ms answers true,
    // and a later exit with status 1 changes nothing.
    auto once = std::make_shared<UrlOpener::Done>(std::move(done));
    const auto answer = [once](bool opened) {
        if (!*once)
            return;
        const UrlOpener::Done d = std::move(*once);
        *once = nullptr;
        d(opened);
    };
    QObject::connect(process, &QProcess::finished, process, [process, answer](int code, QProcess::ExitStatus status) {
        answer(status == QProcess::NormalExit && code == 0);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, answer](QProcess::ProcessError error) {
        // A crash also emits finished, which answers for it; a failed start does not, so it is
        // answered here.
        if (error != QProcess::FailedToStart)
            return;
        answer(false);
        process->deleteLater();
    });
    // Still running: it is holding a program it started, which has the address.
    QTimer::singleShot(DesktopUrlOpener::kStillRunningMs, process, [answer] { answer(true); });
    // Started last, so that a failed start finds its handler connected.
    process->start();
}

void report(const QUrl& url, bool opened, const UrlOpener::Done& done)
{
    if (!opened) {
        qCWarning(lcLinks).noquote() << "nothing on this computer opened a" << url.scheme() << "link to" << where(url);
        if (unopenedHandler())
            unopenedHandler()(url);
    }
    if (done)
        done(opened);
}

} // namespace

UrlOpener::~UrlOpener() = default;

UrlOpener& UrlOpener::shared()
{
    return *openerSlot();
}

void UrlOpener::setShared(UrlOpener* opener)
{
    openerSlot() = opener ? opener : &liveOpener();
}

void DesktopUrlOpener::open(const QUrl& url, Done done)
{
    // Processes and bus answers arrive on the GUI thread's loop.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread()) {
        // The queued call runs this method again on the GUI thread, where the thread test is false
        // and the work goes on.
        QMetaObject::invokeMethod(QCoreApplication::instance(),
                                  [this, url, done = std::move(done)]() mutable { open(url, std::move(done)); },
                                  Qt::QueuedConnection);
        return;
    }
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Local files do not take the portal, even in a sandbox; without xdg-open they end at the
    // false answer below.
    if (!url.isLocalFile() && (sandboxed() || xdgOpen.isEmpty()) && PortalOpenURI::available()) {
        PortalOpenURI::open(url, std::move(done));
        return;
    }
    if (xdgOpen.isEmpty()) {
        if (done)
            done(false);
        return;
    }
    runXdgOpen(xdgOpen, url, std::move(done));
}

void setOnUnopened(std::function<void(const QUrl&)> handler)
{
    unopenedHandler() = std::move(handler);
}

bool isOpenableOutsideLink(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    // A mail to someone, or one already written whose recipient the person picks.
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty() || url.hasQuery();
    return false;
}

bool openOutsideLink(const QUrl& url, UrlOpener::Done done)
{
    // A refusal calls neither done nor the unopened handler; the caller learns of it from the
    // return value. True means handed on, not opened.
    if (!isOpenableOutsideLink(url)) {
        qCWarning(lcLinks).noquote() << "refused to open a link with scheme"
                                     << (url.scheme().isEmpty() ? QStringLiteral("(none)") : url.scheme())
                                     << "host" << (url.host().isEmpty() ? QStringLiteral("(none)") : url.host());
        return false;
    }
    UrlOpener::shared().open(url, [url, done = std::move(done)](bool opened) { report(url, opened, done); });
    return true;
}

} // namespace nv::platform
