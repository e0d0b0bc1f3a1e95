/*
 * Stacks a label over a frameless date editor, with the label, holder and colours taken from
 * NVField's helpers. The editor's colours are set from the current view environment, not looked up
 * while painting, so they must be applied again when that environment changes.
 */
#include "gui/kit/NVDateField.h"

#include "gui/kit/NVField.h"
#include "gui/kit/NVFieldBox.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"

#include <QDateEdit>
#include <QLabel>

namespace nv {

NVDateField::NVDateField(const QString& label, QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = nvVStack(NVField::kSpacing, {}, this);
    QLabel* title = NVField::makeLabel(label, this);
    column->addWidget(title);

    m_input = new QDateEdit(this);
    m_input->setFrame(false);
    m_input->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_input->setCalendarPopup(true);
    column->addWidget(NVField::holdInput(this, m_input, title));
    NVField::colorInput(m_input, NVViewEnv::of(this));
}

bool NVDateField::event(QEvent* e)
{
    // Showing counts too, since the environment may have changed since construction.
    if (NVScope::isChange(this, e) || e->type() == QEvent::Show)
        NVField::colorInput(m_input, NVViewEnv::of(this));
    return QWidget::event(e);
}

} // namespace nv
