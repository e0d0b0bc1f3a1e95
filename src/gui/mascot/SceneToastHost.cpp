/*
 * Keeps a copy of the memory's toast and moves one label and a painted capsule to match it. The
 * memory's changed signal runs follow(), which compares the two and starts the animation in or
 * out. Its ticks run place(), which sets the label's geometry and opacity from capsuleRect() and
 * presence(), and paintEvent() draws the capsule from the same pair. The timer does not touch the
 * capsule itself: it empties the memory, and follow() then sends the capsule away.
 */
#include "gui/mascot/SceneToastHost.h"

#include "core/l10n/QuobiLocaleStore.h"
#include "core/l10n/QuobiVoice.h"
#include "core/scene/QuobiMemory.h"
#include "gui/design/NVShadowPainter.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVMotionReader.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"

#include <QAccessible>
#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace nv {

namespace {

constexpr int kToastPadH = 16, kToastPadV = 10;
constexpr NVShadowLayer kToastShadow[] = {{Color::quobiHex(0x000000, 0.35), 0, 8, 12, 0, false}};

SceneToastHost::Later toastTimers()
{
    return [](double seconds, QObject* context, std::function<void()> action) {
        QTimer::singleShot(int(seconds * 1000), context, std::move(action));
    };
}

} // namespace

SceneToastHost::SceneToastHost(QWidget* page, QuobiMemory* memory, Later later)
    : QWidget(page), m_page(page), m_memory(memory ? *memory : QuobiMemory::shared()),
      m_later(later ? std::move(later) : toastTimers())
{
    setObjectName(QStringLiteral("nv.toast"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    auto* text = new NVRunsText(QString(), this);
    text->setQuobiStyle(QuobiTokens::Typography::row);
    text->setColor(QuobiTokens::Fixed::toastInk);
    text->setCentered(true);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->hide();
    // The words fade with the capsule.
    text->setGraphicsEffect(new QGraphicsOpacityEffect(text));
    m_label = text;
    m_move.setDuration(kMoveMs);
    m_move.setEasingCurve(QEasingCurve::OutBack);
    connect(&m_move, &QVariantAnimation::valueChanged, this, [this] { place(); });
    // Runs when a move ends by itself, not on the stop() in follow(), so the label stays visible
    // until the way out is complete.
    connect(&m_move, &QVariantAnimation::finished, this, [this] {
        if (!m_shown)
            m_label->hide();
        place();
    });
    page->installEventFilter(this);
    connect(&m_memory, &QuobiMemory::changed, this, &SceneToastHost::follow);
    // On the way out there are no words left to say again, so the label keeps its old text until
    // it is hidden.
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, [this] {
        if (m_shown)
            m_label->setText(QuobiVoice::say(*m_shown));
        place();
    });
    setGeometry(page->rect());
    raise();
    follow();
}

QString SceneToastHost::shownText() const
{
    return m_shown ? m_label->text() : QString();
}

// Can exceed 1 on the way in, because OutBack overshoots before it settles; whoever uses it as an
// opacity has to clamp it.
double SceneToastHost::presence() const
{
    if (m_move.state() != QAbstractAnimation::Stopped)
        return m_move.currentValue().toDouble();
    return m_shown ? 1.0 : 0.0;
}

QRect SceneToastHost::capsuleRect() const
{
    if (!m_shown && !leaving())
        return {};
    // Leaves 24 pixels free on both sides of the widest capsule: a 300 pixel page gives 300 - 48 -
    // 32 = 220 for the text and 252 for the box. On very narrow pages the text still gets 40.
    const int maxText = std::max(40, width() - 48 - 2 * kToastPadH);
    const QSize text = m_label->sizeHint().boundedTo(QSize(maxText, 400));
    const int h = m_label->heightForWidth(text.width()) > 0 ? m_label->heightForWidth(text.width()) : text.height();
    const QSize box(text.width() + 2 * kToastPadH, h + 2 * kToastPadV);
    const double shown = NVMotionReader::reduced(this) ? 1.0 : presence();
    // At 0 the capsule's top lies on the page's bottom edge, at 1 it rests kBelow above it. With a
    // 600 high page and a 40 high box, y goes from 600 through 574 at one half to 548. With
    // reduced motion it stays at 548 and just the opacity changes.
    const int y = height() - kBelow - box.height() + int((1 - shown) * (box.height() + kBelow));
    return {(width() - box.width()) / 2, y, box.width(), box.height()};
}

void SceneToastHost::follow()
{
    // A hidden page's host leaves the toast to the memory until the page is back.
    if (m_page && !m_page->isVisible())
        return;
    const std::optional<QuobiWords>& toast = m_memory.toast();
    if (toast == m_shown)
        return;
    // Read before stop() and before m_shown changes, since a stopped presence() answers from
    // m_shown alone. A toast cleared at 0.4 of its rise therefore leaves from 0.4 without a jump.
    const double from = presence();
    m_move.stop();
    m_shown = toast;
    if (!toast) {
        // Out the way it came.
        m_move.setEasingCurve(QEasingCurve::InCubic);
        m_move.setStartValue(from);
        m_move.setEndValue(0.0);
        m_move.start();
        place();
        return;
    }
    m_label->setText(QuobiVoice::say(*toast));
    m_label->setAccessibleName(m_label->text());
    m_label->show();
    raise();
    m_move.setEasingCurve(QEasingCurve::OutBack);
    m_move.setStartValue(0.0);
    m_move.setEndValue(1.0);
    m_move.start();
    place();
    QAccessibleEvent announce(m_label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&announce);
    schedule(*toast);
}

// Called when the toast is taken up, so time spent waiting for a hidden page does not count. The
// words are captured by value because the timer outlives the argument.
void SceneToastHost::schedule(const QuobiWords& toast)
{
    const int token = ++m_token;
    m_later(kSeconds, this, [this, token, toast] {
        // Both checks are needed. The token stops an old timer when equal words were cleared and
        // shown again; the comparison protects a different toast set while the page was hidden,
        // which has not raised the token yet.
        if (m_token == token && m_memory.toast() == toast)
            m_memory.setToast(std::nullopt);
    });
}

void SceneToastHost::place()
{
    // Comes first, because capsuleRect() measures against this widget's own width and height.
    if (m_page)
        setGeometry(m_page->rect());
    const QRect box = capsuleRect();
    if (!box.isEmpty())
        m_label->setGeometry(box.adjusted(kToastPadH, kToastPadV, -kToastPadH, -kToastPadV));
    static_cast<QGraphicsOpacityEffect*>(m_label->graphicsEffect())->setOpacity(std::clamp(presence(), 0.0, 1.0));
    update();
}

bool SceneToastHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_page && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
        place();
        raise();
    }
    // Catches up with whatever the memory did while follow() was returning early, a cleared toast
    // included.
    if (watched == m_page && event->type() == QEvent::Show)
        follow();
    return QWidget::eventFilter(watched, event);
}

void SceneToastHost::paintEvent(QPaintEvent*)
{
    const QRect box = capsuleRect();
    if (box.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const NVViewEnv env = NVViewEnv::of(this);
    p.setOpacity(std::clamp(presence(), 0.0, 1.0));
    // A soft shadow below the capsule, then the capsule itself.
    NVShadowPainter::paintOuter(p, QRectF(box), box.height() / 2.0, kToastShadow, env.scheme());
    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(box), box.height() / 2.0, box.height() / 2.0);
    p.fillPath(capsule, QuobiTokens::Fixed::toast.resolve(env.scheme()));
}

} // namespace nv
