/*
 * Nests the column of sections in a painted backdrop, and the backdrop in a scroll area or, when
 * the owner scrolls, directly in the page's layout. Sections added to content() land on a body
 * widget inside column(). scrollArea() is null for a page that does not scroll.
 */
#include "gui/kit/NVScrollArea.h"
#include "gui/kit/QuobiPage.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>

namespace nv {

namespace {

class PageBackdrop : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter(this).fillRect(event->rect(), env.resolve(env.quobiColors.appBg));
    }
};

} // namespace

QuobiPage::QuobiPage(qreal maxWidth, bool scrolls, QWidget* parent) : QWidget(parent)
{
    auto* outer = nvVStack(0, {}, this);
    auto* backdrop = new PageBackdrop(this);
    // Qt no longer clears the background first, so paintEvent() must go on filling the whole
    // exposed rectangle.
    backdrop->setAttribute(Qt::WA_OpaquePaintEvent);
    auto* centre = nvHStack(0, {}, backdrop);
    // Nothing here is aligned: an aligned item keeps to its one-line height
    // guess and cuts off wrapped lines. Spacers take what is left instead.
    m_column = new QWidget(backdrop);
    m_column->setMaximumWidth(int(maxWidth));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    m_column->setSizePolicy(policy);
    auto* upright = nvVStack(0, {}, m_column);
    auto* body = new QWidget(m_column);
    body->setSizePolicy(policy);
    m_content = nvVStack(kSpacing, {kPadH, kPadTop, kPadH, kPadBottom}, body);
    upright->addWidget(body);
    upright->addStretch(1);
    centre->addStretch(0);
    // The column grows first, up to its maximum; the spacers halve the rest. With a maximum of 720
    // in a width of 1000, each side gets 140.
    centre->addWidget(m_column, 100);
    centre->addStretch(0);
    if (!scrolls) {
        outer->addWidget(backdrop);
        return;
    }
    m_scroll = new QScrollArea(this);
    nvPlainScroll(m_scroll, backdrop);
    outer->addWidget(m_scroll);
}

} // namespace nv
