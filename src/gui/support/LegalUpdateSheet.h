// Asks to agree to updated terms or privacy notice: what changed, links to
// read the new texts in the browser, and two choices of equal weight, agree
// now (saved on the account) or not now (asked again at the next start).
#pragma once

#include "core/support/LegalUpdateDesk.h"
#include "gui/kit/NVFitSheet.h"

#include <QPointer>

class QLabel;

namespace nv {

class NVButton;
class QuobiWait;

class LegalUpdateSheet : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 520;

    LegalUpdateSheet(const NVLegalRequired& required, LegalUpdateDesk& desk, OnMeasure onMeasure = {},
                     OnMeasure onFit = {}, QWidget* parent = nullptr);
    // Shows the sheet over `window` whenever the desk presents a record, and withdraws it when the desk does.
    static void follow(LegalUpdateDesk& desk, QWidget* window);

    NVButton* agreeButton() const { return m_agree; }
    NVButton* notNowButton() const { return m_notNow; }
    QWidget* errorRow() const { return m_errorRow; }
    QuobiWait* wait() const { return m_wait; }
    QList<NVButton*> readLinks() const { return m_links; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    LegalUpdateSheet(const NVLegalRequired& required, LegalUpdateDesk& desk, OnMeasure onMeasure, OnMeasure onFit,
                     QWidget* parent, Parts parts);
    void refresh();

    QPointer<LegalUpdateDesk> m_desk;
    std::optional<QString> m_announced;
    QList<NVButton*> m_links;
    QWidget* m_errorRow = nullptr;
    QLabel* m_error = nullptr;
    QuobiWait* m_wait = nullptr;
    NVButton* m_notNow = nullptr;
    NVButton* m_agree = nullptr;
};

} // namespace nv
