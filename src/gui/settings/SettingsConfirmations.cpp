/*
 * Asks before signing out, removing a device or uninstalling, and carries out the answer. Each ask
 * builds a dialog, hooks up what follows and hands it to show(), which closes the dialog already
 * open and returns without waiting. Answers to the question boxes arrive later through
 * QDialog::finished. An uninstall request takes a longer path: the before-you-go sheet comes first
 * and either sends the request or leads on to the removal question.
 */
#include "gui/settings/SettingsConfirmations.h"

#include "core/account/AccountStore.h"
#include "core/base/Clock.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/settingscontent/AccountSignOut.h"
#include "core/settingscontent/SettingsContent.h"
#include "core/settingsdesks/SettingsActions.h"
#include "core/shell/AppRouter.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/TodayFacts.h"
#include "gui/kit/NVQuestionBox.h"
#include "gui/settings/BeforeYouGoSheet.h"


namespace nv {

// The page is the QObject parent, so this object goes with it. The state, actions, store and
// toasts are held by reference and must outlive it.
SettingsConfirmations::SettingsConfirmations(GuardState& state, SettingsActions& actions, AccountStore& store,
                                             NVToastCenter& toasts, QWidget* page)
    : QObject(page), m_state(state), m_actions(actions), m_store(store), m_toasts(toasts), m_page(page)
{
}

QString SettingsConfirmations::uninstallTitle(Engine::UninstallAction action)
{
    // Only confirm gets the removal title; any other action gets the waiting one.
    return nv::tr(action == Engine::UninstallAction::confirm ? QStringLiteral("mac.set.removeQ") : QStringLiteral("mac.set.waitQ"));
}

NVQuestionBox* SettingsConfirmations::question(const QString& title, const QString& text, const QString& yes,
                                             const QString& no, NVQuestionBox::Default answer)
{
    // The window is looked up per question, so the box belongs to the window the page is in at
    // that moment. The caller still has to pass the box to show().
    NVQuestionBox* box = NVQuestionBox::make(title, text, yes, no, answer, m_page->window());
    box->setObjectName(QStringLiteral("nv.settings.question"));
    return box;
}

void SettingsConfirmations::show(QDialog* dialog)
{
    // The old dialog is closed before m_shown is replaced, so two are never left open together.
    if (QPointer<QDialog> old = m_shown)
        old->close();
    // m_shown is a QPointer: it turns null once the closed dialog is deleted, and shown() then
    // reports nothing.
    m_shown = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so code after show() must not expect an answer.
    dialog->open();
}

void SettingsConfirmations::askSignOut()
{
    // The message is worked out from the paid state and the clock as the question opens; it does
    // not change while the box is up.
    NVQuestionBox* box = question(nv::tr(QStringLiteral("mac.set.signOutQ")),
                                SettingsContent::signOutMessage(m_state.paid(), Clock::now()),
                                nv::tr(QStringLiteral("mac.set.signOut")), nv::tr(QStringLiteral("mac.set.staySignedIn")));
    QPointer<NVQuestionBox> held(box);
    // With this as the context, the connection ends when this object is destroyed, and a late
    // answer then does nothing.
    connect(box, &QDialog::finished, this, [this, held] {
        if (held && held->wentOn())
            AccountSignOut::run(m_state, m_toasts);
    });
    show(box);
}

void SettingsConfirmations::askRemoveDevice(const NVDevice& device)
{
    m_remove = device;
    // An unnamed device is asked about with a general phrase, so the title and the button still
    // read as sentences.
    const QString name = device.name.isEmpty() ? nv::tr(QStringLiteral("mac.set.thisDevice")) : device.name;
    NVQuestionBox* box = question(nv::tr(QStringLiteral("mac.set.removeDeviceQ"), name),
                                nv::tr(QStringLiteral("mac.set.removeDeviceText")),
                                nv::tr(QStringLiteral("mac.set.removeName"), name), nv::tr(QStringLiteral("mac.set.keepIt")));
    QPointer<NVQuestionBox> held(box);
    // The device is captured by value because m_remove is reset before the removal starts.
    connect(box, &QDialog::finished, this, [this, held, device] {
        const bool yes = held && held->wentOn();
        m_remove.reset();
        if (!yes)
            return;
        // The store's callback captures the toast centre and not this, so the result can still be
        // shown after the settings page has gone.
        NVToastCenter* toasts = &m_toasts;
        m_store.removeDevice(device.id, [toasts, device](const std::optional<QString>& failure) {
            NVToast toast;
            // No failure text means the device was removed; otherwise the text is shown as the
            // toast's second part.
            if (!failure) {
                toast.lead = nv::tr(QStringLiteral("mac.set.removed"), device.name);
                toast.text = nv::tr(QStringLiteral("mac.set.itsProtStays"));
            } else {
                toast.glyph = NVStateGlyphKind::warning;
                toast.lead = nv::tr(QStringLiteral("mac.set.notRemoved"), device.name);
                toast.text = *failure;
            }
            toasts->show(toast);
        });
    });
    show(box);
}

void SettingsConfirmations::askRemoval(Engine::UninstallAction action)
{
    // A request never reaches the question below. The sheet may come back here with confirm, which
    // does.
    if (action == Engine::UninstallAction::request) {
        beforeYouGo();
        return;
    }
    m_uninstall = action;
    const bool confirm = action == Engine::UninstallAction::confirm;
    NVQuestionBox* box = question(uninstallTitle(action),
                                nv::tr(confirm ? QStringLiteral("mac.set.removeNowText") : QStringLiteral("mac.set.startWaitText")),
                                nv::tr(confirm ? QStringLiteral("mac.set.removeNow") : QStringLiteral("mac.set.startWait")),
                                nv::tr(QStringLiteral("mac.set.keepNorvale")),
                                // A removal is never the default answer.
                                NVQuestionBox::Default::stay);
    QPointer<NVQuestionBox> held(box);
    // The action is captured, so what runs is the step the box asked about, whatever m_uninstall
    // holds by then.
    connect(box, &QDialog::finished, this, [this, held, action] {
        const bool yes = held && held->wentOn();
        m_uninstall.reset();
        if (yes)
            m_actions.uninstall(action, m_state);
    });
    show(box);
}

void SettingsConfirmations::beforeYouGo()
{
    const AccountInfo& account = m_state.account();
    const qint64 streak = TodayFacts::daysOnTrack(m_state, StatsDesk::shared());
    // The first callback opens the limits page, the second does nothing more, and the third goes
    // on with the removal. With the shield on it sends the request straight away. With it off it
    // asks the confirm question through a queued call, so the sheet's own press handler has
    // returned before show() closes the sheet.
    auto* sheet = new BeforeYouGoSheet(
        // A build without accounts has no wallet to keep.
        streak, account.linked && m_state.walletRuns(), m_state.removalShield(),
        [] { AppRouter::shared().setSettingsPage(NVSettingsPage::limits); }, [] {},
        [this] {
            // The shield as it is at the press, not as the sheet was drawn.
            if (m_state.removalShield())
                m_actions.uninstall(Engine::UninstallAction::request, m_state);
            else
                QMetaObject::invokeMethod(this, [this] { askRemoval(Engine::UninstallAction::confirm); }, Qt::QueuedConnection);
        },
        m_page->window());
    show(sheet);
}

} // namespace nv
