/*
 * Builds a fixed column of heading row, text and button once, then paints the rounded surface, its
 * border and the glyph by hand. The glyph has no widget: a spacer in the heading row reserves its
 * place, and glyphRect() turns the spacer's laid-out position into the rectangle that paintEvent()
 * draws in.
 */
#include "gui/focus/DeepOfflineCard.h"

#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/V3Button.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QPainter>
#include <QVBoxLayout>

namespace nv {

DeepOfflineCard::DeepOfflineCard(const QString& title, const QString& line, const QString& tryAgain,
                                 std::function<void()> onRetry, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.deep.offline"));
    // The surface is painted with rounded corners, so what lies behind the card has to show
    // through outside them.
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(title);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(int(kPadding), int(kPadding), int(kPadding), int(kPadding));
    column->setSpacing(int(kSpacing));
    auto* head = new QHBoxLayout;
    head->setSpacing(0);
    // The glyph's place, which the card paints; a box layout puts no spacing
    // beside a spacer, so the gap before the title is a spacer of its own.
    m_glyph = new QSpacerItem(int(kGlyph), int(kGlyph), QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The layout owns the spacer from here on; m_glyph is kept only to read its geometry later.
    head->addItem(m_glyph);
    head->addSpacing(int(kSpacing));
    m_title = new FocusText(title, QuobiTokens::Typography::doorTitle, std::nullopt, true, this);
    m_title->setObjectName(QStringLiteral("nv.deep.offlineTitle"));
    m_title->setAccessibleName(title);
    NVAccessible::markHeading(m_title);
    head->addWidget(m_title, 1);
    column->addLayout(head);
    auto* text = new FocusText(line, QuobiTokens::Typography::small, &QuobiColors::ink2, true, this);
    text->setAccessibleName(line);
    column->addWidget(text);
    m_retry = new V3Button(tryAgain, V3ButtonKind::violet, true, false, this);
    m_retry->setObjectName(QStringLiteral("nv.deep.offlineRetry"));
    m_retry->setAccessibleName(tryAgain);
    nvSheetMeasure(m_retry, QStringLiteral("main"));
    // The button's handler holds the callback, and an empty one makes the click do nothing.
    connect(m_retry, &QAbstractButton::clicked, this, [onRetry = std::move(onRetry)] {
        if (onRetry)
            onRetry();
    });
    column->addWidget(m_retry);
}

void DeepOfflineCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const NVViewEnv env = NVViewEnv::of(this);
    NVSurface::fill(p, QRectF(rect()), kRadius, env.resolve(env.quobiColors.surface));
    NVSurface::insideBorder(p, QRectF(rect()), kRadius, env.resolve(env.quobiColors.line), kBorder);
    NVSymbols::paint(p, QStringLiteral("wifi.slash"), glyphRect(), env.resolve(env.quobiColors.badInk),
                     NVSymbols::Weight::semibold);
}

// Valid once the layout has run. The row may be taller than the glyph, which is then centred: with
// a spacer at y 12 and 21 high, center() gives 22, so the glyph runs from 22 - 8 + 0.5 = 14.5 to
// 30.5, with 2.5 free above and below.
QRectF DeepOfflineCard::glyphRect() const
{
    const QRect space = m_glyph->geometry();
    return {space.center().x() - kGlyph / 2 + 0.5, space.center().y() - kGlyph / 2 + 0.5, kGlyph, kGlyph};
}

} // namespace nv
