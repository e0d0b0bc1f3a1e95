/*
 * Shows one frame in a window of its own and turns mouse input into calls to the actions it was
 * given. A press notes where the window was grabbed, movement past a small threshold makes it a
 * drag, and the release either reports the new place or counts as a click. The window stores
 * nothing itself: adding, removing and keeping places is the owner's work, and an action left
 * unset is passed over.
 */
#include "widgetext/WidgetWindow.h"

#include "core/l10n/NVText.h"
#include "core/widgets/NVWidgetStore.h"
#include "gui/design/NVRootModifier.h"
#include "gui/widgets/NVWidgetFrame.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

namespace nv {

namespace {
constexpr int kDragThreshold = 4;
} // namespace

// `actions` is moved from before the frame is made, so the frame takes m_actions.open; this relies
// on m_actions being declared before m_frame.
WidgetWindow::WidgetWindow(NVWidgetView::Input input, Actions actions, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::Tool), m_family(input.family),
      m_input(input), m_actions(std::move(actions)), m_frame(new NVWidgetFrame(input, m_actions.open, this))
{
    setObjectName(QStringLiteral("nv.desktopWidget.") + NVWidgetFamilies::rawValue(m_family));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(m_frame->size());
    setWindowTitle(QStringLiteral("Norvale"));
}

void WidgetWindow::setInput(const NVWidgetView::Input& input)
{
    // Kept besides being passed on, because the menu takes its light or dark look from it.
    m_input = input;
    m_frame->setInput(input);
}

void WidgetWindow::place(const QPoint& at)
{
    m_at = at;
    move(at);
}

void WidgetWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The pointer's offset within the window. Grabbed at 130,120 with the window at 100,100 it
        // is 30,20; a pointer at 133,120 asks for a shift of 3 and is ignored, at 134,120 the drag
        // begins.
        m_grab = event->globalPosition().toPoint() - pos();
        m_dragged = false;
    }
}

void WidgetWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint to = event->globalPosition().toPoint() - m_grab;
    // The threshold counts only until the drag has begun; after that even a shift of one pixel is
    // followed.
    if (!m_dragged && (to - pos()).manhattanLength() < kDragThreshold)
        return;
    m_dragged = true;
    place(to);
}

void WidgetWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Reported once, at the release, so a drag does not write the preferences at each step.
    if (m_dragged) {
        if (m_actions.moved)
            m_actions.moved(m_at);
    } else if (m_actions.open) {
        // A click outside the widget's own buttons opens the Today page.
        m_actions.open(NVWidgetConfig::openURL());
    }
    m_dragged = false;
}

void WidgetWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // exec() returns only after the menu closes, and the chosen action runs before that, so
    // `remove` must not delete this window on the spot.
    QMenu menu(this);
    fillMenu(menu);
    menu.exec(event->globalPos());
}

void WidgetWindow::fillMenu(QMenu& menu)
{
    // The menus are windows of their own, which take no palette from the widget.
    const Scheme scheme = NVWidgetView::palette(m_input).dark ? Scheme::dark : Scheme::light;
    const auto look = [scheme](QMenu* m) { m->setPalette(nvPlainPalette(scheme, m->palette())); };
    look(&menu);
    connect(menu.addAction(trEn(QStringLiteral("widgets.menu.choose"), QStringLiteral("Add widget…"))), &QAction::triggered,
            this, [this] {
                if (m_actions.choose)
                    m_actions.choose();
            });
    QMenu* sizes = menu.addMenu(trEn(QStringLiteral("widgets.menu.add"), QStringLiteral("Add a size")));
    look(sizes);
    const QStringList names{trEn(QStringLiteral("widgets.size.small"), QStringLiteral("Small")),
                            trEn(QStringLiteral("widgets.size.medium"), QStringLiteral("Medium")),
                            trEn(QStringLiteral("widgets.size.large"), QStringLiteral("Large")),
                            trEn(QStringLiteral("widgets.size.extraLarge"), QStringLiteral("Extra large"))};
    for (const NVWidgetFamily f : NVWidgetFamilies::allCases()) {
        // Indexed by the family's number, so `names` has to follow the enumeration's order and
        // hold an entry for each family.
        QAction* a = sizes->addAction(names[int(f)]);
        connect(a, &QAction::triggered, this, [this, f] {
            if (m_actions.add)
                m_actions.add(f);
        });
    }
    connect(menu.addAction(trEn(QStringLiteral("widgets.menu.remove"), QStringLiteral("Remove this widget"))),
            &QAction::triggered, this, [this] {
                if (m_actions.remove)
                    m_actions.remove();
            });
    // Handed to the application, which alone acts on it.
    connect(menu.addAction(trEn(QStringLiteral("Open Focus Lock"), QStringLiteral("Open Focus Lock"))),
            &QAction::triggered, this, [this] {
                if (m_actions.open)
                    m_actions.open(QUrl(QStringLiteral("norvale://focus-lock")));
            });
    connect(menu.addAction(trEn(QStringLiteral("widgets.menu.open"), QStringLiteral("Open Norvale"))), &QAction::triggered,
            this, [this] {
                if (m_actions.open)
                    m_actions.open(NVWidgetConfig::openURL());
            });
}

} // namespace nv
