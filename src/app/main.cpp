#include "app/MainWindow.h"
#include "core/engine/NVNamespace.h"
#include "gui/design/NVAccessibilityObserver.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/NVFonts.h"
#include "gui/design/QuobiFonts.h"
#include "core/account/EngineAccount.h"
#include "core/accountdesks/DiagnosticsDesk.h"
#include "core/accountdesks/GuardSnapshot.h"
#include "core/kit/NVToastCenter.h"
#include "core/protection/GuardState.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QSystemTrayIcon>

int main(int argc, char* argv[])
{
    // Answered before anything else exists: no window, no display needed.
    nv::NVNamespace::printIfAsked(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Norvale"));
    QApplication::setOrganizationName(QStringLiteral("Norvale"));
    QApplication::setApplicationVersion(QStringLiteral(NV_VERSION));

    // Before any window: the contrast setting, then the product's and the
    // mascot's fonts (a missing face only falls back, never stops start-up).
    nv::NVAccessibility::startObserving();
    nv::NVFonts::registerFonts();
    nv::QuobiFonts::registerFonts();
    // A screen reader keeps toasts up longer.
    nv::NVToastCenter::shared().setScreenReaderProbe([] { return QAccessible::isActive(); });
    nv::NVToastCenter::shared().setAnnouncer([](const QString& text) { nv::NVAnnounce::polite(text); });

    // The mirror of the engine: read once now, then every 5 seconds.
    nv::GuardState guard;
    // The diagnostics desk: what the engine shares, and refused op requests
    // reported the way the account gate reports its own.
    nv::Engine::installRefusalNote();
    nv::DiagnosticsDesk::shared().load(nv::GuardSnapshot::of(guard));

    nv::MainWindow window;
    window.show();

    // The tray item stands in for the menu-bar item where the desktop has a tray.
    QSystemTrayIcon tray;
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        tray.setIcon(window.style()->standardIcon(QStyle::SP_ComputerIcon));
        tray.setToolTip(QStringLiteral("Norvale"));
        QObject::connect(&tray, &QSystemTrayIcon::activated, &window, [&window] {
            window.showNormal();
            window.raise();
            window.activateWindow();
        });
        tray.show();
    }

    return app.exec();
}
