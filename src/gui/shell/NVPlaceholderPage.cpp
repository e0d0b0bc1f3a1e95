/*
 * Builds a page of one header above empty space, and swaps that header when a scope change brings
 * a different title.
 */
#include "gui/shell/NVPlaceholderPage.h"

#include "gui/design/NVMetrics.h"
#include "gui/kit/NVPageHeader.h"
#include "gui/kit/NVScope.h"

#include <QVBoxLayout>

namespace nv {

NVPlaceholderPage::NVPlaceholderPage(std::function<QString()> title, QWidget* parent)
    : QWidget(parent), m_title(std::move(title))
{
    m_layout = new QVBoxLayout(this);
    const int pad = int(NV::Space::gutterDesktop);
    m_layout->setContentsMargins(pad, pad, pad, pad);
    // The stretch takes the spare height; showTitle() inserts the header at index 0, so it stays
    // above.
    m_layout->addStretch(1);
    showTitle();
}

void NVPlaceholderPage::showTitle()
{
    const QString title = m_title();
    // While no header exists the titles are not compared, so even an empty first title gets its
    // header.
    if (m_header && title == m_shown)
        return;
    m_shown = title;
    // The header takes its title once, so a new language gets a new header.
    delete m_header;
    m_header = new NVPageHeader(QString(), title, std::nullopt, std::nullopt, nullptr, this);
    m_header->setObjectName(QStringLiteral("nv.page.header"));
    m_layout->insertWidget(0, m_header);
}

bool NVPlaceholderPage::event(QEvent* event)
{
    if (NVScope::isChange(this, event))
        showTitle();
    return QWidget::event(event);
}

} // namespace nv
