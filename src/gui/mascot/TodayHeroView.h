// The Today page's lead block: a title and a subtitle that follow the
// scene's mood, above the mascot's scene in a 220-point band, in the trapped
// or the free world's colours. It derives the scene's inputs from the
// protection state every 30 seconds and on every change, tells the mascot's
// memory each day it sees (on coming on screen and whenever the streak or
// the day changes), and presents the story moment the memory raises 0.6 s
// later as a sheet; a moment raised while something covers the page (its
// own sheets, a focus sheet) waits until nothing does, and one that a sheet
// or a cover meets in those 0.6 s is dropped. The memory's toasts show at
// its bottom.
//
// Its full form (`simple` off) adds the header's four buttons, the streak
// and note cards, the keep banner and the focus card, side by side with a
// taller scene from 760 points of width and stacked below that, and opens
// the streak page (from the streak card), the story page (from the note
// card) and, from the streak page, the next page. The focus area draws the banner and
// the card; it hands their makers over at start-up (setParts).
#pragma once

#include "core/scene/HeroSheet.h"
#include "core/scene/SceneInputs.h"
#include "gui/mascot/SceneStage.h"
#include "gui/mascot/TodaySceneView.h"

#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QDialog;

namespace nv {

class GuardState;
class HeroBannerRow;
class HeroHeader;
class MascotSheets;
class QuobiMemory;
class SceneToastHost;
class TodayNoteCardView;
class TodayStreakCardView;

class TodayHeroView : public QWidget {
    Q_OBJECT
public:
    struct Options {
        // The scene's clock and delays; the moment's 0.6 s and the toast's 2.6 s run on them too.
        TodaySceneView::Options scene;
        QuobiMemory* memory = nullptr;
        QuobiSoundPlayer* sound = nullptr;
        // The time the day's facts are taken at; the clock's by default.
        std::function<QDateTime()> now;
        // Off: the full form.
        bool simple = true;
    };
    // What the focus area draws for the full form; a missing maker leaves its place out.
    using Maker = std::function<QWidget*(GuardState& state, QWidget* parent)>;
    struct Parts {
        Maker focusCard;
        Maker keepBanner;
    };

    static constexpr int kBand = 220;
    static constexpr int kTickMs = 30'000;
    static constexpr double kMomentDelay = 0.6;
    // The full form: side by side from this width, the scene's frames in each layout.
    static constexpr int kWide = 760;
    static constexpr QSize kWideScene{400, 486};
    static constexpr int kStackedSceneWidth = 480, kStackedSceneHeight = 300;

    static void setParts(Parts parts);

    TodayHeroView(GuardState& state, std::function<void()> onFocusLock, QWidget* parent = nullptr);
    TodayHeroView(GuardState& state, std::function<void()> onFocusLock, QWidget* parent, Options options);

    // Something of the page (its own sheets, a focus sheet) covers the hero.
    void setCovered(bool covered);
    bool covered() const { return m_covered; }
    // Whether the 30-second look at the day's facts runs: only while the hero can be seen.
    bool ticking() const { return m_tick.isActive(); }

    bool simple() const { return m_options.simple; }
    // The full form's layout in effect: side by side, else stacked.
    bool wide() const { return m_wide; }
    TodaySceneView* scene() const { return m_scene; }
    HeroHeader* header() const { return m_header; }
    SceneToastHost* toastHost() const { return m_toast; }
    HeroBannerRow* bannerRow() const { return m_banner; }
    TodayStreakCardView* streakCard() const { return m_streakCard; }
    TodayNoteCardView* noteCard() const { return m_noteCard; }
    QWidget* focusCard() const { return m_focusCard; }
    const std::optional<HeroSheet>& sheet() const;
    QDialog* sheetWindow() const;
    SceneMood mood() const { return m_inputs.mood(); }
    QString titleText() const;
    QString subtitleText() const;

    // Takes the state anew: the inputs, the header and the day check.
    void refresh();
    // Opens one of the mascot pages, as the full form's cards do.
    void setSheet(std::optional<HeroSheet> sheet);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QDateTime now() const;
    void dayCheck();
    void followTick();
    void showMoment();
    void sheetChanged();
    void followWorld();
    void arrange();

    GuardState& m_state;
    std::function<void()> m_onFocusLock;
    Options m_options;
    QuobiMemory& m_memory;
    SceneInputs m_inputs;
    HeroHeader* m_header;
    TodaySceneView* m_scene;
    QWidget* m_band = nullptr;
    TodayStreakCardView* m_streakCard = nullptr;
    TodayNoteCardView* m_noteCard = nullptr;
    HeroBannerRow* m_banner = nullptr;
    QWidget* m_focusCard = nullptr;
    SceneToastHost* m_toast;
    MascotSheets* m_sheets;
    QTimer m_tick;
    bool m_covered = false;
    // The measured width; a full form starts side by side.
    int m_width = 900;
    bool m_wide = false;
    std::optional<bool> m_arranged;
    struct CheckKey {
        qint64 streak = 0;
        QString day;
        std::optional<QString> newest;
        bool operator==(const CheckKey&) const = default;
    };
    std::optional<CheckKey> m_checked;
};

} // namespace nv
