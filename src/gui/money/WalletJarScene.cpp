/*
 * Paints an animated scene with a mascot, a jar and a coin to flip, and answers the mouse, the
 * keyboard and a screen reader on the jar. Events store start times read from one clock, and
 * painting works out each position, angle and opacity from the time passed since then. New inputs
 * cross-fade the pictures, and a changed drop token starts the falling coins; the jar's child
 * widget calls jiggle and flip. The frame source asks moving() whether to run and breathOnly() how
 * fast, so a new timed effect has to be counted in both.
 */
#include "gui/money/WalletJarScene.h"

#include "core/l10n/NVText.h"
#include "core/scene/QuobiMemory.h"
#include "gui/design/QuobiImages.h"
#include "gui/design/QuobiScript.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/QuobiChip.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/mascot/SceneFrames.h"

#include <QContextMenuEvent>
#include <QEasingCurve>
#include <QElapsedTimer>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLineF>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

constexpr qreal kBubbleRadius = 20, kBubblePadH = 13, kBubblePadV = 9, kTail = 14;
constexpr int kBreathFrameMs = 100, kLongPressMs = 600;
constexpr qreal kRingWidth = 2, kRingRadius = 16;
constexpr qreal kBubbleShadowRadius = 9, kBubbleShadowDrop = 6, kBubbleShadowOpacity = 0.22;
constexpr qreal kLongPressSlop = 10, kRiseScale = 0.18, kRise = 24, kBreatheX = 0.012, kBreatheY = 0.03, kFlap = 9;
constexpr double kBreatheSeconds = 3.4, kFlapSeconds = 0.38;
const QColor kBubbleInk(24, 33, 64);

// A time before an effect's start gives a negative fraction, which becomes 0, and one past its end
// becomes 1, so callers need no range checks of their own.
qreal clamp01(double t)
{
    return qreal(std::clamp(t, 0.0, 1.0));
}

// Ease in and out over one way of a back-and-forth that repeats forever.
qreal swing(double elapsed, double period)
{
    // The phase runs from 0 to 2 over a full there-and-back, and its second half is mirrored. With
    // a period of 3.4 and 5.1 seconds elapsed, the phase is 1.5, the way is 0.5 and the eased
    // value is 0.5.
    const double phase = std::fmod(elapsed, 2 * period) / period;
    const qreal way = phase <= 1 ? qreal(phase) : qreal(2 - phase);
    return QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(way);
}

// The drop's overshooting curve: control points (0.2, 1.4) and (0.4, 1.0).
qreal springy(qreal t)
{
    // The first control point's height of 1.4 carries the curve above 1 before it settles there.
    // Callers that turn the result into an opacity must clamp it again.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.2, 1.4), QPointF(0.4, 1.0), QPointF(1, 1));
    return curve.valueForProgress(clamp01(t));
}

// The jar square: the one element a screen reader meets, the one control the keyboard reaches.
class JarSquare : public QWidget, public NVAccessibleSource {
public:
    // The square holds no scene state: it turns input into calls on its parent, which owns it and
    // so outlives it in normal use.
    explicit JarSquare(WalletJarScene* scene) : QWidget(scene), m_scene(scene)
    {
        NVAccessible::install();
        setObjectName(QStringLiteral("nv.wallet.jarSquare"));
        setFocusPolicy(Qt::StrongFocus);
        m_press.setSingleShot(true);
        m_press.setInterval(kLongPressMs);
        // Fires while the button is still down, so the coin flips during the hold. The flag tells
        // the release that follows not to jiggle the jar as well.
        connect(&m_press, &QTimer::timeout, this, [this] {
            m_longPressed = true;
            m_scene->flip();
        });
        // Shown for focus from the keyboard only, as every control's ring.
        new NVFocusRing(this, {std::nullopt, kRingWidth, kRingRadius});
    }

    // Where a long press counts, in this widget's own coordinates. The scene sets it again
    // whenever it places the square.
    QRectF coinRect;

    QAccessible::Role accessibleRole() const override { return QAccessible::Graphic; }
    bool accessiblePressable() const override { return true; }
    void accessiblePress() override { m_scene->flip(); }
    bool accessibleLeaf() const override { return true; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        // The press point is kept for the slop test in mouseMoveEvent, and the flag is cleared so
        // that an earlier long press cannot swallow this click.
        m_at = event->position();
        m_longPressed = false;
        if (coinRect.contains(m_at))
            m_press.start();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Moving over 10 pixels from the press point cancels the pending flip only. A release
        // still inside the square jiggles the jar all the same.
        if (QLineF(m_at, event->position()).length() > kLongPressSlop)
            m_press.stop();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mouseReleaseEvent(event);
        // Stopping the timer first keeps a short click from flipping the coin later. A press
        // released outside the square does nothing.
        m_press.stop();
        if (!m_longPressed && rect().contains(event->position().toPoint()))
            m_scene->jiggle();
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        QMenu menu(this);
        // The same flip for those who cannot hold the button down; flip() itself decides whether
        // the scene is in a state to accept it.
        menu.addAction(nv::tr(QStringLiteral("wallet3.a11y.flip")), this, [this] { m_scene->flip(); });
        menu.exec(event->globalPos());
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Auto-repeat is left out so that holding Space flips once rather than over and over.
        // Other keys go to the base class, which lets them travel on to the parent.
        if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
            m_scene->flip();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    WalletJarScene* m_scene;
    QTimer m_press;
    QPointF m_at;
    bool m_longPressed = false;
};

// The mascot's bubble: white with its tail, in both schemes, in the language's
// faces, with a soft shadow; a screen reader reads its words.
class JarBubble : public QWidget, public NVAccessibleSource {
public:
    explicit JarBubble(QWidget* parent) : QWidget(parent)
    {
        NVAccessible::install();
        setObjectName(QStringLiteral("nv.wallet.jarBubble"));
        // The bubble may lie over other parts of the scene, so mouse events pass through it to
        // whatever is below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setColor(QColor(0, 0, 0, int(std::lround(kBubbleShadowOpacity * 255))));
        shadow->setBlurRadius(kBubbleShadowRadius);
        shadow->setOffset(0, kBubbleShadowDrop);
        setGraphicsEffect(shadow);
    }
    void setWords(const QString& text)
    {
        // placeBubble() calls this often with the same words. Returning early spares a repaint and
        // a needless change of the accessible name.
        if (text == m_text)
            return;
        m_text = text;
        setAccessibleName(text);
        update();
    }
    const QString& words() const { return m_text; }
    void setAppear(qreal appear)
    {
        // The scene's paintEvent calls this, so an update without this test would ask for another
        // repaint after every paint, even with the bubble at rest.
        if (appear == m_appear)
            return;
        m_appear = appear;
        update();
    }
    QFont face() const { return QuobiTokens::Typography::row.font(NVViewEnv::of(this).script); }
    QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // The widget is taller than the bubble by kTail, the strip that placeBubble() adds for the
        // tail. Change one and the other must follow.
        const QRectF bubble(0, 0, width(), height() - kTail);
        p.setOpacity(m_appear);
        p.translate(bubble.center());
        // Grows from 90% to full size about the bubble's centre while fading in. At an appear of
        // 0.5 the scale is 0.95 and the opacity 0.5.
        const qreal grow = 0.9 + 0.1 * m_appear;
        p.scale(grow, grow);
        p.translate(-bubble.center());
        // With a tail of 14 this is 29 in from the left edge and 1 above the bubble's lower edge,
        // so the tail overlaps the body and leaves no gap.
        const QPointF tailCentre = bubble.bottomLeft() + QPointF(22 + kTail / 2, 6 - kTail / 2);
        NVSurface::bubble(p, bubble, kBubbleRadius, tailCentre, kTail, Qt::white);
        p.setFont(face());
        p.setPen(kBubbleInk);
        NVPaintedText::draw(p, bubble.adjusted(kBubblePadH, kBubblePadV, -kBubblePadH, -kBubblePadV), Qt::TextWordWrap,
                            m_text, this);
    }

private:
    QString m_text;
    qreal m_appear = 1;
};

} // namespace

// All positions come from the scene's size alone, so painting, the jar square and the bubble agree
// as long as each calls this with the same width and height.
WalletJarScene::Geometry WalletJarScene::Geometry::of(qreal w, qreal h)
{
    Geometry g;
    g.narrow = w < kNarrowBelow;
    g.mascot = g.narrow ? 120 : 150;
    g.jar = g.narrow ? 136 : 170;
    // The mascot's box ends 8 above the scene's lower edge and the jar's box 6 above it, whichever
    // of the two sizes is chosen.
    g.mascotCentre = QPointF(0.06 * w + 0.42 * g.mascot, h - 8 - 0.5 * g.mascot);
    g.jarCentre = QPointF(w - 0.06 * w - 0.5 * g.jar, h - 6 - 0.5 * g.jar);
    g.bubbleWidth = 0.56 * w;
    g.bubbleCentre = QPointF(0.28 * w + 12, 38);
    // The mouth is 18% of the jar's size below its top. With a height of 240 and a jar of 170 that
    // is 240 - 6 - 170 + 30.6 = 94.6.
    g.mouthY = h - 6 - g.jar + 0.18 * g.jar;
    return g;
}

const std::array<WalletJarScene::Slot, 8>& WalletJarScene::slots()
{
    // Each entry is a place as fractions of the jar's side, from its top left, and a tilt in
    // degrees. A look takes the first entries up to slotCount(), so the order matters: the pile
    // builds from the bottom up.
    static const std::array<Slot, 8> table{{{0.34, 0.86, -8}, {0.62, 0.87, 6}, {0.48, 0.79, 0}, {0.24, 0.78, 12},
                                            {0.72, 0.78, -10}, {0.40, 0.70, 4}, {0.60, 0.69, -6}, {0.50, 0.61, 8}}};
    return table;
}

// The result must not exceed the eight entries of slots(), since the painting loop reads the table
// with a checked at().
int WalletJarScene::slotCount(WalletJarLook look)
{
    switch (look) {
    case WalletJarLook::empty:
        return 0;
    case WalletJarLook::low:
        return 2;
    case WalletJarLook::normal:
        return 5;
    case WalletJarLook::plenty:
        return 8;
    }
    return 0;
}

// The order of the tests is the priority: loading and offline win over a fresh top-up, and that
// wins over the look. Without the holding-coin picture the proud one takes its place.
QString WalletJarScene::mascotPicture(WalletHeroMode mode, WalletJarLook look, bool added, bool holdingCoinExists)
{
    if (mode == WalletHeroMode::loading)
        return QStringLiteral("quobi_08_flying_free");
    if (mode == WalletHeroMode::offline)
        return QStringLiteral("quobi_24_sleepy");
    if (added)
        return holdingCoinExists ? QStringLiteral("quobi_31_holding_coin") : QStringLiteral("quobi_07_proud");
    switch (look) {
    case WalletJarLook::empty:
        return QStringLiteral("quobi_17_waving_hello");
    case WalletJarLook::low:
        return QStringLiteral("quobi_23_peeking_over_edge");
    case WalletJarLook::normal:
        return QStringLiteral("quobi_18_perched_singing");
    case WalletJarLook::plenty:
        return QStringLiteral("quobi_01_happy_singing");
    }
    return {};
}

QString WalletJarScene::bubbleKey(WalletJarLook look, bool added)
{
    if (added)
        return QStringLiteral("wallet3.bubble.added");
    switch (look) {
    case WalletJarLook::empty:
        return QStringLiteral("wallet3.bubble.empty");
    case WalletJarLook::low:
        return QStringLiteral("wallet3.bubble.low");
    case WalletJarLook::normal:
        return QStringLiteral("wallet3.bubble.normal");
    case WalletJarLook::plenty:
        return QStringLiteral("wallet3.bubble.plenty");
    }
    return {};
}

QString WalletJarScene::jarPicture(WalletJarLook look)
{
    switch (look) {
    case WalletJarLook::empty:
        return QStringLiteral("prop_17_coin_jar_0");
    case WalletJarLook::low:
        return QStringLiteral("prop_18_coin_jar_2");
    case WalletJarLook::normal:
        return QStringLiteral("prop_19_coin_jar_5");
    case WalletJarLook::plenty:
        return QStringLiteral("prop_20_coin_jar_8");
    }
    return {};
}

QString WalletJarScene::background(bool dark)
{
    return dark ? QStringLiteral("bg_13_home_branch_night") : QStringLiteral("bg_12_home_branch_day");
}

std::pair<qreal, qreal> WalletJarScene::chipPulse(qreal t)
{
    if (t >= 1)
        return {0, 1};
    if (t < 0.07)
        return {t / 0.07, 0.6 + 0.4 * t / 0.07};
    if (t <= 0.76)
        return {1, 1};
    return {std::max<qreal>(0, (1 - t) / 0.24), 1};
}

// Only the fractional part counts, so any whole number means an upright jar. The sine makes three
// full swings that die away, starting from 0.07 radians, about 4 degrees: 2.25 gives -1 * 0.75 *
// 0.07 = -0.0525 radians, about -3 degrees.
qreal WalletJarScene::jiggleAngle(qreal amount)
{
    const qreal t = amount - std::floor(amount);
    return std::sin(6 * M_PI * t) * (1 - t) * 0.07;
}

WalletJarScene::WalletJarScene(const WalletJarInputs& inputs, Motion motion, QWidget* parent)
    : QWidget(parent), m_in(inputs), m_motion(std::move(motion))
{
    setObjectName(QStringLiteral("nv.wallet.jarScene"));
    // Each hook the caller left empty gets a working default here, so the rest of the class calls
    // them without testing. This must be done before setInputs() below, which already reads the
    // clock.
    if (!m_motion.now) {
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        m_motion.now = [clock] { return double(clock->nsecsElapsed()) / 1e9; };
    }
    if (!m_motion.later)
        m_motion.later = [this](double seconds, std::function<void()> step) {
            // With the scene as context object, a step still waiting when the scene is destroyed
            // is dropped, so its captured pointer is not used afterwards.
            QTimer::singleShot(int(std::lround(seconds * 1000)), this, std::move(step));
        };
    if (!m_motion.play)
        m_motion.play = [](QuobiSfx sfx, double volume) { QuobiSoundPlayer::shared().play(sfx, QuobiSoundPlace::page, volume); };
    if (!m_motion.heads)
        m_motion.heads = [] { return QRandomGenerator::global()->bounded(2) == 0; };
    if (!m_motion.found)
        m_motion.found = [] { (void)QuobiMemory::shared().find(SecretID::flip, true); };
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(int(m_in.height));
    m_frames = new SceneFrames(
        this,
        [this] {
            // A widget not yet shown may have no window handle, so the pointer is tested first. A
            // window that is not exposed needs no frames, whatever is in motion.
            const QWindow* shown = window()->windowHandle();
            return moving() && shown && shown->isExposed();
        },
        [this] {
            // Some state changes between calls of setInputs(): a drop's timed step sets m_proud
            // without touching the pictures. The mascot and the bubble are brought up to date
            // here.
            followPictures();
            placeBubble();
        });
    m_frames->setPace([this] { return breathOnly() ? kBreathFrameMs : SceneFrames::kFrameMs; });
    m_square = new JarSquare(this);
    m_bubble = new JarBubble(this);
    // Comes last because it uses the frame source, the square and the bubble created just above.
    setInputs(inputs);
}

QSize WalletJarScene::sizeHint() const
{
    return QSize(600, int(m_in.height));
}

QSize WalletJarScene::minimumSizeHint() const
{
    return QSize(200, int(m_in.height));
}

// Asked afresh at each call rather than stored, so an effect started later follows the setting in
// force at that moment.
bool WalletJarScene::reduced() const
{
    return NVViewEnv::of(this).reduceMotion;
}

void WalletJarScene::later(double seconds, std::function<void()> step)
{
    m_motion.later(seconds, std::move(step));
}

void WalletJarScene::play(QuobiSfx sfx, double volume)
{
    m_motion.play(sfx, volume);
}

void WalletJarScene::setInputs(const WalletJarInputs& inputs)
{
    // The old token has to be copied before m_in is overwritten; the comparisons below tell a new,
    // a repeated and a withdrawn token apart by it.
    const std::optional<QString> before = m_in.dropToken;
    const bool first = !m_started;
    m_started = true;
    m_in = inputs;
    setFixedHeight(int(m_in.height));
    m_square->setAccessibleName(nv::tr(QStringLiteral("wallet3.a11y.jar"), m_in.balance));
    m_square->setAccessibleDescription(nv::tr(QStringLiteral("wallet3.a11y.flip")));
    // Filling in the current pictures here makes followPictures() find no difference, so a new
    // scene does not open with a cross-fade.
    if (first) {
        // What the scene is made with stands at once.
        m_mascotNow = mascotShown();
        m_lookNow = m_in.look;
    }
    // A token taken back (its money went back) ends the added look, and any drop still under way.
    if (!first && before && !m_in.dropToken) {
        // Raising the run number makes the drop's waiting steps see that they are outdated, so
        // they cannot set m_proud again after it is cleared here.
        ++m_dropRun;
        m_dropping = false;
        m_proud = false;
    }
    followPictures();
    // A token the scene was made with, or none, plays nothing.
    if (!first && m_in.dropToken && m_in.dropToken != before)
        playDrop();
    placeBubble();
    frame();
}

// Compares what should show with what shows now and, on a difference, records the old picture and
// the time. Calling it again without a change does nothing, so a running fade is not restarted.
void WalletJarScene::followPictures()
{
    const double t = now();
    const QString mascot = mascotShown();
    if (mascot != m_mascotNow) {
        // No motion when it is reduced: the new picture simply stands.
        m_mascotBefore = reduced() ? QString() : m_mascotNow;
        m_mascotSince = t;
        m_mascotNow = mascot;
    }
    if (m_in.look != m_lookNow) {
        // The jar still cross-fades under reduced motion, unlike the mascot, but linearly and over
        // its own duration.
        m_lookLinear = reduced();
        m_lookSeconds = m_lookLinear ? kLookReducedSeconds : kLookSeconds;
        m_lookBefore = m_lookNow;
        m_lookNow = m_in.look;
        m_lookSince = t;
    }
}

qreal WalletJarScene::pictureChange() const
{
    // An empty earlier picture means there is nothing to fade from, which counts as finished.
    return m_mascotBefore.isEmpty() ? 1 : clamp01((now() - m_mascotSince) / kPictureFade);
}

qreal WalletJarScene::lookChange() const
{
    return clamp01((now() - m_lookSince) / m_lookSeconds);
}

void WalletJarScene::placeBubble()
{
    auto* bubble = static_cast<JarBubble*>(m_bubble);
    const std::optional<QString> text = bubbleShown();
    bubble->setVisible(text.has_value());
    if (!text)
        return;
    bubble->setWords(*text);
    // Words measuring 100 by 20 give a bubble of 126 by 38 where the width allows it. Its top is
    // at 38 - 19 = 19, and with the tail the widget is 52 high.
    const Geometry g = Geometry::of(width(), height());
    const qreal inner = g.bubbleWidth - 2 * kBubblePadH;
    const QSizeF measured = NVPaintedText::measure(bubble->face(), inner, Qt::TextWordWrap, *text);
    const QSizeF size(std::min(g.bubbleWidth, measured.width() + 2 * kBubblePadH), measured.height() + 2 * kBubblePadV);
    // Rounding outwards to whole pixels keeps the widget from being smaller than the measured text
    // and its padding.
    const QRectF at(QPointF(12, g.bubbleCentre.y() - size.height() / 2), size);
    // Room below for the tail.
    bubble->setGeometry(at.adjusted(0, 0, 0, kTail).toAlignedRect());
}

QImage WalletJarScene::chipFace(const QString& text, bool dark)
{
    // Drawn once per text and scheme, not at every frame of the pulse.
    const QString key = text + (dark ? u'1' : u'0');
    if (const auto it = m_chipFaces.constFind(key); it != m_chipFaces.constEnd())
        return *it;
    QuobiChip chip(text, QuobiChipKind::ok);
    nvScope(&chip, {.dark = dark});
    chip.resize(chip.sizeHint());
    // The chip is never shown: it is sized to its hint, drawn into an image and then destroyed, so
    // only the image is kept.
    const QImage face = chip.grab().toImage();
    // Words change with the language, so old entries could pile up; past eight the whole cache is
    // dropped and refilled on demand.
    if (m_chipFaces.size() > 8)
        m_chipFaces.clear();
    m_chipFaces.insert(key, face);
    return face;
}

void WalletJarScene::setClipRadius(qreal radius)
{
    m_clipRadius = radius;
    update();
}

void WalletJarScene::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The idle life starts once, and only when motion may run at that moment.
    if (!m_life && !reduced()) {
        m_life = true;
        m_lifeStart = now();
    }
    frame();
}

void WalletJarScene::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSquare();
    placeBubble();
}

void WalletJarScene::placeSquare()
{
    const Geometry g = Geometry::of(width(), height());
    const QRectF square(g.jarCentre - QPointF(g.jar / 2, g.jar / 2), QSizeF(g.jar, g.jar));
    m_square->setGeometry(square.toAlignedRect());
    // The coin's centre must match the one paintEvent() works out, or a long press would answer
    // beside the drawn coin. It is near the jar's top with jar pictures and in the middle without
    // them.
    const bool pictures = QuobiImages::url(jarPicture(WalletJarLook::normal)).has_value();
    const QPointF coin(g.jar / 2, pictures ? 0.1 * g.jar - 0.22 * kFlipCoin : g.jar / 2);
    static_cast<JarSquare*>(m_square)->coinRect =
        QRectF(coin - QPointF(kFlipCoin / 2, kFlipCoin / 2), QSizeF(kFlipCoin, kFlipCoin));
}

// Once the idle life has begun this stays true. The other terms matter when it never began, as
// under reduced motion, where the result chip and the jar's fade still need frames.
bool WalletJarScene::moving() const
{
    const double t = now();
    return m_life || t < m_jiggleStart + kJiggleSeconds || t < m_flipStart + kSpinSeconds + kSettleSeconds
           || t < m_chipStart + kChipSeconds || m_dropping || t < m_proudStart + kProudSeconds || pictureChange() < 1
           || lookChange() < 1;
}

void WalletJarScene::frame()
{
    m_frames->follow();
}

// True when breathing is the only motion counted, which lets frames come 100 ms apart. An effect
// missing from this list would be drawn at that slow pace.
bool WalletJarScene::breathOnly() const
{
    const double t = now();
    return m_life && !m_dropping && pictureChange() >= 1 && lookChange() >= 1 && !flipRise()
           && !(t < m_jiggleStart + kJiggleSeconds) && !(t < m_chipStart + kChipSeconds)
           && !(t < m_proudStart + kProudSeconds) && !(t < m_flipStart + kSpinSeconds + kSettleSeconds);
}

bool WalletJarScene::framesRunning() const { return m_frames->running(); }

int WalletJarScene::framePace() const { return m_frames->pace(); }

void WalletJarScene::jiggle()
{
    if (m_in.mode != WalletHeroMode::ready || m_dropping)
        return;
    const double t = now();
    // A second jiggle within the gap is ignored altogether, sound included. Under reduced motion
    // the sound still plays but the jar stays still.
    if (t - m_lastJiggle < kJiggleGap)
        return;
    m_lastJiggle = t;
    play(m_in.look == WalletJarLook::empty ? QuobiSfx::tap : QuobiSfx::clink, 1.0);
    if (!reduced()) {
        // The target is the next whole number, where the jar stands upright. A jiggle cut short at
        // 3.4 gets the base 4 and starts again from 3.
        m_jiggleBase = std::floor(jiggles()) + 1;
        m_jiggleStart = t;
    }
    frame();
}

// Runs from one below the base up to the base; jiggleAngle() turns the fraction into a tilt.
qreal WalletJarScene::jiggles() const
{
    const double t = now() - m_jiggleStart;
    if (t >= kJiggleSeconds || t < 0)
        return m_jiggleBase;
    return m_jiggleBase - 1 + clamp01(t / kJiggleSeconds);
}

void WalletJarScene::flip()
{
    if (m_in.mode != WalletHeroMode::ready || m_dropping)
        return;
    // No haptic tap here: the desktop has no trackpad feedback to ask for.
    play(QuobiSfx::clink, 1.0);
    // The result is drawn once, at the start, and kept as translated words. They stay set after
    // the chip has faded, when chipPulse() gives an opacity of 0.
    m_flipChip = nv::tr(m_motion.heads() ? QStringLiteral("wallet3.flip.heads") : QStringLiteral("wallet3.flip.tails"));
    const double t = now();
    m_chipStart = t;
    if (!reduced()) {
        // The base must be worked out before the start time changes, because flipTurns() reads
        // both. A flip during a spin at 500 degrees sets 1220 and starts from 1220 - 720 = 500, so
        // the coin does not jump.
        m_flipBase = flipTurns() + 720;
        m_flipStart = t;
    }
    m_motion.found();
    frame();
}

// The angle is in degrees, two full turns for each flip, eased at both ends.
double WalletJarScene::flipTurns() const
{
    const double t = now() - m_flipStart;
    if (t >= kSpinSeconds || t < 0)
        return m_flipBase;
    return m_flipBase - 720 + 720 * QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(clamp01(t / kSpinSeconds));
}

bool WalletJarScene::flipRise() const
{
    const double t = now() - m_flipStart;
    return t >= 0 && t < kSpinSeconds;
}

qreal WalletJarScene::chipPhase() const
{
    return clamp01((now() - m_chipStart) / kChipSeconds);
}

qreal WalletJarScene::burst() const
{
    // The same sum as in playDrop(): the last coin's landing plus a tenth of a second. The two
    // must stay equal for the sparkles to meet their sound.
    const double T = kCoinStagger * (kDropCoins - 1) + kLandDelay + kLandSeconds + 0.1;
    if (!m_dropping)
        return 0;
    const double t = now() - m_dropStart - T;
    if (t <= 0)
        return 0;
    return QEasingCurve(QEasingCurve::OutQuad).valueForProgress(clamp01(t / kBurstSeconds));
}

void WalletJarScene::playDrop()
{
    // Under reduced motion no coins fall: one sound and the proud state stand for the whole drop,
    // and m_dropping stays false, so jiggles and flips are not held back.
    if (reduced()) {
        play(QuobiSfx::clink, 1.0);
        m_proud = true;
        m_proudStart = now();
        frame();
        return;
    }
    // Each drop takes a number that its steps carry along. A step that finds a newer number leaves
    // the flags alone, so an old drop cannot end the one now running.
    const quint64 run = ++m_dropRun;
    m_landed = false;
    m_dropping = true;
    m_dropStart = now();
    const double T = kCoinStagger * (kDropCoins - 1) + kLandDelay + kLandSeconds + 0.1;
    later(kLandDelay, [this, run] {
        if (run == m_dropRun)
            m_landed = true;
    });
    for (int i = 0; i < kDropCoins; ++i)
        later(kLandDelay + 0.56 + kCoinStagger * i, [this] { play(QuobiSfx::clink, 1.0); });
    later(T, [this, run] {
        play(QuobiSfx::sparkle, 0.7);
        if (run != m_dropRun)
            return;
        m_proud = true;
        m_proudStart = now();
    });
    // m_dropping stays true for a while past T, which leaves the burst time to play and keeps
    // jiggle() and flip() waiting until then.
    later(T + kResetAfter, [this, run] {
        if (run != m_dropRun)
            return;
        m_dropping = false;
        frame();
    });
    frame();
}

QString WalletJarScene::mascotShown() const
{
    return mascotPicture(m_in.mode, m_in.look, added(), QuobiImages::url(QStringLiteral("quobi_31_holding_coin")).has_value());
}

// No words unless the scene is ready; placeBubble() hides the bubble when it gets nothing.
std::optional<QString> WalletJarScene::bubbleShown() const
{
    if (m_in.mode != WalletHeroMode::ready)
        return std::nullopt;
    return nv::tr(bubbleKey(m_in.look, added()));
}

QImage WalletJarScene::picture(const QString& name, QSize size)
{
    const qreal ratio = devicePixelRatioF();
    // Scaling and the key use device pixels, so a change of screen density makes a new entry. A
    // size of 48 by 48 at ratio 2 is kept under the name followed by @96x96.
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    const QString key = name + u'@' + QString::number(pixels.width()) + u'x' + QString::number(pixels.height());
    if (const auto it = m_pictures.constFind(key); it != m_pictures.constEnd())
        return *it;
    // A picture that cannot be loaded is stored as an empty image, so it is not tried again at
    // each frame.
    QImage image = QuobiImages::scaled(name, pixels).value_or(QImage());
    image.setDevicePixelRatio(ratio);
    // A few sizes of a few pictures: the cache stays small.
    if (m_pictures.size() > 64)
        m_pictures.clear();
    m_pictures.insert(key, image);
    return image;
}

void WalletJarScene::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const qreal w = width(), h = height();
    const Geometry g = Geometry::of(w, h);
    const double t = now();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_clipRadius > 0) {
        // Only the top corners round: the scene's lower edge meets the card's text.
        NVSurface::clip(p, QRectF(0, 0, w, h + m_clipRadius), m_clipRadius);
    } else {
        p.setClipRect(rect());
    }

    // Gives the largest size with the picture's own proportions that fits the box, or an empty
    // size for a missing picture, which drawCentred() then skips.
    const auto fitted = [&](const QString& name, const QSizeF& box) {
        const std::optional<QSize> natural = QuobiImages::size(name);
        if (!natural || natural->isEmpty())
            return QSizeF();
        return QSizeF(*natural).scaled(box, Qt::KeepAspectRatio);
    };
    const auto drawCentred = [&](const QString& name, const QPointF& centre, const QSizeF& box, qreal opacity = 1) {
        const QSizeF size = fitted(name, box);
        if (size.isEmpty())
            return;
        const QImage image = picture(name, size.toSize());
        p.setOpacity(opacity);
        p.drawImage(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), image);
        // Opacity is set back to 1, not to what it was before, so callers pass it as an argument
        // instead of setting it on the painter.
        p.setOpacity(1);
    };

    // The branch, filling the scene.
    const QString bg = background(env.dark);
    if (const std::optional<QSize> natural = QuobiImages::size(bg)) {
        // The picture covers the scene and the surplus is cut off evenly. One of 800 by 400 in a
        // scene of 600 by 240 becomes 600 by 300 and starts at -30.
        const QSizeF cover = QSizeF(*natural).scaled(QSizeF(w, h), Qt::KeepAspectRatioByExpanding);
        p.drawImage(QRectF(QPointF((w - cover.width()) / 2, (h - cover.height()) / 2), cover), picture(bg, cover.toSize()));
    }

    // The mascot, breathing about its bottom edge and bobbing while loading.
    {
        const bool life = m_life;
        const qreal breathe = life ? swing(t - m_lifeStart, kBreatheSeconds) : 0;
        const qreal flap = life && m_in.mode == WalletHeroMode::loading ? swing(t - m_lifeStart, kFlapSeconds) : 0;
        p.save();
        const QPointF bottom(g.mascotCentre.x(), g.mascotCentre.y() + g.mascot / 2 - kFlap * flap);
        // With the origin on the bottom edge, scaling stretches the mascot upwards while its feet
        // stay put. Flapping lifts that origin by up to 9.
        p.translate(bottom);
        p.scale(1 + kBreatheX * breathe, 1 + kBreatheY * breathe);
        const qreal change = pictureChange();
        if (change < 1) {
            const qreal e = QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(change);
            drawCentred(m_mascotBefore, QPointF(0, -g.mascot / 2), QSizeF(g.mascot, g.mascot), 1 - e);
            drawCentred(m_mascotNow, QPointF(0, -g.mascot / 2), QSizeF(g.mascot, g.mascot), e);
        } else {
            drawCentred(m_mascotNow, QPointF(0, -g.mascot / 2), QSizeF(g.mascot, g.mascot));
        }
        p.restore();
    }

    // The jar, rocking about its bottom centre.
    const QPointF jarTopLeft = g.jarCentre - QPointF(g.jar / 2, g.jar / 2);
    // One picture answers for the whole set. Without it the looks are drawn as a pile of loose
    // coins from slots().
    const bool jarPictures = QuobiImages::url(jarPicture(WalletJarLook::normal)).has_value();
    p.save();
    // Moves the origin to the jar's bottom centre, turns, and moves back, so the code below can go
    // on using scene coordinates.
    p.translate(g.jarCentre.x(), g.jarCentre.y() + g.jar / 2);
    p.rotate(qRadiansToDegrees(jiggleAngle(jiggles())));
    p.translate(-g.jarCentre.x(), -(g.jarCentre.y() + g.jar / 2));
    const auto jarOf = [&](WalletJarLook look, qreal opacity) {
        if (jarPictures) {
            drawCentred(jarPicture(look), g.jarCentre, QSizeF(g.jar, g.jar), opacity);
            return;
        }
        for (int i = 0; i < slotCount(look); ++i) {
            const Slot& s = slots().at(size_t(i));
            p.save();
            p.translate(jarTopLeft + QPointF(s.x * g.jar, s.y * g.jar));
            p.rotate(s.tilt);
            drawCentred(QStringLiteral("prop_10_gold_coin"), QPointF(0, 0), QSizeF(kPileCoin, kPileCoin), opacity);
            p.restore();
        }
    };
    // A new look comes in over the old one.
    const qreal look = lookChange();
    if (look < 1) {
        const qreal e = m_lookLinear ? look : QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(look);
        jarOf(m_lookBefore, 1 - e);
        jarOf(m_lookNow, e);
    } else {
        jarOf(m_lookNow, 1);
    }
    p.restore();

    // The flip coin, turning about its vertical axis and rising while it spins.
    if (m_in.mode == WalletHeroMode::ready) {
        const QPointF coin = jarTopLeft
                             + QPointF(g.jar / 2, jarPictures ? 0.1 * g.jar - 0.22 * kFlipCoin : g.jar / 2);
        qreal rise = 0;
        if (!reduced()) {
            const double since = t - m_flipStart;
            if (since >= 0 && since < kSpinSeconds)
                rise = QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(clamp01(since / kSpinSeconds));
            else if (since >= kSpinSeconds && since < kSpinSeconds + kSettleSeconds)
                rise = 1 - QEasingCurve(QEasingCurve::InQuad).valueForProgress(clamp01((since - kSpinSeconds) / kSettleSeconds));
        }
        p.save();
        p.translate(coin + QPointF(0, -kRise * rise));
        const qreal scale = 1 + kRiseScale * rise;
        // The width follows the cosine of the angle, half at 60 degrees, to look like a turn. The
        // floor of 0.04 keeps a thin edge visible at 90 degrees, where the scale would otherwise
        // reach zero.
        p.scale(scale * std::max<qreal>(0.04, std::abs(std::cos(qDegreesToRadians(flipTurns())))), scale);
        drawCentred(QStringLiteral("prop_10_gold_coin"), QPointF(0, 0), QSizeF(kFlipCoin, kFlipCoin));
        p.restore();

        // Heads or tails, popping in just above the jar.
        if (m_flipChip) {
            const auto [opacity, chipScale] = chipPulse(chipPhase());
            if (opacity > 0) {
                const QImage face = chipFace(*m_flipChip, env.dark);
                p.save();
                p.setOpacity(opacity);
                p.translate(jarTopLeft + QPointF(g.jar / 2, -6));
                p.scale(chipScale, chipScale);
                // The size in logical units keeps a chip grabbed on a dense screen from being
                // drawn too large.
                const QSizeF size = face.deviceIndependentSize();
                p.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), face);
                p.restore();
            }
        }

        // The mascot's bubble is its own element; here it only learns how far it has appeared.
        qreal appear = 1;
        if (m_proud && !reduced())
            appear = springy((t - m_proudStart) / kProudSeconds);
        // The curve overshoots 1, which is no valid opacity, so the value is cut back before the
        // bubble gets it.
        static_cast<JarBubble*>(m_bubble)->setAppear(clamp01(appear));
    }

    // The celebration: three coins falling into the jar, then a ring of sparkles.
    if (m_dropping) {
        const qreal X = g.jarCentre.x(), Y = g.mouthY;
        for (int i = 0; i < kDropCoins; ++i) {
            // Each coin starts one stagger after the last, and f stays 0 until its turn, leaving
            // it at -40 above the scene. With the mouth at 94.6, f = 0.5 puts it at -40 + 134.6 *
            // 0.5 = 27.3, half faded.
            const qreal f = springy((t - m_dropStart - kLandDelay - kCoinStagger * i) / kLandSeconds);
            const qreal y = -40 + (Y + 40) * f;
            drawCentred(QStringLiteral("prop_10_gold_coin"), QPointF(X + (i - 1) * 10, y), QSizeF(kFallCoin, kFallCoin),
                        clamp01(1 - f));
        }
        const qreal b = burst();
        if (b > 0 && b < 1) {
            // Nine pictures stand 40 degrees apart, every third a cluster on a smaller ring. At b
            // = 0.5 the clusters are 35 out, the others 55, and all have an opacity of 0.55.
            for (int k = 0; k < 9; ++k) {
                const bool cluster = k % 3 == 0;
                const qreal theta = 2 * M_PI * k / 9;
                const qreal r = cluster ? 70 : 110;
                const qreal side = cluster ? 34 : 46;
                drawCentred(cluster ? QStringLiteral("fx_07_sparkles_cluster") : QStringLiteral("fx_13_confetti"),
                            QPointF(X + b * std::cos(theta) * r, Y + b * std::sin(theta) * r), QSizeF(side, side),
                            1 - 0.9 * b);
            }
        }
    }
}

} // namespace nv
