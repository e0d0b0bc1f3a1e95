// What Deep Focus does on each kind of the account's devices, behind a
// disclosure that starts closed each time the card is made: per device its
// name (this one marked with a chip) and its rules as bullets, then one
// closing line. It only draws the finished texts.
#pragma once

#include "core/focus/DeepStakeModel.h"

#include <QWidget>

class QAbstractButton;

namespace nv {

class DeepRulesCard : public QWidget {
    Q_OBJECT
public:
    explicit DeepRulesCard(const DeepRulesModel& model, QWidget* parent = nullptr);

    bool isOpen() const { return m_open; }
    void setOpen(bool open);
    QAbstractButton* toggle() const { return m_toggle; }
    QWidget* details() const { return m_details; }

private:
    bool m_open = false;
    QAbstractButton* m_toggle;
    QWidget* m_details;
};

} // namespace nv
