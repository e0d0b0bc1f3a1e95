// Three small sections of the advanced page: the weekly report by e-mail,
// the widgets (their page and the mascot's cheeky lines) and the updates of
// the application and of the engine. Each draws its card again whenever its
// desks change.
#pragma once

#include "gui/settings/SettingsRowsSection.h"
#include "gui/settings/SettingsSections.h"

namespace nv {

class BuyingGuardDesk;
class Prefs;
class Updater;
class WeeklyReportDesk;

class WeeklySection : public SettingsRowsSection {
    Q_OBJECT
public:
    WeeklySection(GuardState& state, WeeklyReportDesk& desk, QWidget* parent = nullptr);

protected:
    QString title() const override;
    void fill(NVSettingsSection& section) override;

private:
    GuardState& m_state;
    WeeklyReportDesk& m_desk;
};

class WidgetsSection : public SettingsRowsSection {
    Q_OBJECT
public:
    WidgetsSection(std::function<void(const SettingsSheet&)> open, Prefs& prefs, QWidget* parent = nullptr);

protected:
    QString title() const override;
    void fill(NVSettingsSection& section) override;

private:
    std::function<void(const SettingsSheet&)> m_open;
    Prefs& m_prefs;
};

class UpdatesSection : public SettingsRowsSection {
    Q_OBJECT
public:
    UpdatesSection(GuardState& state, Updater& updater, BuyingGuardDesk& buying,
                   std::function<void(const SettingsSheet&)> open, QWidget* parent = nullptr);

protected:
    QString title() const override;
    void fill(NVSettingsSection& section) override;

private:
    GuardState& m_state;
    Updater& m_updater;
    BuyingGuardDesk& m_buying;
    std::function<void(const SettingsSheet&)> m_open;
    QString m_drawn;
};

} // namespace nv
