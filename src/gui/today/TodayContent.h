// The Today page's content. The lead holds the mascot's hero (or the plain
// title) and the how-you're-doing card; the side column the focus card while
// a Deep Focus session runs, the disk-full card, the to-do card (with the now
// card), the time rows,
// the focus-time button and the note of a Mac that has not synced. Wide, the
// two stand side by side; narrow, stacked. It follows every change of the
// protection state: the time rows, the focus button and the sync note in
// place, the cards above them drawn again when what they show changed; and while it is on screen it runs the page's two
// loops: fresh statistics every minute and focus housekeeping every 20 seconds.
#pragma once

#include "core/kit/NVDestination.h"
#include "core/protection/UnreadDay.h"
#include "core/settingsdesks/NVFinishProtection.h"
#include "core/todaydesks/NVNowItem.h"
#include "core/todaydesks/NVTodoRow.h"
#include "core/todaydesks/TodayPageFacts.h"
#include "gui/kit/NVSoon.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class FocusDesk;
class GuardState;
class KeepBannerView;
class PermissionDesk;
class StatsDesk;
class ProtectionTestDesk;
class NVButton;
class TodayFocusCard;
class TodayTimeRows;
class TodayHeroView;
class TodaySceneView;

class TodayContent : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onFocusLock;
        std::function<void()> onSignIn;
        std::function<void(const QString& sectorId)> onExtra;
        // Pay a target's minutes from the wallet; how days count.
        std::function<void(const QString& target)> onUseWallet;
        std::function<void()> onDaysCount;
        std::function<void(NVDestination)> go;
    };
    // The page's ties to the desks beside the protection state. Each is left
    // empty until the desk it stands for is part of the application.
    struct Desks {
        std::function<TodayPageFacts::Desks()> values;
        std::function<void()> statsPass;
        std::function<void()> focusPass;
        std::function<void(const QString& noticeID)> markNoticeRead;
        // Whether the notification question is open; its explainer card takes the now card's place.
        QPointer<PermissionDesk> permissions;
        // The engine's statistics: asked on every statistics pass, read on every drawing.
        QPointer<StatsDesk> stats;
        // The daily self-test: a failed test turns protection off, and the now card's fix runs it again.
        QPointer<ProtectionTestDesk> selfTest;
        // The now card's certificate step: trusts it (the system asks), then calls `done`;
        // the live steps when none.
        std::function<void(GuardState& state, std::function<void(NVFinishProtection::Outcome)> done)>
            finishProtection;
        // The focus desk whose prompt the keep banner shows; the shared one when empty.
        QPointer<FocusDesk> focus;
    };

    static constexpr int kStatsMs = 60'000;
    static constexpr int kFocusMs = 20'000;

    TodayContent(GuardState& state, Actions actions, Desks desks = {}, QWidget* parent = nullptr);

    // The update banner: it keeps its own state, so it stays while the rest of
    // the side column is drawn again; adopted, second in the column.
    void setBanner(QWidget* banner);

    // Whether the mascot's hero leads the page (a layout flag of the engine's gate),
    // and whether a sheet covers the page, so the scene may rest.
    void setShowsHero(bool shows);
    bool showsHero() const { return m_showsHero; }
    void setSceneCovered(bool covered);
    bool sceneCovered() const { return m_sceneCovered; }

    // A fixed width to lay out for; none follows the widget's own width.
    void setRenderWidth(std::optional<qreal> width);
    // Draws again from the state (the page does so on every change).
    void redraw();

    NVNowItem nowItem() const { return m_now; }
    bool sideBySide() const;
    // How many passes each loop has made since the page was made.
    int statsPasses() const { return m_statsPasses; }
    int focusPasses() const { return m_focusPasses; }
    bool loopsRunning() const { return m_stats.isActive(); }
    // The mascot's hero and its scene; shown while the hero leads the page.
    TodayHeroView* hero() const { return m_hero; }
    TodaySceneView* scene() const { return m_scene; }
    // The focus card, shown while a Deep Focus session runs.
    TodayFocusCard* focusCard() const { return m_focusCard; }

    // As wide as the two columns may grow, so the page container gives it all it has.
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    qreal layoutWidth() const;
    int scrollBarRoom() const;
    void arrange();
    void buildLead(const TodayPageFacts::Guard& g, const TodayPageFacts::Desks& d);
    void buildSide(const TodayPageFacts::Guard& g, const TodayPageFacts::Desks& d);
    // The parts of the side column made once: the house ad, the time rows, the focus button, the sync note.
    void buildSideLasting();
    // The how-you're-doing card came on screen: good news is a moment for a rating.
    void offerRating(const NVHowDoing& how, const std::optional<NVStatsSummary>& summary);
    QWidget* todoRow(const NVTodoRow& row, const TodayPageFacts::Desks& d, const TodayPageFacts::Guard& g,
                     QWidget* parent);
    void act(const NVNowItem& item);
    void followLoops();
    void statsPass();
    void focusPass();
    // Several changes in one turn of the event loop draw the page once.
    void redrawSoon();

    GuardState& m_state;
    Actions m_actions;
    Desks m_desks;
    std::optional<qreal> m_renderWidth;
    bool m_showsHero = true;
    bool m_sceneCovered = false;
    qreal m_width = 900;
    NVNowItem m_now;
    QWidget* m_frame = nullptr;
    QWidget* m_lead = nullptr;       // the lead column: the lasting scene, then the redrawn rest
    QWidget* m_leadRest = nullptr;
    TodayHeroView* m_hero = nullptr;
    TodaySceneView* m_scene = nullptr;
    QWidget* m_side = nullptr;      // the side column: its lasting top, then the redrawn rest
    QWidget* m_sideTop = nullptr;
    TodayFocusCard* m_focusCard = nullptr;
    QWidget* m_sideRest = nullptr;  // the cards drawn again when what they show changed
    TodayTimeRows* m_time = nullptr;
    NVButton* m_focusNow = nullptr;
    QLabel* m_syncNote = nullptr;
    QTimer m_stats;
    QTimer m_focus;
    int m_statsPasses = 0;
    int m_focusPasses = 0;
    std::optional<bool> m_arrangedSideBySide;
    // What each column was last drawn from; an unchanged column is left as it is.
    struct LeadKey {
        NVHowDoing how;
        int lit = 0;
        bool operator==(const LeadKey&) const = default;
    };
    struct SideKey {
        NVNowItem now;
        QList<NVTodoRow> rows;
        std::optional<QString> detail;
        QList<TodayPageFacts::Notice> notices;
        qint64 minute = 0;
        bool shieldOffer = false;
        bool diskFull = false;
        std::optional<UnreadDay> unreadDay;
        bool selfTestRunning = false;
        bool operator==(const SideKey&) const = default;
    };
    std::optional<LeadKey> m_leadKey;
    std::optional<SideKey> m_sideKey;
    // The keep banner lives as long as the banner shows, through the side
    // column's redraws, so the server hears once that it was shown.
    QPointer<KeepBannerView> m_keepBanner;
    NVSoon m_soon{this, [this] { redraw(); }};
};

} // namespace nv
