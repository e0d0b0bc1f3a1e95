// The second step: where the person lives (the country found from this
// machine's region setting, to confirm or change), an optional gender, and
// the line that says what the step's button agrees to. The answers live in
// the flow model; the step follows them as they change.
#pragma once

#include <QList>
#include <QWidget>

class QLabel;

namespace nv {

class NVButton;
class NVLinkedText;
class NVNudge;
class NVSetupChip;
class NVStateTag;
class OnboardingHead;
class OnboardingModel;

class PlaceStep : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 20, kRowSpacing = 8, kRowPadV = 12, kCardInset = 16, kCardRadius = 14;
    static constexpr qreal kChipSpacing = 8, kButtonSpacing = 12;

    explicit PlaceStep(OnboardingModel& model, QWidget* parent = nullptr);

    OnboardingHead* head() const { return m_head; }
    QLabel* countryName() const { return m_country; }
    QLabel* suggestedNote() const { return m_suggested; }
    NVButton* confirmButton() const { return m_confirm; }
    NVStateTag* confirmedTag() const { return m_confirmed; }
    NVButton* changeButton() const { return m_change; }
    QList<NVSetupChip*> genderChips() const { return m_chips; }
    NVLinkedText* agreement() const { return m_agreement; }
    QLabel* welcomeBack() const { return m_welcomeBack; }

private:
    void refresh();

    OnboardingModel& m_model;
    OnboardingHead* m_head;
    QLabel* m_welcomeBack = nullptr;
    QLabel* m_country;
    QLabel* m_suggested;
    NVButton* m_confirm;
    NVStateTag* m_confirmed;
    NVButton* m_change;
    QList<NVSetupChip*> m_chips;
    NVLinkedText* m_agreement;
    NVNudge* m_nudge;
};

} // namespace nv
