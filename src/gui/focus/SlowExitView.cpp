/*
 * Runs the slow exit's hold from three inputs: pointer, hold keys and plain activation. Each goes
 * through begin() or release(), which update the stored SlowHold and redraw; a 50 ms timer calls
 * tick() to move the bar and to finish a held press. finish() is the one place that reports the
 * reason code, reached from tick() or from the confirm button. showBranch() switches between the
 * waiting line and the hold area, and followArea() keeps the timer and the shared hold keys
 * running just while that area is visible.
 */
#include "gui/focus/SlowExitView.h"

#include "core/base/Clock.h"
#include "core/focus/SlowHoldKeys.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/QuobiLink.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace nv {

namespace {

const char* const kHoldKeysProperty = "nvDeepHoldKeys";

FocusText* slowLine(const QuobiTextStyle& style, const Color& ink, QWidget* parent)
{
    auto* line = new FocusText(QString(), style, std::nullopt, true, parent);
    line->setFixedInk(ink);
    return line;
}

// Absent text hides the line and leaves its old words in place, so visibility decides what is
// shown, not the text.
void slowSetLine(FocusText* line, const std::optional<QString>& text)
{
    line->setVisible(text.has_value());
    if (text) {
        line->setText(*text);
        line->setAccessibleName(*text);
    }
}

} // namespace

// ---- The hold button ----------------------------------------------------------

SlowHoldButton::SlowHoldButton(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("hold"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    new NVFocusRing(this, {std::nullopt, 2, kRadius});
}

void SlowHoldButton::setProgress(double progress)
{
    // drawHold() passes the progress on at every tick, so an unchanged value must not cause a
    // repaint.
    if (progress == m_progress)
        return;
    m_progress = progress;
    update();
}

QSize SlowHoldButton::sizeHint() const
{
    const QFontMetrics fm(v3Setting(QuobiTokens::Typography::button, this).font());
    // The label plus 14 on each side, and at least 48 high: a font height of 20 gives 36 and so
    // 48, one of 40 gives 56.
    return {fm.horizontalAdvance(text()) + int(2 * kPadH), std::max(int(kMinHeight), fm.height() + 16)};
}

QSize SlowHoldButton::minimumSizeHint() const
{
    // Lets a layout make the button narrower than its label, which paintEvent() then wraps.
    return {int(2 * kPadH), sizeHint().height()};
}

void SlowHoldButton::mousePressEvent(QMouseEvent* event)
{
    QAbstractButton::mousePressEvent(event);
    // m_pointerDown pairs the signals: one true per press, and a false only after a true. Letting
    // go outside the button still sends the false, though no click comes.
    if (event->button() == Qt::LeftButton && !m_pointerDown) {
        m_pointerDown = true;
        Q_EMIT pointerHeld(true);
    }
}

void SlowHoldButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The click comes first and finds the hold under way; letting go then
    // ends a hold that was too short, so a click alone leaves nothing running.
    QAbstractButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && m_pointerDown) {
        m_pointerDown = false;
        Q_EMIT pointerHeld(false);
    }
}

bool SlowHoldButton::event(QEvent* event)
{
    // The size hint depends on the font in force here, so the layout must ask for it again when
    // that changes.
    if (NVScope::isChange(this, event))
        updateGeometry();
    return QAbstractButton::event(event);
}

void SlowHoldButton::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect());
    NVSurface::fill(p, r, kRadius, env.resolve(QuobiTokens::Deep::holdBg));
    // The clip keeps the bar inside the rounded corners, and restoring drops it before the border
    // and the label are drawn. A button 300 wide at progress 0.4 gets a bar of 120.
    p.save();
    NVSurface::clip(p, r, kRadius);
    p.fillRect(QRectF(r.left(), r.top(), r.width() * std::clamp(m_progress, 0.0, 1.0), r.height()),
               env.resolve(QuobiTokens::Deep::holdFill));
    p.restore();
    NVSurface::insideBorder(p, r, kRadius, env.resolve(QuobiTokens::Deep::holdLine), kBorder);
    p.setFont(v3Setting(QuobiTokens::Typography::button, this).font());
    p.setPen(env.resolve(QuobiTokens::Deep::ink));
    NVPaintedText::draw(p, r.adjusted(kPadH, 0, -kPadH, 0), Qt::AlignCenter | Qt::TextWordWrap, text(), this);
}

// ---- The section --------------------------------------------------------------

SlowExitView::SlowExitView(const DeepExitModel::Slow& slow, std::function<void(const QString&)> onDone,
                           std::function<void()> onKeep, QWidget* parent)
    : QWidget(parent), m_slow(slow), m_onDone(std::move(onDone)), m_onKeep(std::move(onKeep)),
      m_now([] { return Clock::now(); })
{
    setObjectName(QStringLiteral("nv.deep.slow"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* column = nvVStack(kSpacing, {kPad, kPad, kPad, kPad}, this);
    m_reason = slowLine(QuobiTokens::Typography::small, QuobiTokens::Deep::warnInk, this);
    m_title = slowLine(QuobiTokens::Typography::doorTitle, QuobiTokens::Deep::ink, this);
    m_title->setObjectName(QStringLiteral("title"));
    m_waitingLine = slowLine(QuobiTokens::Typography::row, QuobiTokens::Deep::ink, this);
    m_waitingLine->setObjectName(QStringLiteral("waiting"));
    m_keep = new QuobiLink(QString(), [this] {
        if (m_onKeep)
            m_onKeep();
    }, QString(), this);
    m_keep->setObjectName(QStringLiteral("keep"));
    m_keep->setQuobiStyle(QuobiTokens::Typography::row);
    m_keep->setFixedInk(QuobiTokens::Deep::linkInk);
    m_how = slowLine(QuobiTokens::Typography::small, QuobiTokens::Deep::noteInk, this);
    m_how->setObjectName(QStringLiteral("how"));

    m_holdArea = new QWidget(this);
    auto* area = nvVStack(kSpacing, {}, m_holdArea);
    m_holdButton = new SlowHoldButton(m_holdArea);
    m_confirm = new V3Button(QString(), V3ButtonKind::violet, true, false, m_holdArea);
    m_confirm->setObjectName(QStringLiteral("confirm"));
    m_confirm->hide();
    area->addWidget(m_holdButton);
    area->addWidget(m_confirm);
    for (QWidget* w : {static_cast<QWidget*>(m_reason), static_cast<QWidget*>(m_title),
                       static_cast<QWidget*>(m_waitingLine), static_cast<QWidget*>(m_keep),
                       static_cast<QWidget*>(m_how), m_holdArea})
        column->addWidget(w);
    column->setAlignment(m_keep, Qt::AlignLeft);

    connect(m_holdButton, &QAbstractButton::clicked, this, [this] { begin(SlowHold::Source::activated); });
    connect(m_holdButton, &SlowHoldButton::pointerHeld, this, [this](bool down) {
        down ? begin(SlowHold::Source::press) : release(SlowHold::Source::press);
    });
    connect(m_confirm, &QAbstractButton::clicked, this, &SlowExitView::finish);
    // The key watcher is shared, so a section that has not armed it ignores its signal.
    connect(&SlowHoldKeys::shared(), &SlowHoldKeys::downChanged, this, [this](bool down) {
        if (!m_armed)
            return;
        down ? begin(SlowHold::Source::keys) : release(SlowHold::Source::keys);
    });
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &SlowExitView::tick);
    // Comes last because it fills and shows or hides the widgets made above.
    setSlow(slow);
}

SlowExitView::~SlowExitView()
{
    // Gives back an arm() that is still open, so that the shared watcher does not stay armed for a
    // section that is gone.
    if (m_armed)
        SlowHoldKeys::shared().disarm();
}

void SlowExitView::setHoldKeys(QWidget* root, bool on)
{
    // The mark is read in followArea(), not watched, so set it before the sections inside are
    // shown.
    root->setProperty(kHoldKeysProperty, on);
}

bool SlowExitView::holdKeys(const QWidget* widget)
{
    // The nearest marked widget decides, starting with the widget itself: an inner false wins over
    // an outer true. With no mark up to the top the answer is no.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kHoldKeysProperty);
        if (v.isValid())
            return v.toBool();
    }
    return false;
}

SlowHold SlowExitView::current() const
{
    // Until the first begin() the length follows the model; after that the stored hold is used,
    // and a new model does not restart it.
    return m_hold.value_or(SlowHold::fresh(m_slow.holdSeconds));
}

void SlowExitView::setSlow(const DeepExitModel::Slow& slow)
{
    m_slow = slow;
    slowSetLine(m_reason, slow.reason);
    slowSetLine(m_title, slow.title);
    NVAccessible::markHeading(m_title);
    slowSetLine(m_waitingLine, slow.waitingLine);
    m_keep->setText(slow.keepLabel.value_or(QString()));
    m_keep->setAccessibleName(m_keep->text());
    m_keep->updateGeometry();
    slowSetLine(m_how, slow.how);
    m_confirm->setText(slow.confirmLabel);
    m_confirm->setAccessibleName(slow.confirmLabel);
    // Must follow the slowSetLine() calls, which set visibility by text alone; the branch then has
    // the last word on the waiting line and the how line.
    showBranch();
}

void SlowExitView::showBranch()
{
    const bool waitingBranch = waiting();
    m_waitingLine->setVisible(waitingBranch);
    m_keep->setVisible(waitingBranch && m_slow.keepLabel.has_value());
    m_how->setVisible(!waitingBranch);
    m_holdArea->setVisible(!waitingBranch);
    drawHold(m_now());
    followArea();
}

void SlowExitView::followArea()
{
    // isVisible() also depends on the ancestors, which is why the show and hide events call this
    // as well as showBranch().
    const bool shown = isVisible() && !waiting();
    if (shown && !m_timer.isActive())
        m_timer.start();
    else if (!shown)
        m_timer.stop();
    const bool arm = shown && holdKeys(this);
    if (arm == m_armed)
        return;
    // Set before the calls below, so that a key signal sent from within them is judged by the new
    // state. After disarming, the signal handler ignores key-ups, so the keys are released here by
    // hand.
    m_armed = arm;
    if (arm) {
        SlowHoldKeys::shared().arm();
    } else {
        SlowHoldKeys::shared().disarm();
        release(SlowHold::Source::keys);
    }
}

void SlowExitView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    followArea();
}

void SlowExitView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    followArea();
}

void SlowExitView::begin(SlowHold::Source source)
{
    SlowHold hold = current();
    hold.begin(source, m_now());
    m_hold = hold;
    drawHold(m_now());
}

void SlowExitView::release(SlowHold::Source source)
{
    // Letting go with nothing begun must not store a hold; followArea() can call this before any
    // key was pressed.
    if (!m_hold)
        return;
    SlowHold hold = *m_hold;
    hold.release(source, m_now());
    m_hold = hold;
    drawHold(m_now());
}

void SlowExitView::finish()
{
    SlowHold hold = current();
    if (hold.finished)
        return;
    // The finished hold is stored and drawn before the callback runs, so a second call, from
    // tick() or the confirm button, returns above and the code is reported once.
    hold.finished = true;
    m_hold = hold;
    drawHold(m_now());
    if (m_onDone)
        m_onDone(m_slow.reasonCode);
}

void SlowExitView::drawHold(const QDateTime& at)
{
    const SlowHold hold = current();
    const double progress = hold.progress(at);
    // The condition reads as (started or finished): a finished hold keeps the holding label. The
    // button is touched only when the label changes, not at every tick.
    const QString label = hold.started() || hold.finished ? m_slow.holdingLabel : m_slow.holdLabel;
    if (m_holdButton->text() != label) {
        m_holdButton->setText(label);
        m_holdButton->setAccessibleName(label);
        m_holdButton->updateGeometry();
    }
    m_holdButton->setProgress(progress);
    // Confirm belongs to plain activation alone. At progress 0.98 it is still hidden, at 1.0 it
    // appears, and finishing hides it again.
    m_confirm->setVisible(!hold.finished && hold.source == SlowHold::Source::activated && hold.started()
                          && progress >= 1.0);
}

void SlowExitView::tick()
{
    const QDateTime at = m_now();
    drawHold(at);
    // A held pointer or key completes the exit by itself at the first tick past the length.
    const SlowHold hold = current();
    // An activated hold is left out, since it waits for confirm. If the length is reached 20 ms
    // after a tick, the exit completes about 30 ms later, at the next one.
    if (!hold.finished && hold.started()
        && (hold.source == SlowHold::Source::press || hold.source == SlowHold::Source::keys)
        && hold.progress(m_now()) >= 1.0)
        finish();
}

void SlowExitView::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect());
    // Painted here because the widget has a translucent background; outside the rounded corners
    // whatever lies behind shows through.
    NVSurface::fill(p, r, kRadius, env.resolve(QuobiTokens::Deep::panelBg));
    NVSurface::insideBorder(p, r, kRadius, env.resolve(QuobiTokens::Deep::panelLine), 1);
}

} // namespace nv
