// How the person is doing: the on-track figure, up to two lines of
// comparison and seven feathers of which the streak's days are lit. The
// whole card is one button that opens the progress page.
#pragma once

#include "core/todaydesks/NVHowDoing.h"
#include "gui/kit/NVPressable.h"

#include <functional>

namespace nv {

class HowDoingCard : public NVPressable {
    Q_OBJECT
public:
    static constexpr int kFeathers = 7;

    HowDoingCard(const NVHowDoing& how, int feathersLit, std::function<void()> open, QWidget* parent = nullptr);

    int feathersLit() const { return m_lit; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_lit = 0;
};

} // namespace nv
