// norvale-widgets: the desktop widgets. One copy per user: a later launch
// ("--add small", "--reload") hands its arguments to the running copy. It
// reads the snapshot the application publishes, shows the chosen families
// as small windows below the others, and answers which ones are placed.
#include "core/base/Prefs.h"
#include "core/base/SaveTrouble.h"
#include "core/kit/SaveTroubleToast.h"
#include "core/widgets/NVWidgetFamily.h"
#include "platform/DesktopWindows.h"
#include "platform/DisplayServer.h"
#include "platform/EndSignals.h"
#include "platform/FontConfig.h"
#include "platform/FreedMemory.h"
#include "platform/LoginItem.h"
#include "platform/RuntimeFolder.h"
#include "platform/SingleInstance.h"
#include "platform/UrlOpener.h"
#include "platform/WidgetHost.h"
#include "widgetext/WidgetDesktop.h"

#include <QApplication>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    nv::platform::FreedMemory::limitArenas(1);
    nv::platform::RuntimeFolder::dropRelative();
    if (const auto platform = nv::platform::DisplayServer::placingPlatform())
        qputenv("QT_QPA_PLATFORM", *platform);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvale"));
    QApplication::setApplicationName(QStringLiteral("norvale-widgets"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Ended by the session, it quits as a quit does: its claim goes with it.
    nv::platform::EndSignals::install();
    const QStringList arguments = app.arguments().mid(1);

    using HandOver = nv::platform::SingleInstance::HandOver;
    nv::platform::SingleInstance instance(nv::platform::WidgetHost::kInstanceName);
    switch (instance.handOver(arguments)) {
    case HandOver::taken: nv::platform::FontConfig::useNoFaces(); return 0;
    case HandOver::tooLong:
        nv::platform::FontConfig::useNoFaces();
        std::fprintf(stderr, "Norvale's widgets are already running, but %s.\n",
                     qPrintable(nv::platform::SingleInstance::whyTooLong(arguments)));
        return 2;
    case HandOver::noAnswer:
        nv::platform::FontConfig::useNoFaces();
        std::fputs("Norvale's widgets are already running but did not answer. Try again in a moment.\n", stderr);
        return 1;
    case HandOver::noneRunning: break;
    }
    if (!instance.listen()) {
        std::fputs(instance.socketPath().isEmpty()
                       ? "Norvale's widgets could not start: there is no folder only you can open to keep their socket in.\n"
                       : "Norvale's widgets could not start: another copy is starting. Try again in a moment.\n",
                   stderr);
        return 1;
    }
    // The widgets draw only the product's texts in the product's and the mascot's faces, as the
    // application's previews do, registered here once; without them, in the desktop's.
    nv::WidgetDesktop::registerFaces();

    // The places are the person's: a save the disk refuses is said as the application says it, and owed.
    nv::SaveTrouble& trouble = nv::SaveTrouble::shared();
    const auto tell = [](const nv::NVToast& toast) { nv::WidgetDesktop::tell(nv::SaveTroubleToast::told(toast)); };
    QObject::connect(&trouble, &nv::SaveTrouble::firstFailure, &app,
                     [tell](bool diskFull, nv::FileWrite::Holds holds, bool folderInPlace) {
                         tell(nv::SaveTroubleToast::failed(diskFull, holds, folderInPlace));
                     });
    QObject::connect(&trouble, &nv::SaveTrouble::unreadable, &app,
                     [tell](const QString& path) { tell(nv::SaveTroubleToast::unreadable(path)); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&trouble] { trouble.retryOwed(); });
    nv::Prefs prefs(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/widgets.json"));
    nv::WidgetDesktop::Options options;
    options.open = [](const QUrl& url) {
        // Norvale's own addresses go straight to the running program, as a second
        // launch hands them over; only when none runs does the desktop start it.
        if (url.scheme() == u"norvale"
            && nv::platform::SingleInstance(QStringLiteral("norvale")).handOver({url.toString()})
                == nv::platform::SingleInstance::HandOver::taken)
            return;
        nv::platform::UrlOpener::shared().open(url, {});
    };
    options.lastRemoved = [] { QApplication::quit(); };
    options.autostart = [program = QApplication::applicationFilePath()](bool anyPlaced) {
        // A small file write, off the window's thread.
        QThreadPool::globalInstance()->start([program, anyPlaced] {
            if (anyPlaced)
                nv::platform::LoginItem::enable(program, nv::platform::LoginItem::widgetsItem());
            else
                nv::platform::LoginItem::disable(nv::platform::LoginItem::widgetsItem());
        });
    };
    // Norvale's own windows, as the window manager lists them: a new widget keeps clear of them.
    options.occupied = [] {
        QList<QRect> frames;
        nv::platform::DesktopWindows& windows = nv::platform::DesktopWindows::shared();
        if (!windows.canManage())
            return frames;
        for (const nv::platform::DesktopWindow& w : windows.clients())
            if (w.normal && !w.minimized && !w.frame.isEmpty() && w.wmClass.contains(QStringLiteral("Norvale"), Qt::CaseInsensitive)
                && w.pid != QCoreApplication::applicationPid())
                frames << w.frame;
        return frames;
    };
    nv::WidgetDesktop desktop(prefs, options);
    instance.setPlacedAsk([&desktop] { return desktop.placed(); });
    QObject::connect(&instance, &nv::platform::SingleInstance::received, &desktop, &nv::WidgetDesktop::handle);
    // Reading the snapshot and drawing the widgets decodes more than the widgets keep: once they
    // are on screen (and again after each change), the freed pages go back to the system.
    const auto releaseSoon = [] { QTimer::singleShot(1000, [] { nv::platform::FreedMemory::release(); }); };
    QObject::connect(&desktop, &nv::WidgetDesktop::changed, &app, releaseSoon);
    desktop.start();
    desktop.handle(arguments);
    releaseSoon();
    // Nothing placed: the chooser offers the sizes; closing it without a choice ends the program.
    if (desktop.placed().isEmpty()) {
        desktop.choose();
        QObject::connect(&app, &QApplication::lastWindowClosed, &app, [&desktop] {
            if (desktop.placed().isEmpty())
                QApplication::quit();
        });
    }
    const int status = app.exec();
    QThreadPool::globalInstance()->waitForDone();
    return status;
}
