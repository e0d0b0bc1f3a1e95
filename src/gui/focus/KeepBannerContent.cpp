/*
 * Builds one row from a model and paints the face behind it. The texts are set once in the
 * constructor, so a changed model needs a new widget, which KeepBannerView makes. Both buttons
 * only pass their clicks to the callbacks given.
 */
#include "gui/focus/KeepBannerContent.h"

#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/V3Art.h"
#include "gui/kit/V3SoftButton.h"

#include <QKeyEvent>
#include <QPainter>
#include "gui/kit/NVSurface.h"

namespace nv {

namespace {

// The close mark: a bold cross in ink2, centred in a square that is
// clickable all over.
class KeepBannerClose : public QAbstractButton {
public:
    explicit KeepBannerClose(QWidget* parent) : QAbstractButton(parent)
    {
        setFixedSize(int(KeepBannerContent::kCloseSide), int(KeepBannerContent::kCloseSide));
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        // Half of the 44-point side gives a radius of 22, so the focus ring is a circle.
        new NVFocusRing(this, {std::nullopt, 2, KeepBannerContent::kCloseSide / 2});
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // With a side of 44 and a glyph of 14 the cross starts (44 - 14) / 2 = 15 points from each
        // edge.
        const qreal g = KeepBannerContent::kCloseGlyph;
        NVSymbols::paint(p, QStringLiteral("xmark"), QRectF((width() - g) / 2, (height() - g) / 2, g, g),
                         env.resolve(env.quobiColors.ink2), NVSymbols::Weight::bold);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // The base class handles the space bar itself; Return and Enter are added here. The click
        // may lead to the banner being retired, so nothing of the button is touched after it.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }
};

} // namespace

KeepBannerContent::KeepBannerContent(const KeepBannerModel& model, std::function<void()> onAdd,
                                     std::function<void()> onHide, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("keep-banner"));
    setAccessibleName(model.text);
    // A minimum and not a fixed height, because the sentence wraps and may need more lines in a
    // narrow card. It equals the side of the close button.
    setMinimumHeight(int(kMinHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Only the leading edge has a margin, so the close button's square reaches the banner's other
    // edge.
    auto* row = nvHStack(kSpacing, {kLeading, 0, 0, 0}, this);
    row->addWidget(new V3Art(QStringLiteral("prop_10_gold_coin"), kCoinWidth, this), 0, Qt::AlignVCenter);
    auto* text = new FocusText(model.text, QuobiTokens::Typography::small, std::nullopt, true, this);
    text->setObjectName(QStringLiteral("nv.keepBanner.text"));
    // The stretch of 1 gives the text all the spare width and keeps both buttons at the end of the
    // row.
    row->addWidget(text, 1, Qt::AlignVCenter);
    row->addSpacing(int(kMinGap));
    m_add = new V3SoftButton(model.addTitle, this);
    m_add->setObjectName(QStringLiteral("nv.keepBanner.add"));
    // The callback is copied into the connection; an empty one leaves the button without effect.
    connect(m_add, &QAbstractButton::clicked, this, [onAdd] {
        if (onAdd)
            onAdd();
    });
    row->addWidget(m_add, 0, Qt::AlignVCenter);
    m_hide = new KeepBannerClose(this);
    m_hide->setObjectName(QStringLiteral("nv.keepBanner.hide"));
    m_hide->setAccessibleName(model.hideLabel);
    m_hide->setToolTip(model.hideLabel);
    connect(m_hide, &QAbstractButton::clicked, this, [onHide] {
        if (onHide)
            onHide();
    });
    row->addWidget(m_hide, 0, Qt::AlignVCenter);
}

void KeepBannerContent::paintEvent(QPaintEvent*)
{
    // The colours are resolved at each paint, so a new appearance needs only a repaint.
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    NVSurface::box(p, QRectF(rect()), kRadius, env.resolve(env.quobiColors.surface), env.resolve(env.quobiColors.line));
}

} // namespace nv
