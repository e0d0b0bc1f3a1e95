/*
 * Shows one cached picture in a widget and keeps it from assistive technology. The setters change
 * the state and ask for a repaint; paintEvent() then takes the rectangle from pictureRect(),
 * fetches a copy at the screen's pixel density and draws it, greyed when faded. Nothing is drawn
 * while the cache has no picture.
 */
#include "gui/mascot/ScenePicture.h"

#include "gui/mascot/ScenePictures.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace nv {

namespace {

// Screen readers pass over it.
class Decoration : public QAccessibleWidget {
public:
    explicit Decoration(QWidget* w)
        : QAccessibleWidget(w, QAccessible::Graphic)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface* decorationFactory(const QString& className, QObject* object)
{
    // Returning null for other classes lets Qt go on to its other accessibility factories.
    if (className == QLatin1String("nv::ScenePicture") && object && object->isWidgetType())
        return new Decoration(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

ScenePicture::ScenePicture(const QString& name, ContentMode mode, QWidget* parent)
    : QWidget(parent)
    , m_name(name)
    , m_mode(mode)
{
    // A function-local static runs once per process, so the factory is installed with the first
    // picture and not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(decorationFactory);
        return true;
    }();
    (void)installed;
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

bool ScenePicture::hasPicture() const
{
    return ScenePictures::has(m_name);
}

void ScenePicture::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    update();
}

void ScenePicture::setFaded(bool faded)
{
    if (faded == m_faded)
        return;
    m_faded = faded;
    update();
}

QRectF ScenePicture::pictureRect() const
{
    const double aspect = ScenePictures::aspect(m_name);
    const QSizeF box = size();
    QSizeF drawn(box.width(), box.width() * aspect);
    const bool taller = drawn.height() > box.height();
    // Starts from the full width and switches to the full height when the mode calls for it. A
    // square picture in a 100 by 50 box is first 100 by 100, which is taller: fit switches to 50
    // by 50, while fill keeps 100 by 100 and overhangs by 25 above and below.
    if ((m_mode == ContentMode::fit) == taller)
        drawn = QSizeF(box.height() / aspect, box.height());
    return {QPointF((box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2), drawn};
}

void ScenePicture::paintEvent(QPaintEvent*)
{
    const QRectF target = pictureRect();
    const qreal dpr = devicePixelRatioF();
    const auto pm = ScenePictures::pixmap(m_name, (target.size() * dpr).toSize());
    if (!pm)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_mode == ContentMode::fill)
        p.setClipRect(rect());
    if (m_faded) {
        p.setOpacity(0.35);
        p.drawImage(target, ScenePictures::greyed(pm->toImage()), QRectF(pm->rect()));
        return;
    }
    p.drawPixmap(target, *pm, QRectF(pm->rect()));
}

} // namespace nv
