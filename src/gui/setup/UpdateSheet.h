// Offers to update the installed engine to the one this application carries,
// then shows the run. While the install flow rests it makes the offer (the two
// versions, Later and Update now); once a run starts it shows the run's
// title and rule in its head, its steps and outcome in the body and its
// outcome buttons in the foot; after a successful update it offers Done.
// The flow going back to rest from any other phase closes the sheet.
#pragma once

#include "core/install/InstallFlow.h"
#include "gui/kit/NVFitSheet.h"

#include <QPointer>

#include <functional>

class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace nv {

class GuardState;
class InstallProgressView;
class NVButton;
class Prefs;

class UpdateSheet : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 600, kPadding = 32, kSpacing = 16, kPairMin = 420, kArt = 72;

    struct Choices {
        bool contentFilter = true;
        bool strictNetwork = true;
        qint64 dailyLimit = 15;
        bool operator==(const Choices&) const = default;
    };
    // The installer choices of an update: the engine's own report when there
    // is one, else what was chosen before (both filters on when nothing was).
    static Choices choices(const GuardState& state, const Prefs& prefs);
    // The offer's text for the engine this machine runs.
    static QString offerText(const GuardState& state, qint64 carried);

    UpdateSheet(InstallFlow& flow, GuardState& state, Prefs* prefs = nullptr,
                std::function<qint64()> carried = Engine::bundledEngineVersion, bool whole = false,
                QWidget* parent = nullptr);

    void updateNow();
    QLabel* offerLabel() const { return m_offer; }
    NVButton* laterButton() const { return m_later; }
    NVButton* updateButton() const { return m_update; }
    NVButton* doneButton() const { return m_done; }
    // The run's body; its head and its buttons stand in the sheet's head and foot.
    InstallProgressView* progress() const { return m_progress; }
    InstallProgressView* progressHead() const { return m_progressHead; }
    InstallProgressView* progressButtons() const { return m_progressButtons; }

private:
    UpdateSheet(Parts parts, InstallFlow& flow, GuardState& state, Prefs* prefs, std::function<qint64()> carried,
                bool whole, QWidget* parent);
    void follow();
    Prefs& prefs() const;
    static QString offerTitle();

    QPointer<InstallFlow> m_flow;
    GuardState& m_state;
    Prefs* m_prefs;
    std::function<qint64()> m_carried;
    InstallFlow::Phase::Kind m_phase;
    QWidget* m_offerHead;
    QLabel* m_offer;
    InstallProgressView* m_progressHead;
    InstallProgressView* m_progress;
    InstallProgressView* m_progressButtons;
    QWidget* m_offerFoot;
    NVButton* m_later;
    NVButton* m_update;
    NVButton* m_done;
};

} // namespace nv
