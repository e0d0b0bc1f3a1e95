#include "gui/kit/QuobiSegmentedBar.h"

#include "core/l10n/NVText.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVChoiceButton.h"
#include "gui/kit/NVChoiceGroup.h"
#include "gui/kit/NVFlowLayout.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

using Bar = QuobiSegmentedBar;

class Segment : public NVChoiceButton {
public:
    Segment(const QString& title, QWidget* parent)
        : NVChoiceButton(QuobiTokens::Radius::segment, parent)
    {
        setText(title);
        setAccessibleName(title);
        QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QSize sizeHint() const override
    {
        const QSizeF title = layout(NVViewEnv::of(this), -1).size();
        return QSizeF(std::ceil(title.width() + 2 * Bar::kPadH), heightFor(title.height())).toSize();
    }

    // Laid narrower than its title (a bar narrower than any one segment),
    // the title wraps and the segment grows to its lines.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        return int(heightFor(layout(NVViewEnv::of(this), titleWidth(width)).size().height()));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QRectF face = pill();
        if (isSelected()) {
            NVSurface::pressLip(p, face, QuobiTokens::Radius::segment, env.resolve(env.palette.accentDeep), Bar::kLip);
            NVSurface::fill(p, face, QuobiTokens::Radius::segment, env.resolve(env.palette.accent));
        }
        // Several lines, if any, are centred.
        const TypeLayout title = layout(env, titleWidth(width()));
        p.setPen(env[isSelected() ? NVRoleKey::buttonText : NVRoleKey::text2]);
        title.draw(p, QPointF(Bar::kPadH, face.center().y() - title.size().height() / 2));
    }

    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    // The lip shows under the pill, in the bar's padding.
    QRectF pill() const { return QRectF(0, 0, width(), height() - Bar::kLip); }

    static qreal titleWidth(int width) { return std::max(1.0, width - 2 * Bar::kPadH); }
    static qreal heightFor(qreal titleHeight)
    {
        return std::ceil(std::max(Bar::kMinHeight, titleHeight + 2 * Bar::kPadV) + Bar::kLip);
    }

    // Measured unbounded; drawn across the segment's width.
    TypeLayout layout(const NVViewEnv& env, qreal width) const
    {
        const TypeSetting setting = QuobiTokens::Typography::buttonSm.macSetting(env.textSize, env.script);
        return TypeLayout(text(), setting, width, width > 0 ? Qt::AlignHCenter : Qt::AlignLeft, layoutDirection());
    }
};

} // namespace

QuobiSegmentedBar::QuobiSegmentedBar(const QString& label, const QList<NVChoice>& options, QWidget* parent)
    : QWidget(parent), m_group(new NVChoiceGroup(this))
{
    NVAccessible::install();
    setAccessibleName(label);
    setAttribute(Qt::WA_TranslucentBackground);
    // As wide as its segments in a row where they fit; narrower, they wrap
    // to rows of their own, as words do.
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    auto* flow = new NVFlowLayout(kGap, kGap, this);
    flow->setContentsMargins(int(kGap), int(kGap), int(kGap), int(kGap - kLip));
    connect(m_group, &NVChoiceGroup::selectionChanged, this, &QuobiSegmentedBar::selectionChanged);
    connect(m_group, &NVChoiceGroup::picked, this, &QuobiSegmentedBar::picked);
    setOptions(options);
}

void QuobiSegmentedBar::setOptions(const QList<NVChoice>& options)
{
    m_options = options;
    // The group lets go of the old segments before they go.
    const QList<NVChoiceButton*> old = segments();
    m_group->setButtons({}, {});
    qDeleteAll(old);
    QLayout* flow = layout();
    QList<NVChoiceButton*> buttons;
    QList<QVariant> values;
    for (qsizetype i = 0; i < options.size(); ++i) {
        auto* segment = new Segment(options.at(i).title, this);
        // Where the segment stands among the others, for screen readers: "2 / 3".
        segment->setAccessibleDescription(nv::tr("%lld / %lld", qint64(i + 1), qint64(options.size())));
        flow->addWidget(segment);
        buttons << segment;
        values << options.at(i).value;
    }
    m_group->setButtons(buttons, values);
    updateGeometry();
}

QSize QuobiSegmentedBar::sizeHint() const
{
    // Ideally every segment in one row, however wide that is.
    const QMargins m = layout()->contentsMargins();
    int width = m.left() + m.right();
    for (const NVChoiceButton* segment : segments())
        if (!segment->isHidden())
            width += segment->sizeHint().width() + (width > m.left() + m.right() ? int(kGap) : 0);
    return {width, layout()->heightForWidth(width)};
}

QSize QuobiSegmentedBar::minimumSizeHint() const
{
    // Narrower, the segments wrap; the height then follows the width.
    return {layout()->minimumSize().width(), 0};
}

QList<NVChoiceButton*> QuobiSegmentedBar::segments() const { return m_group->buttons(); }

QVariant QuobiSegmentedBar::selection() const { return m_group->selection(); }

void QuobiSegmentedBar::setSelection(const QVariant& value) { m_group->setSelection(value); }

void QuobiSegmentedBar::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    NVSurface::fill(p, rect(), kBarRadius, env[NVRoleKey::raised]);
}

} // namespace nv
