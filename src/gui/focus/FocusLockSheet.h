// The Focus Lock sheet: the person picks an end time from a few tiles and
// locks YouTube, Instagram, Shorts and Reels and their block list until then,
// on this computer or, with a budget shared across devices, on all of them.
// With a lock running it offers only later ends and says the lock can only be
// made longer. After a lock it becomes its own confirmation, which stays
// until closed. Escape closes it in every phase; Return locks (or, once
// locked, closes). The command runs off the GUI thread and, once sent, still
// notes its answer on the protection store if the sheet has gone.
#pragma once

#include "gui/kit/NVButton.h"
#include "gui/kit/NVFitSheet.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QTimeZone>

#include <array>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace nv {

class FocusChoiceCard;
class GuardState;

struct FocusChoice {
    int id = 0;
    QDateTime until;
    QString time;
    QString sub;
    QString spoken;
    bool operator==(const FocusChoice&) const = default;
};

// What whoever presents the sheet may set: a tile to preselect, the moment
// to compute the tiles from, and the fitted sheet's own two options.
struct FocusLockOptions {
    std::optional<int> demoChoice = std::nullopt;
    std::optional<QDateTime> demoNow = std::nullopt;
    NVFitSheet::OnMeasure onMeasure = {};
    bool whole = false;
};

class FocusLockSheet : public NVFitSheet {
    Q_OBJECT
public:
    struct Phase {
        enum class Kind { choose, locking, locked, failed };
        Kind kind = Kind::choose;
        QDateTime end; // locked
        QString text;  // failed
        bool operator==(const Phase&) const = default;
    };
    using Options = FocusLockOptions;

    static constexpr std::array<int, 4> hours{1, 2, 4, 8};
    static constexpr qreal kWidth = 520, kPadding = 32, kSpacing = 12;
    static constexpr qreal kTileInset = 4, kTileGap = 12, kTilePadH = 16;

    // The tiles to offer at `now` while a lock ending at `currentEnd` runs.
    static QList<FocusChoice> choices(const QDateTime& now, const std::optional<QDateTime>& currentEnd,
                                      const QTimeZone& tz = QTimeZone::systemTimeZone());
    static QString hhmm(const QDateTime& date, const QTimeZone& tz = QTimeZone::systemTimeZone());
    // "1 h 3 min", and "1 hour 3 minutes" for screen readers; a part of a minute counts whole.
    static QString duration(double seconds);
    static QString durationWords(double seconds);

    FocusLockSheet(GuardState& state, Options options = {}, QWidget* parent = nullptr);

    const Phase& phase() const { return m_phase; }
    const QList<FocusChoice>& shown() const { return m_choices; }
    std::optional<FocusChoice> picked() const { return m_chosen; }
    QList<FocusChoiceCard*> tiles() const { return m_tiles; }
    NVButton* lockButton() const { return m_lockButton; }

    void pick(const FocusChoice& choice);
    void lock(const FocusChoice& choice);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::optional<QDateTime> currentEnd() const;
    void clear();
    void buildChoose();
    void buildLocked(const QDateTime& end);
    FocusChoiceCard* tileFor(const FocusChoice& choice, int count, QWidget* parent);
    static int tileColumns(const QList<FocusChoiceCard*>& tiles);
    // Head and lead follow a lock that starts or ends meanwhile; the rest the phase and the pick.
    void updateHead();
    void updateChoose();
    void setPhase(Phase phase);

    GuardState& m_state;
    Options m_options;
    Phase m_phase;
    std::optional<FocusChoice> m_chosen;
    QList<FocusChoice> m_choices;
    QVBoxLayout* m_head;
    QVBoxLayout* m_body;
    QVBoxLayout* m_foot;
    QList<FocusChoiceCard*> m_tiles;
    QPointer<NVButton> m_lockButton;
    QPointer<NVButton> m_doneButton;
    QPointer<QWidget> m_failure;
    QPointer<QLabel> m_failureText;
    QPointer<QWidget> m_wait;
    QPointer<QLabel> m_lead;
    QPointer<QWidget> m_buttons;
};

} // namespace nv
