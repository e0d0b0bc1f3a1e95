// The one store of the first run: which step shows and in which direction
// the last move went, what the person has answered so far, the setup table
// and app pack those answers resolved to, and the returning person's sign-in
// offer. None of it outlives the process: the answers reach storage through
// the setup desk when the install starts, and the finish stores only the
// browsers to reopen. GUI thread only; late replies of a place resolution
// are dropped by a generation counter.
#pragma once

#include "core/install/InstallFlow.h"
#include "core/setup/NVAppPack.h"
#include "core/setup/NVSetupAnswers.h"
#include "core/setup/NVSetupGender.h"
#include "core/setup/NVSetupPack.h"
#include "core/setup/NVSetupPlace.h"
#include "core/setup/NVSetupStopwatch.h"
#include "core/setup/NVSetupTable.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace nv {

class GuardState;
class SetupDesk;

// Which place list is open over the place step.
struct NVPlacePickerRoute {
    enum class Kind { country, region };
    Kind kind = Kind::country;
    QString country;        // region list only
    bool fromCountry = false;
    bool operator==(const NVPlacePickerRoute&) const = default;
    static NVPlacePickerRoute countries() { return {}; }
    static NVPlacePickerRoute regions(QString country, bool fromCountry) { return {Kind::region, std::move(country), fromCountry}; }
};

class OnboardingModel : public QObject {
    Q_OBJECT
public:
    enum class Screen { welcome = 1, place = 2, notice = 3, installing = 4, diagnostics = 5 };
    // What keeps the place step from going on.
    enum class Missing { country, adult };

    static std::optional<Screen> screenOf(int raw);

    // What the model asks of the world; tests give fakes.
    struct Backend {
        using TableDone = std::function<void(const std::optional<NVSetupTable>&)>;
        using PackDone = std::function<void(const std::optional<NVSetupPack>&)>;
        // The setup table for a place's audience; none when it cannot be had.
        std::function<void(const NVSetupPlace&, QObject* context, TableDone)> resolveTable;
        std::function<void(const QString& country, QObject* context, PackDone)> fetchPack;
        // This machine's region setting, as the locale names it.
        std::function<QString()> deviceRegion;
        std::function<void(const QString&)> announce;
        std::function<QDateTime()> now;
        // After the install: notifications and the login item.
        std::function<void()> afterInstall;
        // At the finish: the browsers that must restart to see the certificate.
        std::function<void(const QDateTime&)> noteReopen;
        std::function<void(const QString& lead, const QString& text)> toast;
        // Whether this computer is protected, by the rule every screen reads; the
        // finish says it is on only then (none: it is taken as protected).
        std::function<bool()> protectedNow;
        std::function<void()> showToday;
        std::function<bool()> testEdition;
        // The accepted tester agreement, or empty.
        std::function<QString()> testerAgreement;

        static Backend live();
    };

    explicit OnboardingModel(SetupDesk& desk, Backend backend = Backend::live(), QObject* parent = nullptr);
    static OnboardingModel& shared();
    // The hooks only the application knows (announcements and the like).
    Backend& backend() { return m_backend; }

    // Fields.
    bool active() const { return m_active; }
    void setActive(bool active);
    Screen screen() const { return m_screen; }
    bool returning() const { return m_returning; }
    bool backward() const { return m_backward; }
    const std::optional<NVSetupGender>& gender() const { return m_gender; }
    const QSet<QString>& pulls() const { return m_pulls; }
    const NVSetupPlace& place() const { return m_place; }
    bool countryConfirmed() const { return m_countryConfirmed; }
    bool adult() const { return m_adult; }
    const std::optional<NVSetupTable>& resolved() const { return m_resolved; }
    bool resolving() const { return m_resolving; }
    const QSet<QString>& added() const { return m_added; }
    const std::optional<NVSetupPack>& pack() const { return m_pack; }
    const std::optional<NVPlacePickerRoute>& picker() const { return m_picker; }
    void setPicker(const std::optional<NVPlacePickerRoute>& route);
    bool signInOpen() const { return m_signInOpen; }
    void setSignInOpen(bool open);
    int nudged() const { return m_nudged; }
    bool placeFilled() const { return m_placeFilled; }
    qint64 resolveTry() const { return m_resolveTry; }
    // The person's install waits for a run that was already going.
    bool installQueued() const { return m_queued.has_value(); }
    // How long the first run took and how many presses it asked, in memory only.
    const NVSetupStopwatch& stopwatch() const { return m_stopwatch; }

    // Derived values.
    NVSetupTable table() const;
    std::optional<NVSetupTable::Card> chosenCard() const;
    QMap<QString, qint64> levels() const;
    QList<NVAppChip> chips() const;
    QStringList tickedShorts() const;
    std::optional<QString> countryCode() const;
    std::optional<Missing> missing(const std::function<bool(const QString&)>& hasRegions = {}) const;

    // Moves.
    void start();
    void go(Screen target);
    void chooseLanguage(const std::optional<QString>& code);
    void usedBefore();
    bool takeReturningSignIn(bool signedIn, bool canSignIn);

    // The place step and the choices.
    void confirmCountry();
    void setCountry(const std::optional<QString>& code);
    void setRegion(const std::optional<NVSetupPlace::Region>& region, const QString& country);
    void chooseGender(NVSetupGender gender);
    void togglePull(const QString& id);
    void toggleAdded(const QString& id);
    void agreeAndContinue();
    void continuePlace();
    void retryPlace();
    void continueStandard();

    // The install and the finish.
    NVSetupAnswers answers(const QDateTime& now) const;
    // The first run's install arguments for a card and the pulls.
    static InstallFlow::Run installRun(const NVSetupTable::Card& card, const QSet<QString>& pulls, bool consent);
    void install(InstallFlow& flow, GuardState& state);
    void installed();
    void finish(InstallFlow& flow);

    static QString productName(bool testEdition);

Q_SIGNALS:
    void changed();
    void activeChanged(bool active);
    void screenChanged(nv::OnboardingModel::Screen screen);

private:
    void fillCountry();
    void noteLanguageCountry();
    void resetAnswers();
    void resolvePlace();
    void press() { ++m_stopwatch.presses; }
    QDateTime now() const;
    void tookResolution(qint64 generation, const std::optional<NVSetupTable>& table,
                        const std::optional<NVSetupPack>& pack);
    void startQueued(InstallFlow& flow);

    SetupDesk& m_desk;
    Backend m_backend;
    bool m_active = false;
    Screen m_screen = Screen::welcome;
    bool m_returning = false;
    bool m_backward = false;
    std::optional<NVSetupGender> m_gender;
    QSet<QString> m_pulls;
    NVSetupPlace m_place;
    bool m_countryConfirmed = false;
    bool m_adult = false;
    std::optional<NVSetupTable> m_resolved;
    bool m_resolving = false;
    QSet<QString> m_added;
    std::optional<NVSetupPack> m_pack;
    std::optional<NVPlacePickerRoute> m_picker;
    bool m_signInOpen = false;
    int m_nudged = 0;
    bool m_returningSignInOffered = false;
    bool m_placeFilled = false;
    qint64 m_resolveTry = 0;
    NVSetupStopwatch m_stopwatch;
    std::optional<InstallFlow::Run> m_queued;
};

} // namespace nv
