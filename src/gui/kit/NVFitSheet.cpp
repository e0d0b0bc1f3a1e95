#include "gui/kit/NVFitSheet.h"

#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVOnScreen.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScrollArea.h"
#include "gui/kit/NVStack.h"

#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidgetItem>

#include <cmath>

namespace nv {

namespace {
const char* const kMeasureName = "nvSheetMeasure";

// What the sheet's column would give the part at a width (its limits and
// policy included); the body's scroll area holds it at the same height.
int heightAt(QWidget* widget, int width)
{
    QWidgetItem item(widget);
    return item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height();
}
} // namespace

void nvSheetMeasure(QWidget* widget, const QString& name) { widget->setProperty(kMeasureName, name); }

void nvTitleSheetWindow(QWidget* sheet)
{
    if (sheet->windowTitle().isEmpty())
        sheet->setWindowTitle(sheet->accessibleName());
}

NVFitSheet::NVFitSheet(qreal width, qreal padding, qreal spacing, bool whole, OnMeasure onMeasure, QWidget* head,
                       QWidget* body, QWidget* foot, QWidget* parent)
    : QDialog(parent), m_width(width), m_padding(padding), m_spacing(spacing), m_whole(whole),
      m_onMeasure(std::move(onMeasure)), m_head(head), m_body(body), m_foot(foot)
{
    if (parent) {
        setWindowModality(Qt::WindowModal);
        parent->window()->installEventFilter(this); // a smaller window lowers the cap
    }
    // The body's view clips what it scrolls, so it reaches into the padding
    // by a gutter that holds the rings of controls flush with its sides, and
    // into the gaps above and below it for those flush with its top or end;
    // head, body and foot still stand `padding` and `spacing` apart.
    const qreal gutter = m_gutter = whole ? 0 : std::min(padding, NVFocusRing::reach());
    const int room = m_ringRoom = whole ? 0 : int(std::floor(std::min(spacing, NVFocusRing::reach())));
    m_column = nvVStack(spacing - room, {padding - gutter, padding, padding - gutter, padding}, this);
    m_column->setSizeConstraint(QLayout::SetNoConstraint);
    m_headRow = nvVStack(0, {gutter, 0, gutter, 0});
    m_headRow->addWidget(head);
    m_column->addLayout(m_headRow);
    if (whole) {
        m_column->addWidget(body);
    } else {
        m_scroller = new QScrollArea(this);
        // The body's page, which takes the head and the foot in too when they leave the body too little room.
        auto* page = new QWidget;
        m_page = nvVStack(spacing, {gutter, qreal(room), gutter, qreal(room)}, page);
        m_page->addWidget(body);
        nvPlainScroll(m_scroller, page);
        m_column->addWidget(m_scroller, 1);
        connect(m_scroller->verticalScrollBar(), &QScrollBar::valueChanged, this, &NVFitSheet::publishFrames);
    }
    m_footRow = nvVStack(0, {gutter, 0, gutter, 0});
    m_footRow->addWidget(foot);
    m_column->addLayout(m_footRow);
    for (QWidget* part : {head, body, foot})
        part->installEventFilter(this);
    // A window of its own: the look and text size do not pass to it from its parent.
    nvRoot(this);
    nvKeepOnScreen(this);
    refit();
}

qreal NVFitSheet::heightCap() const
{
    if (m_whole)
        return QWIDGETSIZE_MAX;
    qreal cap = m_maxHeight;
    if (QWidget* owner = parentWidget())
        cap = std::min<qreal>(cap, owner->window()->height());
    // Nor taller than its screen leaves it.
    if (const QRect room = nvRoomFor(this); room.isValid())
        cap = std::min<qreal>(cap, room.height());
    return cap;
}

void NVFitSheet::refit()
{
    if (m_fitting)
        return;
    m_fitting = true;
    const int inner = int(std::floor(m_width - 2 * m_padding));
    const int head = heightAt(m_head, inner);
    const int foot = heightAt(m_foot, inner);
    const int body = heightAt(m_body, inner);
    // A hidden head or foot takes no spacing in the column either.
    const int gaps = int(!m_head->isHidden()) + int(!m_foot->isHidden());
    const int rest = int(std::ceil(2 * m_padding + gaps * m_spacing)) + head + foot;
    // The rings' room above and below the body comes out of the gaps beside it, where there are gaps.
    int height = rest + body + (2 - gaps) * m_ringRoom;
    if (m_scroller) {
        const int cap = int(std::floor(heightCap()));
        height = std::min(std::max(height, int(std::ceil(m_minHeight))), cap);
        // Head and foot that would leave the body less than a third of the sheet
        // (at a large text size on a small screen) scroll with it, so none is cut.
        spill(rest + std::min(body, cap / 3) > cap);
        // Spilled, the page also keeps the gutter above the head and below the foot.
        const int rings = m_spilled ? int(std::ceil(2 * m_gutter)) : 0;
        const int around = int(std::ceil(2 * m_padding)) - rings;
        const int inside = m_spilled ? rest - around + body : body + 2 * m_ringRoom;
        const int outside = m_spilled ? around : rest - gaps * m_ringRoom;
        // The scroll area never grows beyond its page's own height, unless the body fills the sheet.
        const int room = m_bodyFills ? std::max(inside, height - outside) : inside;
        m_scroller->setMaximumHeight(room);
        m_scroller->setMinimumHeight(std::max(0, std::min(room, height - outside)));
    }
    setFixedSize(int(std::lround(m_width)), height);
    m_fitting = false;
    publishFrames();
}

void NVFitSheet::spill(bool on)
{
    if (on == m_spilled)
        return;
    m_spilled = on;
    const qreal side = m_padding - m_gutter;
    const qreal edge = on ? side : m_padding;
    m_column->setContentsMargins(QMarginsF(side, edge, side, edge).toMargins());
    const qreal above = on ? m_gutter : m_ringRoom;
    m_page->setContentsMargins(QMarginsF(m_gutter, above, m_gutter, above).toMargins());
    for (QWidget* part : {m_head, m_foot}) {
        // Moved to another parent, a part is hidden until shown again.
        const bool shown = !part->isHidden();
        QBoxLayout* row = part == m_head ? m_headRow : m_footRow;
        (on ? row : m_page)->removeWidget(part);
        if (!on)
            row->addWidget(part);
        else if (part == m_head)
            m_page->insertWidget(0, part);
        else
            m_page->addWidget(part);
        part->setVisible(shown);
    }
}

void NVFitSheet::setBodyFills(bool fills)
{
    m_bodyFills = fills;
    refit();
}

void NVFitSheet::setHeightRange(qreal min, qreal max)
{
    m_minHeight = min;
    m_maxHeight = max;
    refit();
}

NVSheetFrames NVFitSheet::frames() const
{
    NVSheetFrames out;
    const auto frameOf = [this](QWidget* w) { return QRectF(QRect(w->mapTo(this, QPoint(0, 0)), w->size())); };
    out.insert(QStringLiteral("head"), frameOf(m_head));
    out.insert(QStringLiteral("foot"), frameOf(m_foot));
    // Children come in the order they were laid into the sheet: a later mark of the same name wins.
    for (QWidget* part : {m_head, m_body, m_foot}) {
        QList<QWidget*> marked{part};
        marked << part->findChildren<QWidget*>();
        for (QWidget* w : marked) {
            const QString name = w->property(kMeasureName).toString();
            if (!name.isEmpty())
                out.insert(name, frameOf(w));
        }
    }
    return out;
}

void NVFitSheet::publishFrames()
{
    const NVSheetFrames now = frames();
    if (now == m_published)
        return;
    m_published = now;
    if (m_onMeasure)
        m_onMeasure(now);
}

bool NVFitSheet::eventFilter(QObject* watched, QEvent* event)
{
    const bool part = watched == m_head || watched == m_body || watched == m_foot;
    if (event->type() == QEvent::LayoutRequest && part)
        refit();
    else if (event->type() == QEvent::Resize && !part && parentWidget() && watched == parentWidget()->window())
        refit();
    else if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        publishFrames();
    return QDialog::eventFilter(watched, event);
}

void NVFitSheet::showEvent(QShowEvent* event)
{
    // The window manager's frame is known now, and the screen may be another.
    refit();
    // The sheet's name is set by now: its maker names it after the base is built.
    nvTitleSheetWindow(this);
    QDialog::showEvent(event);
}

void NVFitSheet::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    publishFrames();
}

void NVFitSheet::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.fillRect(rect(), env.resolve(env.palette.surface));
}

} // namespace nv
