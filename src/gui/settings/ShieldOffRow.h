// The removal section's row while the removal shield is on: a button that
// asks the engine to switch it off after its wait, or, once a turn-off is
// waiting, the day it happens and a button to keep the shield on. Disabled
// while a request runs.
#pragma once

#include <QWidget>

namespace nv {

class GuardState;
class NVButton;
class ShieldOffDesk;

class ShieldOffRow : public QWidget {
    Q_OBJECT
public:
    ShieldOffRow(GuardState& state, ShieldOffDesk& desk, QWidget* parent = nullptr);

    // "Tuesday 12 November 09:05": English day and month names whatever the language.
    static QString offText(const QDateTime& offAt);

    NVButton* button() const { return m_button; }

private:
    void rebuild();

    GuardState& m_state;
    ShieldOffDesk& m_desk;
    NVButton* m_button = nullptr;
};

} // namespace nv
