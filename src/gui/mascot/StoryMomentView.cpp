/*
 * Shows one story moment as a dialog: a background with actors entering one after another, bursts
 * of particles, and a title, text and buttons on top. The first showing calls reveal(), which sets
 * m_start; from then on shown(), moving() and paintEvent work out each actor's state from the
 * stage's clock and that start. tick() lets the frame driver ask moving() again, and must be
 * called whenever its answer may have changed. All the buttons but the sharing one end in
 * reject(), which tells the owner once.
 */
#include "gui/mascot/StoryMomentView.h"

#include "core/l10n/QuobiVoice.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVMotionReader.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/mascot/SceneFrames.h"
#include "gui/mascot/SceneButton.h"
#include "gui/mascot/SceneInkText.h"
#include "gui/mascot/SceneMotion.h"
#include "gui/mascot/SceneParticles.h"
#include "gui/mascot/ScenePictures.h"
#include "gui/mascot/ShareStreakSheet.h"
#include "gui/mascot/StoryActorPainter.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <numbers>

namespace nv {

namespace {

constexpr Color kMomentTextInk = Color::quobiHex(0xFFFFFF, 0.92);

} // namespace

StoryMomentView::StoryMomentView(const StoryMoment& moment, bool walletRuns, std::function<void()> close,
                                 QWidget* parent, SceneStage::Timing timing, QuobiSoundPlayer* sound)
    : QDialog(parent), m_moment(moment), m_walletRuns(walletRuns), m_close(std::move(close)),
      m_look(moment.look(walletRuns)), m_sound(sound)
{
    setObjectName(QStringLiteral("nv.moment"));
    // Without a parent there is no window to block, so the dialog is then not modal.
    setModal(parent != nullptr);
    setMinimumSize(kMinWidth, kMinHeight);
    resize(kIdealWidth, kIdealHeight);
    nvRoot(this);
    nvScope(this, {.world = QuobiWorld::free});
    // Made before the stage, as tick() needs it once the stage and the motion reader start
    // calling; hence the check on m_fx in its callback.
    m_frames = new SceneFrames(this, [this] { return m_fx && moving(); });
    m_fx = new SceneStage(std::move(timing), {sound, {}}, this);
    // Taken from the stage, so the timers here and the particles run on one clock.
    m_timing = m_fx->timing();
    m_fx->setPlace(QuobiSoundPlace::story);
    connect(m_fx, &SceneStage::changed, this, [this] { tick(); });
    m_motion = new NVMotionReader(this, [this](bool on) {
        m_fx->setReduceMotion(on);
        tick();
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    column->addStretch(1);
    auto* title = new SceneInkText(m_look.title, QuobiTokens::Typography::titleHero, QuobiTokens::Fixed::white, this);
    title->setCentered(true);
    title->setObjectName(QStringLiteral("title"));
    title->setHeading(true);
    column->addWidget(title);
    auto* text = new SceneInkText(m_look.text, QuobiTokens::Typography::body, kMomentTextInk, this);
    text->setCentered(true);
    text->setObjectName(QStringLiteral("text"));
    column->addWidget(text);
    setWindowTitle(title->text());

    auto* rowBox = new QWidget(this);
    rowBox->setMaximumWidth(520);
    auto* row = new QHBoxLayout(rowBox);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_main = new SceneButton(QuobiVoice::say(m_look.button), SceneButton::Kind::primary, true, rowBox);
    if (m_look.buttonShares) {
        m_main->setObjectName(QStringLiteral("nv.moment.share"));
        connect(m_main, &QAbstractButton::clicked, this, &StoryMomentView::openShare);
    } else {
        m_main->setObjectName(QStringLiteral("nv.moment.close"));
        connect(m_main, &QAbstractButton::clicked, this, &StoryMomentView::reject);
    }
    row->addWidget(m_main, 1);
    if (m_look.secondButton) {
        m_later = new SceneButton(QuobiVoice::say(*m_look.secondButton), SceneButton::Kind::ghostOnDark, true, rowBox);
        m_later->setObjectName(QStringLiteral("nv.moment.later"));
        connect(m_later, &QAbstractButton::clicked, this, &StoryMomentView::reject);
        row->addWidget(m_later, 1);
    }
    // The row takes the width up to its cap, centred; its buttons share it.
    rowBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    // The large stretch gives the row nearly all the width until it reaches its cap of 520; what
    // is left over is then split between the two sides.
    centred->addWidget(rowBox, 1000);
    centred->addStretch(1);
    column->addLayout(centred);
}

bool StoryMomentView::reduced() const
{
    // The null check covers calls that come before the motion reader exists.
    return m_motion && m_motion->reduced();
}

int StoryMomentView::shown() const
{
    if (!m_start)
        return 0;
    const double since = m_fx->now() - *m_start;
    int n = 0;
    // Actor i enters i gaps after the start. With a gap of 0.5 and 1.2 seconds gone, actors 0, 1
    // and 2 are in and the answer is 3.
    for (int i = 0; i < m_look.actors.size(); ++i)
        if (since >= i * kActorGap)
            n = i + 1;
    return n;
}

void StoryMomentView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can be shown again after being hidden; the sounds and bursts belong to the first
    // time only.
    if (!m_start)
        reveal();
}

void StoryMomentView::reveal()
{
    m_start = m_fx->now();
    QuobiSoundPlayer& sound = m_sound ? *m_sound : QuobiSoundPlayer::shared();
    if (!sound.touched())
        sound.setTouched();
    for (QuobiSfx sfx : m_look.sounds)
        sound.play(sfx, QuobiSoundPlace::story, 1.0);
    for (const auto& [kind, delay] : m_look.bursts) {
        // A structured binding cannot be captured by every compiler we build with.
        const auto fire = [this, kind = kind] {
            SceneEffect e;
            e.kind = kind;
            // Worked out when the burst fires, not when it is planned, so a delayed one follows a
            // resized window. At 600 by 800 it starts at (300, 280).
            e.point = QList<double>{0.5 * width(), 0.35 * height()};
            e.count = 8;
            e.distance = 150;
            // Straight up, since y grows downwards; the spread of 6.28 is almost a full turn, so
            // the pieces fly to all sides.
            e.direction = -std::numbers::pi / 2;
            e.spread = 6.28;
            e.size = 40;
            e.duration = 1.6;
            m_fx->burst(e, QPointF(0.5 * width(), 0.35 * height()));
        };
        if (delay <= 0)
            fire();
        else
            m_timing.later(delay, this, fire);
    }
    // The actors keep entering on the clock the frames read; a last look once all are in.
    m_timing.later(kActorGap * std::max<qsizetype>(m_look.actors.size() - 1, 0) + 1.0, this, [this] { tick(); update(); });
    tick();
}

void StoryMomentView::tick()
{
    m_frames->follow();
}

bool StoryMomentView::moving() const
{
    const double now = m_fx->now();
    bool moving = false;
    if (m_start)
        for (int i = 0; i < m_look.actors.size(); ++i) {
            const StoryMoves::Entrance e = StoryMoves::entrance(m_look.actors[i].move);
            // An actor still waiting for its turn counts as moving too, so the frames do not stop
            // in the gap between two entrances.
            moving = moving || now < *m_start + i * kActorGap + (reduced() ? e.reducedDuration : e.duration);
        }
    // The shown actors breathe (or float) until motion is reduced.
    moving = moving || (!reduced() && shown() > 0);
    return moving || !m_fx->particles().isEmpty();
}

bool StoryMomentView::animating() const
{
    return m_frames->running();
}

void StoryMomentView::openShare()
{
    if (m_share)
        return;
    // The sheet gets an empty close callback because the moment stays open beneath it.
    m_share = new ShareStreakSheet(m_moment.shareDays(), [] {}, this);
    m_share->setAttribute(Qt::WA_DeleteOnClose);
    m_share->open();
}

void StoryMomentView::keyPressEvent(QKeyEvent* event)
{
    // Return closes a moment with one button, as that button does.
    if (!m_look.buttonShares && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void StoryMomentView::reject()
{
    // Escape and the window's own close control also arrive here through QDialog. The flag is set
    // before the callback runs, so a callback that closes the dialog again does not call itself a
    // second time.
    if (!m_closed) {
        m_closed = true;
        if (m_close)
            m_close();
    }
    QDialog::reject();
}

void StoryMomentView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF size = QSizeF(this->size());
    p.fillRect(rect(), Qt::black);
    SceneParticles::drawCover(p, m_look.background, QRectF(rect()));
    const double now = m_fx->now();
    // Actors are placed in the upper 60 percent: a window 800 high gives them a panel of 480.
    const QSizeF panel(size.width(), 0.6 * size.height());
    for (int i = 0; i < m_look.actors.size(); ++i) {
        // Before the start the time is -1 and the progress 0, so paint() returns without drawing
        // the actor.
        const double since = m_start ? now - (*m_start + i * kActorGap) : -1;
        const double progress = m_start ? StoryActorPainter::progress(m_look.actors[i].move, since, reduced()) : 0;
        StoryActorPainter::paint(p, m_look.actors[i], panel, progress, reduced(), since);
    }
    SceneParticles::paint(p, *m_fx);
    // Clear at half height and about 70 percent black at the bottom. It goes over the actors and
    // particles so that the white words, which are child widgets and painted later, stand out
    // against them.
    QLinearGradient veil(0, size.height() / 2, 0, size.height());
    veil.setColorAt(0, QColor(0, 0, 0, 0));
    veil.setColorAt(1, QColor(0, 0, 0, int(0.7 * 255)));
    p.fillRect(QRectF(0, size.height() / 2, size.width(), size.height() / 2), veil);
}

} // namespace nv
