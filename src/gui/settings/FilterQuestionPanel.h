// The question under a filter's row before its request goes out: what will
// happen, and a button to leave the filter as it is (also Escape) beside one
// to go ahead. An engine that cannot schedule a turn-off gets no go button
// for one: the wait can only be started there by updating the engine.
#pragma once

#include "core/settings/NVFilter.h"

#include <QWidget>

#include <functional>

namespace nv {

class NVButton;

class FilterQuestionPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 12, kPadV = 16, kColumnsMin = 300;

    FilterQuestionPanel(NVFilter filter, bool turningOn, bool canSchedule, bool busy, bool divider,
                        std::function<void()> onKeep, std::function<void()> onGo, QWidget* parent = nullptr);

    NVButton* keepButton() const { return m_keep; }
    NVButton* goButton() const { return m_go; }

    static QString explanation(NVFilter filter, bool turningOn, bool canSchedule);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    NVButton* m_keep;
    NVButton* m_go = nullptr;
};

} // namespace nv
