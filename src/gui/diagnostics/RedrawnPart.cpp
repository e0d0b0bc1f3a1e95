#include "gui/diagnostics/RedrawnPart.h"

#include <QLayout>
#include <QWidget>

namespace nv {

void RedrawnPart::show(QWidget* next)
{
    if (m_current) {
        // The layout hands back the old widget's item, which is ours to delete.
        delete m_holder->layout()->replaceWidget(m_current, next);
        delete m_current;
    } else {
        m_holder->layout()->addWidget(next);
    }
    m_current = next;
}

} // namespace nv
