// The removal shield offer's two answers, turn on and not now, side by side in
// equal columns (one above the other below 300 points), disabled while a
// request is with the engine. The offer card and the to-do row share it.
#pragma once

#include "gui/kit/NVButtonStyle.h"

#include <QWidget>

namespace nv {

class GuardState;
class NVButton;
class RemovalShieldDesk;

class RemovalShieldAnswer : public QWidget {
    Q_OBJECT
public:
    RemovalShieldAnswer(GuardState& state, RemovalShieldDesk& desk, NVButtonStyle::Size size, QWidget* parent = nullptr);

    NVButton* turnOn() const { return m_on; }
    NVButton* notNow() const { return m_notNow; }

private:
    NVButton* m_on;
    NVButton* m_notNow;
};

} // namespace nv
