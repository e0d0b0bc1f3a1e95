// The Today page's invitation to turn the removal shield on: the padlock, a
// title, why it helps, and turn-on and not-now buttons (disabled while the
// request is with the engine). The page shows it only while the offer is due.
#pragma once

#include <QWidget>

namespace nv {

class GuardState;
class NVButton;
class RemovalShieldAnswer;
class RemovalShieldDesk;

class RemovalShieldOfferCard : public QWidget {
    Q_OBJECT
public:
    RemovalShieldOfferCard(GuardState& state, RemovalShieldDesk& desk, QWidget* parent = nullptr);

    NVButton* turnOn() const;
    NVButton* notNow() const;

private:
    RemovalShieldAnswer* m_answer;
};

} // namespace nv
