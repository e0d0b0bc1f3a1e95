// The list of choosable languages: Automatic, the ready languages and the
// beta ones, the chosen one marked; under it how saving the choice to the
// account went, and a note when beta languages are offered. Choosing goes
// through the language desk; the list draws itself again after every
// language change and every change of the desk.
#pragma once

#include "core/settingsdesks/LanguageDesk.h"

#include <QList>
#include <QWidget>

namespace nv {

class GuardState;
class LanguageRow;
class NVRunsText;

class LanguageChoices : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 8, kPadH = 16, kRadius = 14, kSmallText = 12;

    LanguageChoices(GuardState* state, LanguageDesk& desk, QWidget* parent = nullptr);

    // The live desk's backend with the choice's sound.
    static LanguageDesk::Backend deskBackend();
    // The second line of the Automatic row, in a language.
    static QString automaticLine(const QString& language);

    QList<LanguageRow*> rows() const;
    NVRunsText* statusLine() const { return m_status; }
    QWidget* betaNote() const { return m_betaNote; }

private:
    void build();
    void showStatus();

    GuardState* m_state;
    LanguageDesk& m_desk;
    QWidget* m_card = nullptr;
    NVRunsText* m_status = nullptr;
    QWidget* m_betaNote = nullptr;
};

} // namespace nv
