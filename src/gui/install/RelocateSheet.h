// The relocation offer as the person sees it: the mascot, a title and one
// line for the offer, a password note and an eject box where they apply, the
// progress or failure of an accepted offer, and accept and decline buttons.
// Everything is drawn from the desk on every change; Return accepts and
// Escape declines, except while the desk works.
#pragma once

#include "core/install/RelocateDesk.h"

#include <QWidget>

class QCheckBox;
class QLabel;

namespace nv {

class NVButton;
class QuobiWait;

class RelocateSheet : public QWidget {
    Q_OBJECT
public:
    explicit RelocateSheet(RelocateDesk& desk, QWidget* parent = nullptr);

    static QString art(const NVRelocate::Offer& offer);
    static QString title(const NVRelocate::Offer& offer, const QString& app);
    static QString line(const NVRelocate::Offer& offer, const NVRelocate::Facts& facts, const QString& app);
    static QString button(const NVRelocate::Offer& offer, const QString& app);

    NVButton* accept() const { return m_accept; }
    NVButton* decline() const { return m_decline; }
    QCheckBox* ejectBox() const { return m_eject; }
    QLabel* passwordNote() const { return m_password; }
    NVButton* ownFolder() const { return m_ownFolder; }
    QString titleText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void update();

    RelocateDesk& m_desk;
    QWidget* m_head = nullptr;
    NVRelocate::Offer m_headOffer;
    QLabel* m_line;
    QLabel* m_password;
    NVButton* m_ownFolder;
    QCheckBox* m_eject;
    QuobiWait* m_wait;
    QWidget* m_failure;
    QLabel* m_failureText;
    NVButton* m_accept;
    NVButton* m_decline;
};

// The one floating window that holds the sheet; declining closes it.
namespace RelocateWindow {
// Creates the window the first time, then brings it forward.
void show(RelocateDesk& desk);
QWidget* window();
} // namespace RelocateWindow

} // namespace nv
