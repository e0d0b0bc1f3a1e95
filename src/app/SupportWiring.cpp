/*
 * Connects the support desks to the rest of the program: queued feedback, the support section with
 * its help and complaint sheets, account notices, and updated legal terms. The desks in core are
 * given callbacks for what they cannot do themselves, such as posting a notification, showing a
 * toast or speaking a text. The legal desk gets its callbacks and its sheet first and is asked
 * last, then again when the application becomes active or the account's link changes.
 */
#include "app/SupportWiring.h"

#include "app/AppParts.h"
#include "app/MainWindow.h"
#include "core/accountdesks/SupportDesk.h"
#include "core/install/Updater.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/notify/Notifier.h"
#include "core/protection/GuardState.h"
#include "core/shell/AppRouter.h"
#include "core/support/AppNoticesDesk.h"
#include "core/support/ComplaintDesk.h"
#include "core/support/Feedback.h"
#include "core/support/LegalUpdateDesk.h"
#include "gui/design/NVAnnounce.h"
#include "gui/settings/SettingsSheet.h"
#include "gui/settings/SupportSection.h"
#include "core/support/HelpDesk.h"
#include "gui/settings/SettingsSections.h"
#include "gui/support/ComplaintSheet.h"
#include "gui/support/HelpDeskSheet.h"
#include "gui/support/LegalUpdateSheet.h"
#include "platform/UrlOpener.h"

#include <QApplication>

namespace nv::SupportWiring {

void registerSections()
{
    SettingsSections::setWithPage(QStringLiteral("support"),
                                  [](SettingsPageParts& page) { return new SupportSection(page, SupportDesk::shared()); });
    using K = SettingsSheet::Kind;
    SettingsSheets::set(K::help, [](const SettingsSheet&, GuardState& s, QWidget* w) {
        return new HelpDeskSheet(s.account().linked, HelpDesk::shared(), w);
    });
    SettingsSheets::set(K::complaint, [](const SettingsSheet& request, GuardState& s, QWidget* w) {
        // The form another screen asked for, or a new empty one.
        auto* desk = qobject_cast<ComplaintDesk*>(request.desk.data());
        // The cast gives null both for a request without a desk and for one that carries some
        // other object; either way the form starts on a new desk.
        if (!desk)
            desk = new ComplaintDesk;
        auto* sheet = new ComplaintSheet(*desk, s.account().linked, false, SupportDesk::shared(), w);
        // A new desk has no parent, so the sheet adopts it and deletes it when it goes. A desk
        // that already has a parent stays with its owner and outlives the sheet if that owner
        // does.
        if (!desk->parent())
            desk->setParent(sheet);
        SupportDesk::shared().refreshComplaints(s.account().linked);
        return sheet;
    });
}

void wire(AppParts& parts)
{
    // Feedback that found no connection goes out again with each round that may
    // reach the server, before that round's update check.
    Updater::shared().setup().beforeCheck = [](std::function<void()> done) { Feedback::shared().retryQueued(std::move(done)); };

    registerSections();

    // Notices: every account refresh tells the desk its time; support answers become notifications.
    AppNoticesDesk& notices = AppNoticesDesk::shared();
    notices.setPost([](const NVAppNotice& n) {
        const AppNoticesDesk::Post post = AppNoticesDesk::postOf(n);
        Notifier::shared().postNotice(post.id, post.title, post.body);
    });
    // The time is passed on even when it is empty, together with the sign-in state.
    parts.guard.setNoticesAt([](const std::optional<QDateTime>& at, bool signedIn) {
        AppNoticesDesk::shared().noticesAt(at, signedIn);
    });
    ComplaintDesk::setAnnounce([](const QString& text) { NVAnnounce::polite(text); });

    // Updated terms: asked when the window comes up, when the application comes back and when the account changes.
    GuardState* guard = &parts.guard;
    // May be null. Then the modal test below passes every time and no sheet follows the desk, but
    // the desk is still asked.
    QWidget* window = parts.window;
    LegalUpdateDesk& legal = LegalUpdateDesk::shared();
    // The second answer is false only when there is a window and a modal dialog is open in the
    // application.
    legal.setWindow([guard] { return guard->account().linked; },
                    [window] { return !window || !QApplication::activeModalWidget(); },
                    [](const QString& lead, const QString& text) {
                        NVToast toast;
                        toast.lead = lead;
                        toast.text = text;
                        NVToastCenter::shared().show(toast);
                    });
    if (window)
        LegalUpdateSheet::follow(legal, window);
    QObject::connect(&parts.app, &QGuiApplication::applicationStateChanged, &legal, [](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            LegalUpdateDesk::shared().ask();
    });
    // Seeded with the present state, so only a real flip asks again: linked to linked returns
    // early, linked to unlinked asks. The shared pointer lets the lambda keep the last value
    // between signals.
    auto linked = std::make_shared<bool>(guard->account().linked);
    QObject::connect(guard, &GuardState::changed, &legal, [guard, linked] {
        if (guard->account().linked == *linked)
            return;
        *linked = guard->account().linked;
        LegalUpdateDesk::shared().ask();
    });
    // The first ask comes once the callbacks, the sheet and both connections are in place.
    legal.ask();
}

} // namespace nv::SupportWiring
