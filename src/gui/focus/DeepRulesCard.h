// What Deep Focus does on each kind of the account's devices, behind a
// disclosure that starts closed when the card is made and keeps its state
// as the card takes new texts: per device its
// name (this one marked with a chip) and its rules as bullets, then one
// closing line. It only draws the finished texts.
#pragma once

#include "core/focus/DeepStakeModel.h"

#include <QWidget>

class QAbstractButton;
class QVBoxLayout;

namespace nv {

class DeepRulesCard : public QWidget {
    Q_OBJECT
public:
    explicit DeepRulesCard(const DeepRulesModel& model, QWidget* parent = nullptr);

    const DeepRulesModel& model() const { return m_model; }
    // New texts (a price list come, another language); open or closed stays.
    void setModel(const DeepRulesModel& model);

    bool isOpen() const { return m_open; }
    void setOpen(bool open);
    QAbstractButton* toggle() const { return m_toggle; }
    QWidget* details() const { return m_details; }

private:
    void fill();

    DeepRulesModel m_model;
    bool m_open = false;
    QAbstractButton* m_toggle;
    QWidget* m_details;
    QVBoxLayout* m_list;
};

} // namespace nv
