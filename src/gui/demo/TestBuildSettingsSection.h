// The test edition's section of the advanced page: the tester agreement the
// tester accepted and when, and removing Norvale Test from this computer.
// Removal asks first; then the engine's removal runs through the uninstaller
// road, the startup entry and the application's data go, and it quits. In a
// demonstration it says so and changes nothing.
#pragma once

#include "gui/kit/NVQuestionBox.h"
#include "gui/settings/SettingsRowsSection.h"

#include <QPointer>

#include <functional>

namespace nv {

class GuardState;
class SettingsActions;
class TestBuildDesk;

class TestBuildSettingsSection : public SettingsRowsSection {
    Q_OBJECT
public:
    TestBuildSettingsSection(GuardState& state, TestBuildDesk& desk, SettingsActions& actions, std::function<void()> quit,
                             QWidget* parent = nullptr);

    // "Version 2026-11-06, accepted on 19 Dec 2026", or that none was.
    static QString agreementLine(const std::optional<QString>& version, const std::optional<QDateTime>& at);
    // The question shown now, while it is.
    NVQuestionBox* confirm() const { return m_confirm; }

protected:
    QString title() const override;
    void fill(NVSettingsSection& section) override;

private:
    void askRemoval();

    GuardState& m_state;
    TestBuildDesk& m_desk;
    SettingsActions& m_actions;
    std::function<void()> m_quit;
    QPointer<NVQuestionBox> m_confirm;
    bool m_removing = false;
};

} // namespace nv
