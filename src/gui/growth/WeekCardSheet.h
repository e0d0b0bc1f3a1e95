// The week card sheet the progress page opens from its share action: a
// quarter-size live preview beside a side column with Share (the file shown
// in the file manager, since desktops have no share menu), Save, Copy and
// Close. The card file is made again, one turn of the event loop later,
// whenever the figures change; until it is made for the current figures,
// Share, Save and Copy stay disabled.
#pragma once

#include "core/growth/NVWeekCardModel.h"

#include <QDialog>

#include <functional>
#include <optional>


namespace nv {

class GuardState;
class InviteDesk;
class NVButton;
class NVRunsText;
class NVToastCenter;
class NVWeekCardView;
class QuobiWait;
class StatsDesk;

class WeekCardSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr qreal kMargin = 24, kGap = 20, kPreviewW = 270, kPreviewH = 480, kSideW = 300, kSideGap = 12,
                           kButtonGap = 8, kRadius = 14, kScale = 0.25;

    // Where the card goes and what Save asks; tests give their own.
    struct Parts {
        std::function<std::optional<QString>(const NVWeekCardModel&)> makeFile;
        // The chosen place, nothing when the person cancels.
        std::function<std::optional<QString>(QWidget* parent, const QString& proposed)> askWhere;
        NVToastCenter* toasts = nullptr;
    };

    WeekCardSheet(GuardState& state, StatsDesk& stats, InviteDesk& invite, QWidget* parent = nullptr);
    WeekCardSheet(GuardState& state, StatsDesk& stats, InviteDesk& invite, Parts parts, QWidget* parent = nullptr);

    NVWeekCardModel model() const;
    bool ready() const;
    bool failed() const { return m_failed; }
    const std::optional<QString>& file() const { return m_file; }
    NVButton* button(const QString& name) const;
    NVWeekCardView* preview() const { return m_preview; }

    void share();
    void save();
    void copy();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // As tall as the picture, or as the words and buttons beside it need at the text size.
    void fitHeight();
    void follow();
    void render(const NVWeekCardModel& model);
    void showState();
    // The sheet's own texts in the current language (the card has its own).
    void retranslate();

    GuardState& m_state;
    StatsDesk& m_stats;
    InviteDesk& m_invite;
    Parts m_parts;
    std::optional<QString> m_file;
    std::optional<NVWeekCardModel> m_renderedFor;
    bool m_failed = false;
    bool m_renderQueued = false;
    NVWeekCardView* m_preview = nullptr;
    QWidget* m_status = nullptr;
    NVRunsText* m_title = nullptr;
    NVRunsText* m_line = nullptr;
    NVRunsText* m_failedLine = nullptr;
    QuobiWait* m_wait = nullptr;
    NVButton* m_share = nullptr;
    NVButton* m_save = nullptr;
    NVButton* m_copy = nullptr;
    NVButton* m_close = nullptr;
    QWidget* m_side = nullptr;
};

} // namespace nv
