// The full-form hero's place for the focus area's keep banner: the banner
// shows only while this computer is linked to an account, and goes when
// the link does. The banner itself decides what it shows.
#pragma once

#include <QWidget>

#include <functional>

namespace nv {

class GuardState;

class HeroBannerRow : public QWidget {
    Q_OBJECT
public:
    using Maker = std::function<QWidget*(GuardState& state, QWidget* parent)>;

    // Without a maker the row stays empty.
    HeroBannerRow(GuardState& state, Maker banner, QWidget* parent = nullptr);

    QWidget* banner() const { return m_banner; }

private:
    void follow();

    GuardState& m_state;
    Maker m_maker;
    QWidget* m_banner = nullptr;
};

} // namespace nv
