// The first step: the mascot's greeting, one large button per ready
// language (the current one first, Return picks it), a language menu in the
// corner that changes the language without leaving the step, and a warning
// while the application runs from a place it must be moved out of.
#pragma once

#include <QList>
#include <QWidget>

class QToolButton;

namespace nv {

class NVButton;
class OnboardingHead;
class OnboardingModel;

class WelcomeStep : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 20, kButtonSpacing = 8, kButtonsMaxWidth = 320;

    WelcomeStep(OnboardingModel& model, bool translocated, QWidget* parent = nullptr);

    OnboardingHead* head() const { return m_head; }
    QList<NVButton*> languageButtons() const { return m_buttons; }
    QToolButton* languageMenu() const { return m_menu; }

private:
    OnboardingHead* m_head;
    QList<NVButton*> m_buttons;
    QToolButton* m_menu;
};

} // namespace nv
