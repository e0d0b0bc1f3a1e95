// The protection section of the protection page: whether this computer is
// protected right now, what is wrong with a button for each fix, the
// self-check, and the two content filters with the question under a
// filter's row before anything is sent. It changes nothing itself but
// through the settings actions, the filter desk and the sheets it opens.
#pragma once

#include "core/settings/NVFilter.h"
#include "core/settingsdesks/ProtectionRows.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QTimer;

namespace nv {

class BuyingGuardDesk;
class FilterDesk;
class GuardState;
class InstallFlow;
class NVButton;
class NVRowSwitch;
class PermissionDesk;
class Prefs;
class SettingsActions;
struct SettingsSheet;

class ProtectionSection : public QWidget {
    Q_OBJECT
public:
    struct FilterQuestion {
        NVFilter filter = NVFilter::adult;
        bool on = false; // the person asked to turn it on
        bool operator==(const FilterQuestion&) const = default;
    };

    struct Parts {
        GuardState& state;
        SettingsActions& actions;
        FilterDesk& filters;
        BuyingGuardDesk& buying;
        InstallFlow& flow;
        std::function<void(const SettingsSheet&)> open;
        std::function<qint64()> installedVersion;
        Prefs* prefs = nullptr; // the shared preferences when none
        // A question that stands in while the person has opened none (a demonstration's).
        std::optional<FilterQuestion> demoQuestion = std::nullopt;
        PermissionDesk* permissions = nullptr; // the shared one when none: it writes the login item
    };

    explicit ProtectionSection(Parts parts, QWidget* parent = nullptr);

    ProtectionRows::Inputs inputs() const;
    // The same for another section that says whether this computer is protected.
    static ProtectionRows::Inputs inputsOf(const GuardState& state, const SettingsActions& actions,
                                           const BuyingGuardDesk& buying);
    QString statusTitle() const;
    // The question in force: the one the person opened, else the demonstration's.
    std::optional<FilterQuestion> question() const;

    // The shown controls, for tests and focus.
    NVRowSwitch* filterSwitch(NVFilter filter) const;
    NVButton* keepButton(NVFilter filter) const;
    QWidget* panel() const;

private:
    void scheduleRebuild();
    void rebuild();
    // What the rows show; they are drawn again only when it changes.
    QString drawnKey() const;
    bool filterOn(NVFilter filter) const;
    void runFix(ProtectionRows::Fix fix);
    void turnOn(NVFilter filter);
    Prefs& prefs() const;
    std::optional<QDateTime> lastRun() const;

    Parts m_parts;
    QWidget* m_body = nullptr;
    std::optional<FilterQuestion> m_question;
    bool m_pending = false;
    QString m_drawn;
    QTimer* m_staleAt = nullptr;
};

} // namespace nv
