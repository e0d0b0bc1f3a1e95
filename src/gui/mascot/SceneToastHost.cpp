#include "gui/mascot/SceneToastHost.h"

#include "core/l10n/QuobiLocaleStore.h"
#include "core/l10n/QuobiVoice.h"
#include "core/scene/QuobiMemory.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVMotionReader.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"

#include <QAccessible>
#include <QEasingCurve>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace nv {

namespace {

constexpr int kToastPadH = 16, kToastPadV = 10;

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
    m_label = text;
    m_rise.setDuration(350);
    m_rise.setEasingCurve(QEasingCurve::OutBack);
    m_rise.setStartValue(0.0);
    m_rise.setEndValue(1.0);
    connect(&m_rise, &QVariantAnimation::valueChanged, this, [this] { place(); });
    page->installEventFilter(this);
    connect(&m_memory, &QuobiMemory::changed, this, &SceneToastHost::follow);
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

QRect SceneToastHost::capsuleRect() const
{
    if (!m_shown)
        return {};
    const int maxText = std::max(40, width() - 48 - 2 * kToastPadH);
    const QSize text = m_label->sizeHint().boundedTo(QSize(maxText, 400));
    const int h = m_label->heightForWidth(text.width()) > 0 ? m_label->heightForWidth(text.width()) : text.height();
    const QSize box(text.width() + 2 * kToastPadH, h + 2 * kToastPadV);
    const double shown = m_rise.state() == QAbstractAnimation::Running ? m_rise.currentValue().toDouble() : 1.0;
    const int y = height() - kBelow - box.height() + int((1 - shown) * (box.height() + kBelow));
    return {(width() - box.width()) / 2, y, box.width(), box.height()};
}

void SceneToastHost::follow()
{
    const std::optional<QuobiWords>& toast = m_memory.toast();
    if (toast == m_shown)
        return;
    m_shown = toast;
    if (!toast) {
        m_label->hide();
        update();
        return;
    }
    m_label->setText(QuobiVoice::say(*toast));
    m_label->setAccessibleName(m_label->text());
    m_label->show();
    raise();
    if (NVMotionReader::reduced(this))
        m_rise.stop();
    else
        m_rise.start();
    place();
    QAccessibleEvent announce(m_label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&announce);
    schedule(*toast);
}

void SceneToastHost::schedule(const QuobiWords& toast)
{
    const int token = ++m_token;
    m_later(kSeconds, this, [this, token, toast] {
        if (m_token == token && m_memory.toast() == toast)
            m_memory.setToast(std::nullopt);
    });
}

void SceneToastHost::place()
{
    if (m_page)
        setGeometry(m_page->rect());
    const QRect box = capsuleRect();
    if (!box.isEmpty())
        m_label->setGeometry(box.adjusted(kToastPadH, kToastPadV, -kToastPadH, -kToastPadV));
    update();
}

bool SceneToastHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_page && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
        place();
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void SceneToastHost::paintEvent(QPaintEvent*)
{
    if (!m_shown)
        return;
    const QRect box = capsuleRect();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const NVViewEnv env = NVViewEnv::of(this);
    // A soft shadow below the capsule, then the capsule itself.
    QPainterPath shadow;
    shadow.addRoundedRect(QRectF(box).translated(0, 8).adjusted(-2, -2, 2, 2), box.height() / 2.0 + 2, box.height() / 2.0 + 2);
    p.fillPath(shadow, QColor(0, 0, 0, int(0.35 * 255 * 0.5)));
    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(box), box.height() / 2.0, box.height() / 2.0);
    p.fillPath(capsule, QuobiTokens::Fixed::toast.resolve(env.scheme()));
}

} // namespace nv
