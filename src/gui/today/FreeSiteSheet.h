// The pass sheet of a site on the person's own block list: the request steps
// for that site, opened at the confirmation of the later door. It closes
// itself when the steps end (not now, the countdown over) as well as through
// each close of the steps.
#pragma once

#include <QDialog>

#include <functional>

namespace nv {

class DoorDesk;
class FreeStepView;
class GuardState;

class FreeSiteSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 600;

    struct Actions {
        std::function<void()> onSignIn;
        std::function<void()> onUseWallet;
    };

    FreeSiteSheet(QString domain, GuardState& state, DoorDesk& doors, Actions actions, QWidget* parent = nullptr);

    // Opens the sheet over `page`: signing in closes it and goes to the
    // account; the wallet closes it and calls `useWallet` instead of `done`.
    static FreeSiteSheet* open(QWidget* page, GuardState& state, DoorDesk& doors, const QString& domain,
                               std::function<void()> done, std::function<void()> useWallet);

    QString domain() const { return m_domain; }
    FreeStepView* steps() const { return m_steps; }

private:
    void retitle();
    void fitHeight();

    QString m_domain;
    Actions m_actions;
    FreeStepView* m_steps = nullptr;
};

} // namespace nv
