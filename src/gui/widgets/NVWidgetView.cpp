/*
 * Turns one input into one content widget and replaces that widget when a new input would draw
 * differently. setInput compares through drawsAlike, then build resolves the palette, picks a
 * family layout or the message card, and puts the result into the view's single box layout. The
 * palette and comparison helpers are static, so a host can ask them without making a view.
 */
#include "gui/widgets/NVWidgetView.h"

#include "gui/design/NVAppearance.h"
#include "gui/widgets/NVWidgetContext.h"
#include "gui/widgets/NVWidgetLabel.h"
#include "gui/widgets/NVWidgetLayouts.h"
#include "gui/widgets/NVWidgetType.h"
#include "platform/AppearancePortal.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace nv {

namespace {

// "Demo", as written, in a thin rounded outline.
class DemoBadge : public NVWidgetLabel {
public:
    DemoBadge(const NVWidgetPalette& palette, QWidget* parent)
        : NVWidgetLabel(QStringLiteral("Demo"), NVWidgetType::head(), palette.text2, 1, parent), m_edge(palette.control)
    {
        setObjectName(QStringLiteral("demo"));
        setContentsMargins(6, 2, 6, 2);
        setAccessibleName(QString());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The label paints its text first; the outline then goes over it, moved in by half a point
        // so that its 1 point line is not clipped.
        NVWidgetLabel::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.strokePath(shape, QPen(m_edge, 1));
    }

private:
    QColor m_edge;
};

} // namespace

NVWidgetView::Environment NVWidgetView::Environment::current()
{
    Environment e;
    const platform::AppearancePortal::Values& v = platform::AppearancePortal::shared().values();
    // A value the portal does not give counts as a light scheme and, below, as normal contrast.
    e.schemeDark = v.dark.value_or(false);
    e.increasedContrast = v.highContrast.value_or(false);
    e.dts = NVAppearance::shared().textSize();
    return e;
}

NVWidgetView::NVWidgetView(Input input, NVWidgetOpen open, QWidget* parent)
    : QWidget(parent), m_input(std::move(input)), m_open(std::move(open))
{
    setObjectName(QStringLiteral("nv.widget"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    // The layout has to exist by now, since build adds the content to it.
    build();
}

bool NVWidgetView::drawsAlike(const Input& a, const Input& b)
{
    // The moment and the snapshot's writing time draw nothing of their own;
    // both hosts pass a new moment with every state change.
    if (a.family != b.family || a.look != b.look || a.contrastOverride != b.contrastOverride
        || !(a.environment == b.environment) || a.snapshot.has_value() != b.snapshot.has_value())
        return false;
    // The test above found both snapshots present or both absent, so here neither input has one.
    if (!a.snapshot)
        return true;
    NVWidgetSnapshot left = *a.snapshot;
    // Giving the copy the other's writing time lets the plain comparison cover every other field,
    // including fields added to the snapshot later.
    left.writtenAt = b.snapshot->writtenAt;
    return left == *b.snapshot;
}

void NVWidgetView::setInput(const Input& input)
{
    // The comparison has to come before m_input is overwritten. The new input is stored even when
    // nothing is rebuilt, so input() returns the latest moment.
    const bool alike = drawsAlike(input, m_input);
    m_input = input;
    if (!alike)
        build();
}

NVWidgetPalette NVWidgetView::palette(const Input& input)
{
    const auto appearance = input.snapshot ? std::optional(input.snapshot->appearance) : std::nullopt;
    // An override wins in both directions: false turns contrast off even where the desktop asks
    // for more.
    const bool contrast = input.contrastOverride.value_or(input.environment.increasedContrast);
    return NVWidgetPalette::resolve(appearance, input.environment.schemeDark, contrast, input.look);
}

NVWidgetSnapshot::Appearance NVWidgetView::chosenAppearance()
{
    switch (NVAppearance::shared().mode()) {
    case NVAppearance::Mode::dark: return NVWidgetSnapshot::Appearance::dark;
    case NVAppearance::Mode::light: return NVWidgetSnapshot::Appearance::light;
    case NVAppearance::Mode::system: break;
    }
    return NVWidgetSnapshot::Appearance::system;
}

bool NVWidgetView::showsLayout(const std::optional<NVWidgetSnapshot>& snapshot)
{
    // build reads both the snapshot and its improvement block without further checks, relying on
    // this test for both.
    return snapshot && snapshot->setup != NVWidgetSnapshot::Setup::notInstalled && snapshot->improvement;
}

void NVWidgetView::build()
{
    if (m_content) {
        // deleteLater waits for the event loop, so the old content is hidden first; otherwise it
        // would still show and take room beside the new one. The delay also keeps it alive if the
        // rebuild began in one of its own signals.
        m_content->hide();
        m_content->deleteLater();
    }
    const NVWidgetPalette pal = palette(m_input);
    QWidget* content = nullptr;
    if (showsLayout(m_input.snapshot)) {
        const NVWidgetContext c{*m_input.snapshot, *m_input.snapshot->improvement, m_input.date, pal,
                                m_input.environment.dts, m_input.family};
        switch (m_input.family) {
        case NVWidgetFamily::small: content = NVWidgetLayouts::small(c); break;
        case NVWidgetFamily::medium: content = NVWidgetLayouts::medium(c); break;
        // Only the large and extra-large layouts receive the callback that opens addresses.
        case NVWidgetFamily::large: content = NVWidgetLayouts::large(c, m_open); break;
        case NVWidgetFamily::extraLarge: content = NVWidgetLayouts::extraLarge(c, m_open); break;
        }
    } else {
        content = NVWidgetLayouts::message(pal, m_input.snapshot);
    }
    m_content = content;
    QPalette p = content->palette();
    // Children that set no text colour of their own inherit this one from the content.
    p.setColor(QPalette::WindowText, pal.text);
    content->setPalette(p);
    layout()->addWidget(content);
    if (m_input.snapshot && m_input.snapshot->isDemo) {
        // The badge is a child of the content, so the next rebuild removes both together.
        auto* badge = new DemoBadge(pal, content);
        badge->adjustSize();
        // It sits outside any layout, 8 in from the bottom right corner of the family's nominal
        // size, not the view's current size. In a family 170 wide, a badge 40 wide starts at 122.
        // adjustSize has to run first, since its width and height are used here.
        badge->move(int(NVWidgetFamilies::size(m_input.family).width()) - badge->width() - 8,
                    int(NVWidgetFamilies::size(m_input.family).height()) - badge->height() - 8);
        badge->raise();
    }
}

} // namespace nv
