/*
 * Shows the accepted tester agreement and runs the removal of the test edition as a chain of
 * signals. The remove button opens a question; going on either shows a toast, in a demonstration,
 * or marks a removal as pending and starts the uninstall. The actions object then reports through
 * its changed signal, and the program quits only if the pending removal ended without a note. The
 * desk, the guard state and the actions are held by reference and must outlive the section.
 */
#include "gui/demo/TestBuildSettingsSection.h"

#include "core/install/DemoTestBuild.h"
#include "core/install/TestBuildDesk.h"
#include "core/kit/NVToast.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/SettingsActions.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVQuestionBox.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"

#include <QLocale>
#include <QAbstractButton>

namespace nv {

TestBuildSettingsSection::TestBuildSettingsSection(GuardState& state, TestBuildDesk& desk, SettingsActions& actions,
                                                   std::function<void()> quit, QWidget* parent)
    : SettingsRowsSection(QStringLiteral("nv.settings.testbuild"), parent), m_state(state), m_desk(desk),
      m_actions(actions), m_quit(std::move(quit))
{
    connect(&m_desk, &TestBuildDesk::changed, this, &TestBuildSettingsSection::rebuild);
    // The removal's end: quit once it went through; a refusal stays on the page's note.
    connect(&m_actions, &SettingsActions::changed, this, [this] {
        // The signal also comes for changes that are not this removal, and possibly while it still
        // runs. Only the first change after the removal has stopped running decides the outcome.
        if (!m_removing || m_actions.running())
            return;
        // Cleared for success and refusal alike, before the note is read; left set after a
        // refusal, a later change from another action with an empty note would quit the program.
        m_removing = false;
        if (m_actions.note().isEmpty())
            m_quit();
    });
    // Built from this body because virtual calls reach this class's title() and fill() only once
    // the base constructor is done.
    rebuild();
}

QString TestBuildSettingsSection::title() const
{
    return QStringLiteral("Norvale Test");
}

// The version decides first: without one the time is ignored. A version alone gives "Version
// 2026-11-06.", and with a time the acceptance date follows it.
QString TestBuildSettingsSection::agreementLine(const std::optional<QString>& version, const std::optional<QDateTime>& at)
{
    if (!version)
        return trEn(QStringLiteral("testbuild.noAgreement"), QStringLiteral("No tester agreement accepted on this computer."));
    if (!at)
        return trEn(QStringLiteral("testbuild.version"), QStringLiteral("Version %1$@."), *version);
    // The date is the tester's local one: 23:30 UTC on 19 December reads "20 Dec 2026" at UTC+1.
    // The fixed English locale keeps the month name in English whatever the system's language.
    return trEn(QStringLiteral("testbuild.versionAccepted"), QStringLiteral("Version %1$@, accepted on %2$@."), *version,
                QLocale(QLocale::English).toString(at->toLocalTime().date(), QStringLiteral("d MMM yyyy")));
}

void TestBuildSettingsSection::fill(NVSettingsSection& section)
{
    section.addRow(new NVSettingsRow(trEn(QStringLiteral("testbuild.agreement"), QStringLiteral("Tester agreement")),
                                     agreementLine(m_desk.acceptedVersion(), m_desk.acceptedAt()), true,
                                     QStringLiteral("doc.text")));
    const QString sub = DemoTestBuild::state()
        ? trEn(QStringLiteral("testbuild.removeDemoSub"),
               QStringLiteral("This is a demonstration: removing it changes nothing on this computer."))
        : trEn(QStringLiteral("testbuild.removeSub"),
               QStringLiteral("Removes the engine, the startup entry and this application's data, then quits."));
    section.addRow(new NVSettingsRow(
        trEn(QStringLiteral("testbuild.remove"), QStringLiteral("Remove Norvale Test from this computer")), sub, false,
        std::nullopt,
        rowButton(trEn(QStringLiteral("testbuild.removeButton"), QStringLiteral("Remove…")),
                  QStringLiteral("nv.settings.testbuild.remove"), [this] { askRemoval(); })));
}

void TestBuildSettingsSection::askRemoval()
{
    // The pointer clears itself when the box is deleted, so a second click does nothing while a
    // question exists and a new one can be asked afterwards.
    if (m_confirm)
        return;
    // A demonstration runs in an ordinary build on a real computer: it never removes anything.
    const bool demo = DemoTestBuild::state().has_value();
    NVQuestionBox* box = NVQuestionBox::make(
        trEn(QStringLiteral("testbuild.ask"), QStringLiteral("Remove Norvale Test from this computer?")),
        demo ? trEn(QStringLiteral("testbuild.askDemo"),
                    QStringLiteral("This is a demonstration: nothing is removed and Norvale Test keeps running. A test "
                                   "edition would remove the engine, the startup entry and this application's data, then quit."))
             : trEn(QStringLiteral("testbuild.askBody"), QStringLiteral("Protection ends on this computer at once, and Norvale "
                                                                        "Test quits. It asks for your password.")),
        trEn(QStringLiteral("testbuild.confirm"), QStringLiteral("Remove Norvale Test")),
        trEn(QStringLiteral("testbuild.keep"), QStringLiteral("Keep it")), NVQuestionBox::Default::stay, window());
    box->setObjectName(QStringLiteral("nv.settings.testbuild.confirm"));
    // Deletion on close is what empties m_confirm; without it the guard above would block every
    // later question.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Finished comes however the box closes, so wentOn() separates consent from keeping. The demo
    // flag is captured by value, so the action matches the words that were shown even if the state
    // changes meanwhile.
    connect(box, &QDialog::finished, this, [this, box, demo] {
        if (!box->wentOn())
            return;
        if (demo) {
            NVToast toast;
            toast.glyph = NVStateGlyphKind::pending;
            toast.lead = trEn(QStringLiteral("testbuild.demoToastLead"), QStringLiteral("Nothing removed."));
            toast.text = trEn(QStringLiteral("testbuild.demoToast"),
                              QStringLiteral("A test edition would now remove Norvale Test from this computer and quit."));
            NVToastCenter::shared().show(toast);
            return;
        }
        // Set before the call, so a change signalled from inside uninstall() is already taken as
        // this removal's.
        m_removing = true;
        m_actions.uninstall(Engine::UninstallAction::confirm, m_state);
    });
    m_confirm = box;
    // Returns at once without waiting for an answer, which arrives in the handler above.
    box->open();
}

} // namespace nv
