// The notification switches of the advanced page: streak reminders and
// warnings when time runs low, each kept in the preferences.
#pragma once

#include <QWidget>

namespace nv {

class NVRowSwitch;

class NotificationSettingsSection : public QWidget {
    Q_OBJECT
public:
    NotificationSettingsSection(bool streak, bool owner, QWidget* parent = nullptr);

    NVRowSwitch* streak() const { return m_streak; }
    NVRowSwitch* owner() const { return m_owner; }

private:
    NVRowSwitch* m_streak;
    NVRowSwitch* m_owner;
};

} // namespace nv
