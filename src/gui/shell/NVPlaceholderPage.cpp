#include "gui/shell/NVPlaceholderPage.h"

#include "gui/design/NVMetrics.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVScope.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nv {

NVPlaceholderPage::NVPlaceholderPage(std::function<QString()> title, QWidget* parent)
    : QWidget(parent), m_title(std::move(title))
{
    auto* layout = new QVBoxLayout(this);
    const int pad = int(NV::Space::gutterDesktop);
    layout->setContentsMargins(pad, pad, pad, pad);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("nv.page.title"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    nvType(m_label, NV::Typography::displayM);
    m_label->setText(m_title());
    m_label->setAccessibleName(m_label->text());
    layout->addWidget(m_label);
    layout->addStretch(1);
}

QString NVPlaceholderPage::title() const
{
    return m_label->text();
}

bool NVPlaceholderPage::event(QEvent* event)
{
    if (NVScope::isChange(this, event)) {
        m_label->setText(m_title());
        m_label->setAccessibleName(m_label->text());
    }
    return QWidget::event(event);
}

} // namespace nv
