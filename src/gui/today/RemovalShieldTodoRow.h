// The removal shield offer as a row of the Today page's to-do list: its title,
// why it helps, and the same two answers as the offer card.
#pragma once

#include <QWidget>

namespace nv {

class GuardState;
class RemovalShieldAnswer;
class RemovalShieldDesk;

class RemovalShieldTodoRow : public QWidget {
    Q_OBJECT
public:
    RemovalShieldTodoRow(GuardState& state, RemovalShieldDesk& desk, QWidget* parent = nullptr);

    RemovalShieldAnswer* answer() const { return m_answer; }

private:
    RemovalShieldAnswer* m_answer;
};

} // namespace nv
