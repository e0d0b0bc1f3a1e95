#include "gui/demo/TestBuildSettingsSection.h"

#include "core/install/TestBuildDesk.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/SettingsActions.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace nv {

TestBuildSettingsSection::TestBuildSettingsSection(GuardState& state, TestBuildDesk& desk, SettingsActions& actions,
                                                   std::function<void()> quit, QWidget* parent)
    : SettingsRowsSection(QStringLiteral("nv.settings.testbuild"), parent), m_state(state), m_desk(desk),
      m_actions(actions), m_quit(std::move(quit))
{
    connect(&m_desk, &TestBuildDesk::changed, this, &TestBuildSettingsSection::rebuild);
    // The removal's end: quit once it went through; a refusal stays on the page's note.
    connect(&m_actions, &SettingsActions::changed, this, [this] {
        if (!m_removing || m_actions.running())
            return;
        m_removing = false;
        if (m_actions.note().isEmpty())
            m_quit();
    });
    rebuild();
}

QString TestBuildSettingsSection::title() const
{
    return QStringLiteral("Norvale Test");
}

QString TestBuildSettingsSection::agreementLine(const std::optional<QString>& version, const std::optional<QDateTime>& at)
{
    if (!version)
        return QStringLiteral("No tester agreement accepted on this computer.");
    QString line = QStringLiteral("Version ") + *version;
    if (at)
        line += QStringLiteral(", accepted on ") + QLocale(QLocale::English).toString(at->toLocalTime().date(), QStringLiteral("d MMM yyyy"));
    return line + u'.';
}

void TestBuildSettingsSection::fill(NVSettingsSection& section)
{
    section.addRow(new NVSettingsRow(QStringLiteral("Tester agreement"),
                                     agreementLine(m_desk.acceptedVersion(), m_desk.acceptedAt()), true,
                                     QStringLiteral("doc.text")));
    section.addRow(new NVSettingsRow(
        QStringLiteral("Remove Norvale Test from this computer"),
        QStringLiteral("Removes the engine, the login item and this application's data, then quits."), false, std::nullopt,
        rowButton(QStringLiteral("Remove…"), QStringLiteral("nv.settings.testbuild.remove"), [this] { askRemoval(); })));
}

void TestBuildSettingsSection::askRemoval()
{
    if (m_confirm)
        return;
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Remove Norvale Test from this computer?"),
                                QStringLiteral("Protection ends on this computer at once, and Norvale Test quits. "
                                               "It asks for your password."),
                                QMessageBox::NoButton, window());
    box->setObjectName(QStringLiteral("nv.settings.testbuild.confirm"));
    box->setTextFormat(Qt::PlainText);
    QPushButton* remove = box->addButton(QStringLiteral("Remove Norvale Test"), QMessageBox::AcceptRole);
    remove->setObjectName(QStringLiteral("yes"));
    QPushButton* keep = box->addButton(QStringLiteral("Keep it"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("no"));
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QDialog::finished, this, [this, box, remove] {
        if (box->clickedButton() != remove)
            return;
        m_removing = true;
        m_actions.uninstall(Engine::UninstallAction::confirm, m_state);
    });
    m_confirm = box;
    box->open();
}

} // namespace nv
