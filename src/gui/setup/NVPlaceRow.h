// The place answer as a row: where the person lives, "Find my state" when
// the owner offers it, Change, the waiting line while a find runs (with its
// retry once slow), a line when nothing was found, and the note on how the
// state is found. It decides nothing: the owner passes the place and the
// state of its work in and gets the clicks back.
#pragma once

#include "core/setup/NVSetupPlace.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace nv {

class NVButton;
class NVWaitSlot;
class QuobiWait;

class NVPlaceRow : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 10, kFlowSpacing = 14, kFlowRowSpacing = 8, kPlaceSize = 17, kPlaceMinHeight = 36;
    static constexpr qreal kNoteSize = 12, kMaxLine = 460, kInfoGap = 8, kInfoSize = 13, kGlobeSize = 13, kGlobeGap = 6;

    struct Actions {
        std::function<void()> find;
        std::function<void()> change;
        std::function<void()> retryFind; // none: the wait offers no retry
    };

    explicit NVPlaceRow(Actions actions, QWidget* parent = nullptr);

    void show(const NVSetupPlace& place, bool finding, bool findFailed, bool showsFind);

    QLabel* placeLabel() const { return m_place; }
    NVButton* findButton() const { return m_find; }
    NVButton* changeButton() const { return m_change; }
    QWidget* failureLine() const { return m_failure; }
    QuobiWait* waiting() const;

private:
    Actions m_actions;
    QLabel* m_place;
    NVButton* m_find;
    NVButton* m_change;
    NVWaitSlot* m_waitSlot;
    QWidget* m_failure;
};

} // namespace nv
