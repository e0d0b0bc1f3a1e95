/*
 * Draws the mascot's scene and turns touches, keys and time into calls on a SceneStage, which
 * holds the animated state. Inputs pass through setInputs() and remake() into a SceneLayout, which
 * goes to the stage while the view is shown; the stage's changed signal comes back to
 * stageChanged(). Painting and hit testing both start from drawnLayout() and touchTransform(), so
 * a click meets what is drawn. Three clocks run beside each other: the frames while something
 * moves, a one-shot timer for idle life, and a one-second tick for the paid time's chip.
 */
#include "gui/mascot/TodaySceneView.h"

#include "gui/mascot/SceneParticles.h"

#include "core/base/Clock.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiVoice.h"
#include "core/scene/SceneBudget.h"
#include "core/scene/StoryPlace.h"
#include "gui/design/NVShadowPainter.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVMotionReader.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVPillText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVShapes.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/SceneColors.h"
#include "gui/mascot/SceneFrames.h"
#include "gui/mascot/SceneLayers.h"
#include "gui/mascot/ScenePictures.h"
#include "platform/FreedMemory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

constexpr qreal kCorner = 26;
const QString kOwner = QStringLiteral("owner");

// The scene as one element: the chip and the speech as its name, one action.
class TodaySceneAccessible : public QAccessibleWidget {
public:
    explicit TodaySceneAccessible(TodaySceneView* view)
        : QAccessibleWidget(view, QAccessible::Graphic)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        // Worked out when asked, so the paid time's countdown is current even between two calls of
        // stageChanged().
        if (t == QAccessible::Name)
            return static_cast<TodaySceneView*>(widget())->accessibleText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QStringList actionNames() const override { return {nv::tr(QStringLiteral("focus.title"))}; }
    void doAction(const QString& name) override
    {
        // Compared with the translated name that actionNames() gives out; a name fetched before a
        // change of language no longer matches and does nothing.
        if (name == nv::tr(QStringLiteral("focus.title")))
            static_cast<TodaySceneView*>(widget())->openFocusAction();
    }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    // Qt asks with the full class name, namespace included. A null answer leaves the object to the
    // other factories.
    if (className == QLatin1String("nv::TodaySceneView") && object && object->isWidgetType())
        return new TodaySceneAccessible(static_cast<TodaySceneView*>(object));
    return nullptr;
}

double uniformWait(double lo, double hi)
{
    // generateDouble() lies from 0 up to but not including 1, so lo can come out and hi is the
    // open end: 3.5 and 6 with a draw of 0.5 give 4.75.
    return lo + (hi - lo) * QRandomGenerator::global()->generateDouble();
}

// Start scale and offset of each entrance, in scene units: a slide starts a share of the scene's width away.
struct EntranceStart {
    double scale, dx, dy;
};
EntranceStart entranceStart(SceneEntrance e)
{
    const StoryMoves::Entrance m = StoryMoves::entrance(e);
    // The sideways start is a share of the width and is multiplied out here; the vertical one is
    // passed on as it is.
    return {m.startScale, m.startDx * TodaySceneView::kIdealWidth, m.startDy};
}

// The foot as a share of the actor's rectangle, which holds at any scale: a rectangle from x 100,
// 200 wide, with its foot at x 150 gives 0.25. An empty rectangle falls back to the middle of the
// bottom edge instead of dividing by zero.
QPointF footAnchor(const ScenePlacement::Actor& a)
{
    const QRectF r = a.rect;
    return {r.width() > 0 ? (a.foot.x() - r.left()) / r.width() : 0.5,
            r.height() > 0 ? (a.foot.y() - r.top()) / r.height() : 1};
}

QColor rgb(int r, int g, int b, double a = 1)
{
    QColor c(r, g, b);
    c.setAlphaF(float(a));
    return c;
}

using SceneParticles::drawPicture;

// The speech bubble: a rounded box with its tail under the corner nearest the speaker.
// Joining the tail to the box is the costly part, and a frame asks for the
// same bubble at three places (its shadow's two and its fill): the last one
// made is kept for its size and side and moved where it is asked for.
QPainterPath bubbleShape(const QRectF& box, bool tailLeft)
{
    struct Made {
        QSizeF size;
        bool tailLeft = false;
        QPainterPath path;
    };
    static std::optional<Made> made;
    if (!made || made->size != box.size() || made->tailLeft != tailLeft) {
        const QRectF at(QPointF(0, 0), box.size());
        // The tail's corner lies 7 below the box and 20 in from its side. For a box of 100 by 40
        // the left tail has it at (20, 47) with the second point at (28, 39), the right tail at
        // (80, 47) and (72, 39).
        const QPointF corner = tailLeft ? at.bottomLeft() + QPointF(20, 7) : at.bottomRight() + QPointF(-20, 7);
        made = Made{box.size(), tailLeft,
                    NVShapes::bubble(at, 18, QPointF(corner.x() + (tailLeft ? 8 : -8), corner.y() - 8), 16, 3)};
    }
    return made->path.translated(box.topLeft());
}
// The shadow painter asks for a shape by box and radius, with no place for the side, so there is
// one function for each side. The radius is ignored because bubbleShape() has its own.
QPainterPath bubbleTailLeft(const QRectF& box, qreal) { return bubbleShape(box, true); }
QPainterPath bubbleTailRight(const QRectF& box, qreal) { return bubbleShape(box, false); }

constexpr NVShadowLayer kBubbleShadow[] = {{Color::quobiHex(0x000000, 0.3), 0, 10, 11, 0, false}};

} // namespace

TodaySceneView::TodaySceneView(const SceneInputs& inputs, std::function<void()> onOpenFocus, QWidget* parent)
    : TodaySceneView(inputs, std::move(onOpenFocus), Options{}, parent)
{
}

TodaySceneView::TodaySceneView(const SceneInputs& inputs, std::function<void()> onOpenFocus, Options options,
                               QWidget* parent)
    : QWidget(parent)
    , m_inputs(inputs)
    , m_onOpenFocus(std::move(onOpenFocus))
    , m_options(std::move(options))
    , m_stage(new SceneStage(m_options.timing, m_options.hooks, this))
{
    // A static local runs its initialiser once, so the factory is installed with the first scene
    // and not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)installed;
    if (!m_options.wait)
        m_options.wait = uniformWait;
    setObjectName(QStringLiteral("nv.today.scene"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::StrongFocus);
    new NVFocusRing(this, {std::nullopt, 2, kCorner + 3});
    // Hovering tells which figures answer a click.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumSize(0, 0);

    m_frames = new SceneFrames(this, [this] { return moving(); });
    m_frames->setPace([this] { return pace(); });
    m_idle.setObjectName(QStringLiteral("nv.today.scene.idle"));
    m_idle.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, &TodaySceneView::idleStep);
    m_chipTick.setInterval(1000);
    connect(&m_chipTick, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(m_stage, &SceneStage::changed, this, &TodaySceneView::stageChanged);
    connect(&SceneActivity::shared(), &SceneActivity::visibleChanged, this, [this] {
        refreshTimers();
        restartIdle();
    });

    // Made after the stage, the frames and the idle timer because its callback uses all of them.
    m_motion = new NVMotionReader(this, [this](bool reduced) {
        m_reduceMotion = reduced;
        m_stage->setReduceMotion(reduced);
        refreshTimers();
        restartIdle();
        update();
    });
    m_stage->setWalletRuns(m_inputs.walletRuns);
    setAccessibleName(accessibleText());
}

TodaySceneView::~TodaySceneView()
{
    // Gone while on screen: the music of its mood has no place to play any more.
    if (m_shown) {
        // Cleared first because music() goes by this flag: with it still set, the place would be
        // claimed again instead of given up.
        m_shown = false;
        music();
    }
}

bool TodaySceneView::dark() const
{
    return NVViewEnv::of(this).dark;
}

SceneLayout TodaySceneView::made() const
{
    return SceneLayout::make(m_inputs.mood(), m_inputs, dark());
}

SceneLayout TodaySceneView::drawnLayout() const
{
    // Before the first show the stage has no layout yet, so the one the inputs ask for stands in.
    // Afterwards the stage's own wins, even while the inputs already ask for another.
    return m_stage->layout() ? *m_stage->layout() : made();
}

std::optional<ScenePlacement::Result> TodaySceneView::placement()
{
    return m_stage->placement(drawnLayout(), QSizeF(size()));
}

void TodaySceneView::setInputs(const SceneInputs& inputs)
{
    if (inputs == m_inputs)
        return;
    // Compared before m_inputs is overwritten; afterwards the old count is gone.
    const bool wallet = inputs.walletRuns != m_inputs.walletRuns;
    m_inputs = inputs;
    if (wallet)
        m_stage->setWalletRuns(inputs.walletRuns);
    remake();
}

void TodaySceneView::remake()
{
    const SceneLayout layout = made();
    if (m_lastMade == layout)
        return;
    // Noted even while hidden, but the stage is not told then: showEvent() makes the layout again
    // and hands it over itself.
    m_lastMade = layout;
    if (!m_shown)
        return;
    m_stage->show(layout, false);
    // These three read drawnLayout(), so they come after the stage has been given the new layout.
    music();
    restartIdle();
    refreshTimers();
}

void TodaySceneView::setCovered(bool covered)
{
    if (covered == m_covered)
        return;
    m_covered = covered;
    if (m_shown)
        music();
    restartIdle();
}

void TodaySceneView::music()
{
    // A covered scene keeps its music place and just reports the cover, whereas a hidden or
    // destroyed one gives the place up. The cover is passed on in both cases.
    QuobiSoundPlayer& player = m_options.hooks.sound ? *m_options.hooks.sound : QuobiSoundPlayer::shared();
    player.setCovered(m_covered);
    if (m_shown)
        player.setMusicPlace(QuobiSoundPlayer::Place{QuobiSoundPlace::today, drawnLayout().mood});
    else
        player.setMusicPlace(std::nullopt);
}

void TodaySceneView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window brought back from the taskbar sends a show event too. The flag is still set then,
    // so the entrances do not play a second time.
    if (m_shown)
        return;
    m_shown = true;
    m_stage->setReduceMotion(m_reduceMotion);
    m_stage->setWalletRuns(m_inputs.walletRuns);
    // Noted here as well, so that a remake() that arrives at the same layout does not show it
    // again.
    m_lastMade = made();
    m_stage->show(*m_lastMade, true);
    // The first frame's one large decode, the backdrop, starts on a worker
    // while the rest of the window is shown (shown again, the view keeps its own).
    if (const auto r = m_backdrop.isNull() ? placement() : std::nullopt;
        r && !size().isEmpty() && !r->backgroundRect.isEmpty())
        ScenePictures::prefetch(r->background, SceneParticles::drawnPixels(r->backgroundRect.size(), devicePixelRatioF()));
    music();
    restartIdle();
    refreshTimers();
}

void TodaySceneView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Minimising sends a hide event while isVisible() stays true. That case is left out, so the
    // scene keeps its state and its place; the timers rest through SceneActivity instead.
    if (!m_shown || isVisible())
        return;
    m_shown = false;
    music();
    restartIdle();
    refreshTimers();
}

// The remake waits for the next turn of the event loop, after this event has been handled in full.
// With the view as its context the call is dropped if the view is gone by then, and of several
// changes in a row the later calls stop at an equal layout.
bool TodaySceneView::event(QEvent* event)
{
    // A change of appearance (or of the language) makes the layout again.
    if (NVScope::isChange(this, event) || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange)
        QTimer::singleShot(0, this, [this] { remake(); });
    return QWidget::event(event);
}

void TodaySceneView::refreshTimers()
{
    m_frames->follow();
    // The paid time's chip counts down only while it can be seen.
    const bool chip = m_shown && isVisible() && SceneActivity::shared().visible() &&
                      drawnLayout().mood == SceneMood::hooked && m_inputs.paidUntil;
    // Starting a running timer begins its second anew. Without the check, frequent changes of the
    // stage could keep pushing the tick back and the countdown would stand still.
    if (chip && !m_chipTick.isActive())
        m_chipTick.start();
    else if (!chip)
        m_chipTick.stop();
}

bool TodaySceneView::moving() const
{
    // Asked before reduced motion, because the stage's fades need frames even then. The lasting
    // movement below it, such as glow, ambient life and idling actors, does not run under reduced
    // motion.
    if (m_stage->animating())
        return true;
    if (m_reduceMotion || !m_shown)
        return false;
    const std::optional<SceneLayout>& l = m_stage->layout();
    if (!l)
        return false;
    if (l->glow || l->ambient)
        return true;
    return std::any_of(l->actors.cbegin(), l->actors.cend(), [this](const SceneActor& a) {
        return a.idle != IdleMotion::none && m_stage->appeared().contains(a.id) && !m_stage->hidden().contains(a.id);
    });
}

int TodaySceneView::pace() const
{
    // Idle life keeps to the fixed, slower step; the stage's animations follow the screen. 60 Hz
    // gives 16 ms and 144 Hz gives 6 ms. A missing screen or a rate of 1 or less counts as 60, and
    // the lower bound keeps the step from becoming 0.
    if (!m_stage->animating())
        return kLifeMs;
    const QScreen* s = screen();
    const double rate = s && s->refreshRate() > 1 ? s->refreshRate() : 60;
    return std::max(1, int(1000 / rate));
}

bool TodaySceneView::timelineRunning() const
{
    return m_frames->running() && m_stage->animating();
}

bool TodaySceneView::lifeRunning() const
{
    return m_frames->running() && !m_stage->animating();
}

void TodaySceneView::restartIdle()
{
    // Nobody sees the idle life of a minimised or unwatched window: its loop rests until the window is seen.
    const IdleKey key{drawnLayout().mood, drawnLayout().dark,
                      m_shown && !m_covered && !m_reduceMotion && SceneActivity::shared().visible()};
    // This is called on many occasions, and an unchanged key leaves the running wait alone;
    // otherwise each call would put the idle moment off again. A new mood or look, or coming back
    // into view, starts a fresh wait.
    if (m_idleKey == key)
        return;
    m_idleKey = key;
    m_idle.stop();
    if (!key.on)
        return;
    m_idle.start(int(m_options.wait(3.5, 6) * 1000));
}

void TodaySceneView::idleStep()
{
    m_stage->idle();
    // The timer is single-shot, so each step sets the next one with a newly drawn wait: 7 to 12
    // seconds here, against 3.5 to 6 before the first.
    m_idle.start(int(m_options.wait(7, 12) * 1000));
}

void TodaySceneView::glowShadow()
{
    // The hooked scene glows beyond its own frame.
    const bool glow = drawnLayout().glow;
    // The installed effect is itself the record of whether the glow is on, so no flag can disagree
    // with it. When nothing changed, the effect is not built again.
    if (glow == (graphicsEffect() != nullptr))
        return;
    if (!glow) {
        // QWidget owns its effect and deletes the old one here.
        setGraphicsEffect(nullptr);
        return;
    }
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 0);
    shadow->setColor(rgb(155, 107, 255, 0.45));
    setGraphicsEffect(shadow);
}

void TodaySceneView::stageChanged()
{
    glowShadow();
    const QString text = accessibleText();
    // The stage changes far more often than the words do, so assistive tools hear of it just when
    // the text differs.
    if (text != accessibleName()) {
        setAccessibleName(text);
        QAccessibleEvent e(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
    refreshTimers();
}

QString TodaySceneView::chipText() const
{
    const SceneLayout l = drawnLayout();
    if (l.mood == SceneMood::hooked && m_inputs.paidUntil) {
        // 125 seconds left read as 2:05 and 3700 as 61:40, since minutes are not turned into
        // hours. A time already past is held at 0:00.
        const qint64 s = std::max<qint64>(Clock::now().secsTo(*m_inputs.paidUntil), 0);
        return nv::tr(QStringLiteral("chip.paid"),
                      QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0')));
    }
    return QuobiVoice::say(l.chip);
}

QString TodaySceneView::speechText() const
{
    // A line the stage is speaking goes before the layout's resting words.
    if (const auto& line = m_stage->line())
        return QuobiVoice::say(line->text);
    return QuobiVoice::say(drawnLayout().say);
}

QString TodaySceneView::accessibleText() const
{
    return chipText() + QStringLiteral(", ") + speechText();
}

void TodaySceneView::openFocusAction()
{
    // The bubble click, the keys and the accessible action all end here, so this one test decides
    // for all of them. In a mood whose words do not open focus, or without a callback, nothing
    // happens.
    if (drawnLayout().sayOpensFocus && m_onOpenFocus)
        m_onOpenFocus();
}

// ---- Touches --------------------------------------------------------------

QTransform TodaySceneView::touchTransform(const ScenePlacement::Actor& placed, const SceneActor& actor,
                                          const ScenePlacement::Result& r) const
{
    // Maps the actor's own frame, in scene units, to the widget. Both callers make sure that k is
    // above 0, since the frame is found by dividing by it: 300 points at k 1.5 are 200 units.
    const double k = r.k;
    const QRectF rect = placed.rect;
    double creep = 0;
    // Only the owner creeps, and against its side: side 1, a creep of 2 and a step of 10 move it
    // 20 to the left.
    if (placed.id == kOwner && drawnLayout().mood == SceneMood::creeping)
        creep = -actor.side * m_stage->creep() * r.creepStep;
    const bool appeared = m_stage->appeared().contains(actor.id);
    const double p = appeared ? m_stage->appeared().value(actor.id).progress(m_stage->now()) : 0;
    const EntranceStart start = entranceStart(actor.entrance);
    // The share of the entrance still to go. At p 0 the full start offset applies, at 1 none of
    // it. Under reduced motion the actor stands in place from the start and only its opacity
    // changes.
    const double factor = m_reduceMotion ? 0 : 1 - p;
    const QPointF leaving = m_stage->leaving(actor.id);
    const QSizeF frame(rect.width() / k, rect.height() / k);
    const QPointF foot = footAnchor(placed);

    // Each call acts before those written above it, so a point is first scaled about the foot,
    // then shifted, then enlarged by k and put in place. The creep stands above the scaling and is
    // in widget points; the leaving and entrance offsets stand below it and are in scene units.
    // Moving a line changes its unit.
    QTransform t;
    t.translate(rect.left() + creep, rect.top());
    t.scale(k, k);
    t.translate(leaving.x() + factor * start.dx, leaving.y() + factor * start.dy);
    // Grows from the start scale to 1: a start of 0.8 is at 0.9 when p is 0.5.
    const double scale = m_reduceMotion ? 1 : start.scale + (1 - start.scale) * p;
    t.translate(foot.x() * frame.width(), foot.y() * frame.height());
    t.scale(scale, scale);
    t.translate(-foot.x() * frame.width(), -foot.y() * frame.height());
    return t;
}

std::optional<QString> TodaySceneView::actorAt(QPointF point)
{
    const auto r = placement();
    if (!r || !(r->k > 0))
        return std::nullopt;
    const SceneLayout l = drawnLayout();
    // Backwards, because of two actors painted in the same pass the later one lies on top and
    // should get the touch.
    for (auto it = r->actors.crbegin(); it != r->actors.crend(); ++it) {
        const SceneActor* actor = l.actor(it->id);
        if (!actor || !actor->tappable || m_stage->hidden().contains(it->id))
            continue;
        bool ok = false;
        // The point is taken back into the actor's frame rather than the frame out to the widget.
        // Drag, reaction and idle movement are not part of this transform, so the target does not
        // sway with them. An actor scaled to nothing has no inverse and is passed over.
        const QPointF local = touchTransform(*it, *actor, *r).inverted(&ok).map(point);
        if (ok && QRectF(0, 0, it->rect.width() / r->k, it->rect.height() / r->k).contains(local))
            return it->id;
    }
    return std::nullopt;
}

void TodaySceneView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPointF at = event->position();
    Press press{std::nullopt, at, false, false};
    // The bubble is painted over the actors, so it is asked first, but only in a mood where it
    // opens focus. Otherwise the press goes through it to whatever lies beneath.
    if (drawnLayout().sayOpensFocus && bubbleRect().contains(at))
        press.onBubble = true;
    else
        press.actor = actorAt(at);
    m_press = press;
    if (press.actor)
        m_stage->fingerChanged(*press.actor, {0, 0});
    event->accept();
}

void TodaySceneView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_press) {
        const bool live = actorAt(event->position()) ||
                          (drawnLayout().sayOpensFocus && bubbleRect().contains(event->position()));
        setCursor(live ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    const QPointF delta = event->position() - m_press->at;
    // Once past 4 points the press stays a drag, even if the pointer comes back: (3, 3) is about
    // 4.2 away and counts, (2, 3) is about 3.6 and does not.
    m_press->moved = m_press->moved || std::hypot(delta.x(), delta.y()) > 4;
    const auto r = placement();
    // The stage works in scene units, so 30 points at k 1.5 are passed on as 20.
    if (m_press->actor && r && r->k > 0)
        m_stage->fingerChanged(*m_press->actor, delta / r->k);
}

void TodaySceneView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_press || event->button() != Qt::LeftButton)
        return;
    const Press press = *m_press;
    // The press is over before the stage or the focus callback is called, so whatever they set off
    // finds no press still open.
    m_press.reset();
    const QPointF delta = event->position() - press.at;
    const auto r = placement();
    // Falls back to 1 so that the stage still hears of the finger's end when there is no
    // placement; an actor would otherwise be left held.
    const double k = r && r->k > 0 ? r->k : 1;
    if (press.actor) {
        m_stage->fingerEnded(*press.actor, delta / k);
    } else if (press.onBubble) {
        // As with a button, letting go outside the bubble calls the click off.
        if (bubbleRect().contains(event->position()))
            openFocusAction();
    } else if (!press.moved && r) {
        m_stage->tapSky(event->position() / k);
    }
}

void TodaySceneView::keyPressEvent(QKeyEvent* event)
{
    // The keys are taken even in a mood where they open nothing, so they do not pass on to the
    // parent.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        openFocusAction();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- Drawing --------------------------------------------------------------

void TodaySceneView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), kCorner, kCorner);
    p.setClipPath(clip);
    const auto r = placement();
    if (!r)
        return;
    // Each drawn frame of the stage's animations is measured.
    if (timelineRunning())
        SceneBudget::shared().frame(Clock::now());
    const SceneLayout l = drawnLayout();
    const double t = SceneLayers::sharedSeconds();
    paintBackground(p, *r, l);
    if (l.glow)
        paintGlow(p, *r, t);
    if (l.ambient && !m_reduceMotion)
        SceneLayers::paintAmbient(p, *l.ambient, r->size, t);
    for (const ScenePlacement::Actor& a : r->actors)
        if (a.z <= 5)
            paintActor(p, a, l, *r);
    // The particles lie between two groups of actors: one with z 5 is behind them, one with z 6 in
    // front. Within a group the order of the list decides, and the memory, the bubble and the chip
    // come on top of both.
    paintParticles(p, *r);
    for (const ScenePlacement::Actor& a : r->actors)
        if (a.z > 5)
            paintActor(p, a, l, *r);
    paintMemory(p, *r);
    paintBubble(p, *r, l);
    paintChip(p, *r, l);
}

void TodaySceneView::paintBackground(QPainter& p, const ScenePlacement::Result& r, const SceneLayout& l)
{
    const qreal dpr = devicePixelRatioF();
    const QString key = r.background + QLatin1Char('|') + QString::number(r.backgroundRect.x()) + QLatin1Char(',') +
                        QString::number(r.backgroundRect.y()) + QLatin1Char('|') + QString::number(width()) +
                        QLatin1Char('x') + QString::number(height()) + QLatin1Char('|') + QString::number(dpr) +
                        (l.dim ? u'd' : u'-') + (l.tone == SceneTone::light ? u'l' : u'k');
    // The backdrop is painted once into a pixmap and drawn from there until the key changes.
    // Whatever is drawn into it must have its part in the key, or a stale picture stays on screen.
    if (key != m_backdropKey) {
        // Made in device pixels, 800 by 600 for 400 by 300 points at a ratio of 2; with the ratio
        // set, the drawing below still counts in points.
        QPixmap pm((QSizeF(size()) * dpr).toSize());
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::transparent);
        QPainter q(&pm);
        q.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        if (ScenePictures::has(r.background)) {
            // A soft copy fills the sides beyond the stage.
            if (const auto soft = r.backdrop ? ScenePictures::image(r.background, {48, 30}) : std::nullopt)
                q.drawImage(QRectF(QPointF(0, 0), r.size), soft->scaled(48, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            q.save();
            // Keeps the sharp picture inside the stage, so it does not run over the soft sides.
            q.setClipRect(r.stage);
            drawPicture(q, r.background, r.backgroundRect);
            q.restore();
        }
        if (l.dim)
            q.fillRect(QRectF(QPointF(0, 0), r.size), rgb(0, 0, 0, 0.25));
        QLinearGradient scrim(0, 0, 0, r.size.height());
        // Light letters need a darker ground: the scrim runs from 0.25 to 0.40 for them, and from
        // 0.05 to 0.10 for dark ones.
        const bool lightText = l.tone == SceneTone::light;
        scrim.setColorAt(0, rgb(20, 16, 70, lightText ? 0.25 : 0.05));
        scrim.setColorAt(1, rgb(10, 8, 40, lightText ? 0.40 : 0.10));
        q.fillRect(QRectF(QPointF(0, 0), r.size), scrim);
        // Closed before the pixmap is handed on, since a pixmap copied while a painter is open on
        // it is copied in full and not shared.
        q.end();
        m_backdrop = pm;
        m_backdropKey = key;
        // A new mood's background: the last one's copy is no longer drawn here.
        if (m_backdropPicture != r.background)
            ScenePictures::release(m_backdropPicture);
        m_backdropPicture = r.background;
        // The decoded picture is dropped a while after the last build, as the pixmap is enough for
        // painting. Each build takes a number: after three in a row, as in a resize, the first two
        // calls find a newer number and do nothing, and the third releases. The picture thus stays
        // at hand while builds follow each other.
        m_stage->timing().later(kDropBackgroundSeconds, this, [this, made = ++m_backdropsMade, name = r.background] {
            if (made != m_backdropsMade)
                return;
            ScenePictures::release(name);
            platform::FreedMemory::release();
        });
    }
    p.drawPixmap(QPointF(0, 0), m_backdrop);
}

void TodaySceneView::paintGlow(QPainter& p, const ScenePlacement::Result& r, double t)
{
    const ScenePlacement::Actor* cage = r.actor(QStringLiteral("cage"));
    const QRectF ref = cage ? cage->rect : QRectF(QPointF(0, 0), r.size);
    // Slightly below the middle: a cage with its top at 100 and a height of 200 glows from y 210.
    // Without a cage the whole scene is measured instead.
    const QPointF centre(ref.center().x(), ref.top() + 0.55 * ref.height());
    QRadialGradient g(centre, 260 * r.k, centre, 10 * r.k);
    g.setColorAt(0, rgb(155, 107, 255, 0.45));
    g.setColorAt(1, rgb(155, 107, 255, 0));
    p.save();
    p.setOpacity(SceneLayers::glowOpacity(!m_reduceMotion, t));
    p.fillRect(QRectF(QPointF(0, 0), r.size), g);
    p.restore();
}

void TodaySceneView::paintActor(QPainter& p, const ScenePlacement::Actor& placed, const SceneLayout& l,
                                const ScenePlacement::Result& r)
{
    const SceneActor* actor = l.actor(placed.id);
    if (!actor || m_stage->hidden().contains(actor->id) || !(r.k > 0))
        return;
    const double now = m_stage->now();
    const bool appeared = m_stage->appeared().contains(actor->id);
    // An actor that has not appeared yet gets 0 here, which makes its opacity 0 and ends the
    // painting below.
    const double p01 = appeared ? m_stage->appeared().value(actor->id).progress(now) : 0;
    const QSizeF frame(placed.rect.width() / r.k, placed.rect.height() / r.k);
    const QPointF foot = footAnchor(placed);

    QTransform t = touchTransform(placed, *actor, r);
    const SceneTransform drag = m_stage->drag(actor->id);
    // Builds on the transform that hit testing uses and adds what is for the eye alone: the drag
    // about the frame's middle, the reaction about the foot, and the idle life about an anchor of
    // its own.
    SceneLayers::apply(t, drag, {0.5, 0.5}, frame);
    SceneTransform reaction;
    if (auto it = m_stage->reactions().constFind(actor->id); it != m_stage->reactions().cend())
        reaction = ReactionMotions::transform(it->motion, now - it->start, m_reduceMotion);
    SceneLayers::apply(t, reaction, foot, frame);
    if (appeared && !m_reduceMotion && actor->idle != IdleMotion::none) {
        const double since = now - m_stage->appeared().value(actor->id).start;
        SceneLayers::apply(t, SceneIdleLife::at(actor->idle, since), SceneIdleLife::anchor(actor->idle, foot), frame);
    }
    // Progress is held within 0 and 1 for the opacity, though touchTransform() uses it as it
    // comes. Halfway in, with a reaction at 0.8 and no fade from the drag, the actor is drawn at
    // 0.4.
    const double opacity = std::clamp(p01, 0.0, 1.0) * reaction.opacity * drag.opacity;
    if (opacity <= 0)
        return;
    p.save();
    // Combined with the transform the painter already has, not put in its place.
    p.setTransform(t, true);
    p.setOpacity(opacity);
    // A pose set by the stage replaces the layout's picture for as long as it is there.
    drawPicture(p, m_stage->poses().value(actor->id, actor->image), QRectF(QPointF(0, 0), frame));
    p.restore();
}

void TodaySceneView::paintParticles(QPainter& p, const ScenePlacement::Result& r)
{
    SceneParticles::paint(p, *m_stage, r.k);
}

void TodaySceneView::paintMemory(QPainter& p, const ScenePlacement::Result& r)
{
    const double shown = m_stage->memoryShown();
    if (shown <= 0)
        return;
    // Follows the scene's scale but not below 96 points: 150 at k 1, and 96 instead of 75 at k
    // 0.5.
    const double d = std::max(150 * r.k, 96.0);
    const QRectF box(r.safe.left() + 22 * r.k, r.safe.top() + 20 * r.k, d, d);
    p.save();
    p.setOpacity(std::clamp(shown, 0.0, 1.0));
    p.translate(box.center());
    const double scale = 0.9 + 0.1 * shown;
    p.scale(scale, scale);
    p.translate(-box.center());
    QPainterPath circle;
    circle.addEllipse(box);
    p.setClipPath(circle, Qt::IntersectClip);
    p.fillPath(circle, rgb(255, 255, 255, 0.9));
    drawPicture(p, QStringLiteral("girl_04_worried_at_window"), box);
    // The ring is drawn without the circle's clip, which would roughen its edge. Its inset of 1.5
    // is half the pen's width, so it stays within the box. The restore below brings the scene's
    // rounded clip back.
    p.setClipping(false);
    p.setPen(QPen(rgb(255, 255, 255, 0.8), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box.adjusted(1.5, 1.5, -1.5, -1.5));
    p.restore();
}

TypeSetting TodaySceneView::bubbleSetting() const
{
    return quobiSetting(QuobiTokens::Typography::row, this, TextLanguage::mascot);
}

TypeSetting TodaySceneView::chipSetting() const
{
    return quobiSetting(QuobiTokens::Typography::label, this, TextLanguage::mascot);
}

QRectF TodaySceneView::bubbleBox(const ScenePlacement::Result& r, const QString& text, QSizeF* label, QFont* drawn)
{
    // The bubble stands above its tip. At a large text size in a narrow scene
    // it first takes more of the scene's width, then smaller letters, so it
    // never runs off the scene or down over the chip.
    const QFont base = bubbleSetting().font();
    const QRectF room = r.bubble.bounds;
    BubbleFit& fit = m_bubbleFit;
    // Each frame paints the bubble: the fitting is measured again only when what it depends on changed.
    if (!fit.valid || fit.text != text || fit.base != base || fit.tip != r.bubble.tip || fit.room != room
        || fit.maxWidth != r.bubble.maxWidth) {
        // Stores the new conditions together with an empty result, which the loops below fill in.
        fit = {true, text, base, r.bubble.tip, room, r.bubble.maxWidth, {}, base};
        // The height between the room's top and the tip, less the 18 points of padding: a tip at
        // 200 under a top at 20 leaves 162 for the text.
        const double tall = std::max(r.bubble.tip.y() - room.top(), 0.0) - 18;
        const double narrowest = std::max(r.bubble.maxWidth - 26, 20.0);
        const double widest = std::max(narrowest, room.width() - 26);
        // Down to 0.6 of the size, in steps of 0.05.
        for (int step = 0; step <= 8; ++step) {
            // A font set in pixels reports a point size of -1 and keeps its size.
            if (base.pointSizeF() > 0)
                fit.font.setPointSizeF(base.pointSizeF() * (1 - 0.05 * step));
            // Each letter size tries the widths from the narrowest up: with 200 and 250 as the
            // ends these are 200, 224, 248 and 250. The loop stops at the first that fits or at
            // the widest, so it ends even for text that fits nowhere; after the last size that
            // text keeps the smallest letters.
            for (double width = narrowest;; width = std::min(widest, width + 24)) {
                const QSizeF bounds = NVPaintedText::measure(fit.font, width, Qt::TextWordWrap | Qt::AlignLeft, text);
                fit.inner = QSizeF(std::ceil(std::min(bounds.width(), width)), std::ceil(bounds.height()));
                if (fit.inner.height() <= tall || width >= widest)
                    break;
            }
            if (fit.inner.height() <= tall)
                break;
        }
    }
    if (label)
        *label = fit.inner;
    if (drawn)
        *drawn = fit.font;
    // Adds the padding taken off above: text of 120 by 40 gets a bubble of 146 by 58.
    return SceneLayers::bubbleRect(r.bubble.tip, r.bubble.side, fit.inner + QSizeF(26, 18), room);
}

QRectF TodaySceneView::bubbleRect()
{
    const auto r = placement();
    if (!r)
        return {};
    // Takes the words spoken now, not those of a bubble fading out, so a click counts on the
    // current one. Without a placement the rectangle is empty and contains no point.
    return bubbleBox(*r, speechText(), nullptr, nullptr);
}

void TodaySceneView::paintBubble(QPainter& p, const ScenePlacement::Result& r, const SceneLayout& l)
{
    const auto& line = m_stage->line();
    const double now = m_stage->now();
    // A new bubble comes down from a little above as it fades in, the old one leaves the same way;
    // under reduced motion they only fade.
    const auto& leaving = m_stage->lineLeaving();
    if (leaving && now < leaving->second + SceneStage::kLineOut)
        paintBubbleShape(p, r, QuobiVoice::say(leaving->first.text), leaving->first.tone,
                         1 - std::clamp((now - leaving->second) / SceneStage::kLineOut, 0.0, 1.0));
    // The resting words come back as a line leaves; a new line comes in over them.
    double in = 1;
    if (line)
        in = std::clamp((now - line->start) / SceneStage::kLineIn, 0.0, 1.0);
    else if (leaving && now < leaving->second + SceneStage::kLineOut)
        in = std::clamp((now - leaving->second) / SceneStage::kLineOut, 0.0, 1.0);
    // Words and tone have to come from the same source, the stage's line if there is one, else the
    // layout.
    paintBubbleShape(p, r, speechText(), line ? line->tone : l.sayTone, in);
}

void TodaySceneView::paintBubbleShape(QPainter& p, const ScenePlacement::Result& r, const QString& text,
                                      BubbleTone tone, double shown)
{
    if (shown <= 0)
        return;
    const auto [fill, ink] = SceneColors::bubble(tone);
    QSizeF label;
    QFont font;
    const QRectF box = bubbleBox(r, text, &label, &font);
    p.save();
    p.setOpacity(shown);
    // Starts 12 points up and settles as it fades in: at 0.25 shown it is still 9 above its place.
    if (!m_reduceMotion)
        p.translate(0, -12 * (1 - shown));
    const bool tailLeft = r.bubble.side >= 1;
    NVShadowPainter::paintOuter(p, box, 18, kBubbleShadow, NVViewEnv::of(this).scheme(),
                                tailLeft ? bubbleTailLeft : bubbleTailRight);
    p.fillPath(bubbleShape(box, tailLeft), fill);
    p.setPen(ink);
    p.setFont(font);
    // 13 and 9 are half of the 26 and 18 points of padding that bubbleBox() adds. The extra point
    // leaves room for rounding, so the text wraps as it was measured.
    NVPaintedText::draw(p, QRectF(box.left() + 13, box.top() + 9, label.width() + 1, label.height() + 1),
                        Qt::TextWordWrap | Qt::AlignLeft, text, this);
    p.restore();
}

void TodaySceneView::paintChip(QPainter& p, const ScenePlacement::Result& r, const SceneLayout& l)
{
    namespace S = QuobiTokens::StatusLight;
    const NVViewEnv env = NVViewEnv::of(this);
    // A tone that is neither ok nor warn takes the bad colours.
    const Color& bg = l.chipTone == SceneChipTone::ok ? S::okBg : l.chipTone == SceneChipTone::warn ? S::warnBg : S::badBg;
    const Color& ink = l.chipTone == SceneChipTone::ok ? S::okInk : l.chipTone == SceneChipTone::warn ? S::warnInk : S::badInk;
    const QString text = chipText();
    const TypeSetting setting = chipSetting();
    // The size and the painting below must get the same setting and padding, or the text would not
    // fit its pill.
    const QSizeF size = NVPillText::size(text, setting, 10, 5);
    const bool left = r.chip.corner.endsWith(QLatin1String("left"));
    // The chip's x is its left or its right edge, depending on the corner, and y is its bottom: at
    // a right corner with x 380, a chip 90 wide starts at 290. A longer text thus grows away from
    // the edge.
    const QRectF box(left ? r.chip.x : r.chip.x - size.width(), r.chip.y - size.height(), size.width(), size.height());
    NVPillText::paint(p, box, text, setting, 10, 5, env.resolve(bg), env.resolve(ink), env.direction);
}

} // namespace nv
