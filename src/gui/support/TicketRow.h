// One ticket in the help sheet's list: a plain row button with the ticket's
// reference and topic at the leading edge and whether it is open or closed
// at the trailing edge. Pressing it opens or closes the ticket's thread.
#pragma once

#include "gui/kit/NVPressable.h"

class QLabel;

namespace nv {

class TicketRow : public NVPressable {
    Q_OBJECT
public:
    TicketRow(const QString& title, const QString& state, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    QLabel* stateLabel() const { return m_state; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_title;
    QLabel* m_state;
};

} // namespace nv
