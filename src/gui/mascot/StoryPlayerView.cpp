/*
 * Plays a story as a series of panels, each started by run(), which resets the counters and
 * schedules the actors and the typing through m_timing. tap() and back() change the panel index
 * and call run() again. Callbacks already scheduled cannot be withdrawn, so each carries the value
 * m_run had when it was made and does nothing once that has moved on. layoutTexts() brings the
 * child texts up to date after each change, while paintEvent() works out the picture from
 * m_panelStart, m_shown and m_driftSince.
 */
#include "gui/mascot/StoryPlayerView.h"

#include "core/l10n/QuobiVoice.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVMotionReader.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/mascot/SceneFrames.h"
#include "gui/mascot/SceneButton.h"
#include "gui/mascot/SceneLayers.h"
#include "gui/mascot/SceneParticles.h"
#include "gui/mascot/ScenePictures.h"
#include "gui/mascot/StoryActorPainter.h"
#include "gui/mascot/StoryCloseButton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include <algorithm>

namespace nv {

namespace {

constexpr Color kHintInk = Color::quobiHex(0xFFFFFF, 0.85);

QString playerWords(const char* key)
{
    return QuobiVoice::say({QLatin1String(key), {}});
}

} // namespace

// For "e", a combining accent and "a", three code units in all, the result is {2, 3}: the accent
// is never shown apart from its letter. The finder returns -1 after the last boundary, which ends
// the loop, and empty text gives an empty list.
QList<int> StoryPlayerView::graphemeEnds(const QString& text)
{
    QList<int> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toStart();
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        ends.append(int(at));
    return ends;
}

StoryPlayerView::StoryPlayerView(StoryBook::Pick pick, std::function<void()> close, QWidget* parent,
                                 SceneStage::Timing timing, QuobiSoundPlayer* sound)
    : QDialog(parent), m_close(std::move(close)), m_timing(SceneStage::withDefaults(std::move(timing))), m_sound(sound)
{
    NVAccessible::install();
    setObjectName(QStringLiteral("nv.story.player"));
    // Modal only over a parent; without one the player is an independent window.
    setModal(parent != nullptr);
    setMinimumSize(kMinWidth, kMinHeight);
    resize(kIdealWidth, kIdealHeight);
    setFocusPolicy(Qt::StrongFocus);
    nvRoot(this);
    nvScope(this, {.world = QuobiWorld::free});
    // The pick is set before the frame driver and motion reader exist, because moving() asks for
    // the current panel.
    m_player.pick = pick;
    m_frames = new SceneFrames(this, [this] { return moving(); });
    m_motion = new NVMotionReader(this, [this](bool) { follow(); });

    auto* column = new QVBoxLayout(this);
    // The top margin of 60 clears the progress bar, which paintEvent() draws by hand at 40 to 44.
    column->setContentsMargins(24, 60, 24, 24);
    column->setSpacing(12);
    m_headingBox = new QWidget(this);
    auto* pill = new QHBoxLayout(m_headingBox);
    pill->setContentsMargins(10, 6, 10, 6);
    m_heading = new NVRunsText(QString(), m_headingBox);
    pill->addWidget(m_heading);
    m_heading->setObjectName(QStringLiteral("nv.story.heading"));
    m_heading->setQuobiStyle(QuobiTokens::Typography::caps);
    m_heading->setColor(QuobiTokens::Fixed::white);
    m_heading->setWraps(false);
    // A long chapter name first gives way down to three quarters, then is cut.
    m_heading->setShrinks(0.75);
    m_heading->setHeading(true);
    column->addWidget(m_headingBox, 0, Qt::AlignLeft);
    column->addStretch(1);
    m_captionBox = new QWidget(this);
    auto* box = new QVBoxLayout(m_captionBox);
    box->setContentsMargins(16, 16, 16, 16);
    m_caption = new NVRunsText(QString(), m_captionBox);
    box->addWidget(m_caption);
    m_caption->setObjectName(QStringLiteral("nv.story.caption"));
    m_caption->setQuobiStyle(QuobiTokens::Typography::storyText);
    m_caption->setColor(QuobiTokens::Fixed::white);
    column->addWidget(m_captionBox);
    auto* bottom = new QHBoxLayout;
    m_back = new SceneButton(playerWords("story.prev"), SceneButton::Kind::ghostOnDark, false, this);
    m_back->setObjectName(QStringLiteral("nv.story.back"));
    connect(m_back, &QAbstractButton::clicked, this, &StoryPlayerView::back);
    bottom->addWidget(m_back);
    bottom->addStretch(1);
    m_hint = new NVRunsText(QString(), this);
    m_hint->setQuobiStyle(QuobiTokens::Typography::label);
    m_hint->setColor(kHintInk);
    m_hint->setWraps(false);
    // One line at its own height, its middle level with Back's (a row as tall as
    // Back would otherwise stretch it and leave its text at the top).
    bottom->addWidget(m_hint, 0, Qt::AlignVCenter);
    column->addLayout(bottom);
    m_closeButton = new StoryCloseButton(this);
    connect(m_closeButton, &QAbstractButton::clicked, this, &StoryPlayerView::reject);
    setTabOrder(m_closeButton, m_back);
    // These let clicks through to the dialog, so a click on the text turns the page like one on
    // the background. The two buttons keep theirs.
    for (QWidget* w : {m_headingBox, m_captionBox, static_cast<QWidget*>(m_heading), static_cast<QWidget*>(m_caption),
                       static_cast<QWidget*>(m_hint)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool StoryPlayerView::animating() const
{
    return m_frames->running();
}

bool StoryPlayerView::moving() const
{
    const double now = m_timing.now();
    // Covers the entering of the actors plus a second to settle: three actors give 0.54 + 1.0 =
    // 1.54 seconds. It comes before the reduced-motion test because fading in needs frames too.
    if (now <= m_panelStart + kActorGap * m_player.panel().actors.size() + 1.0)
        return true;
    if (reduced())
        return false;
    // Shown actors keep moving for as long as the panel is up. A panel without actors needs frames
    // only until the drift has ended.
    return m_shown > 0 || (m_driftSince && now < *m_driftSince + kDriftSeconds);
}

void StoryPlayerView::follow()
{
    m_frames->follow();
}

double StoryPlayerView::backgroundZoom() const
{
    if (reduced() || !m_driftSince)
        return 1.0;
    // Clamped, so the zoom holds at its end value: 4.5 seconds in, t is 0.5 and the scale 1.04;
    // from nine seconds on it stays 1.08.
    const double t = std::clamp((m_timing.now() - *m_driftSince) / kDriftSeconds, 0.0, 1.0);
    return 1.0 + (kDriftZoom - 1.0) * t;
}

StoryPlayerView::~StoryPlayerView()
{
    ++m_run;
}

QuobiSoundPlayer& StoryPlayerView::sound() const
{
    return m_sound ? *m_sound : QuobiSoundPlayer::shared();
}

bool StoryPlayerView::reduced() const
{
    // m_motion is null until the constructor reaches it, after the frame driver; until then motion
    // counts as full.
    return m_motion && m_motion->reduced();
}

QString StoryPlayerView::caption() const
{
    return QuobiVoice::say(m_player.panel().text);
}

QString StoryPlayerView::typed() const
{
    // `shown` counts characters, m_ends turns that into code units. With ends {2, 3}, one shown
    // character is the first two units. Zero is handled apart, as there is no end before the
    // first.
    const int n = std::clamp(m_player.shown, 0, int(m_ends.size()));
    return n == 0 ? QString() : caption().left(m_ends[n - 1]);
}

void StoryPlayerView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can be shown again after being hidden; the story starts on the first showing only.
    if (m_started)
        return;
    m_started = true;
    if (!sound().touched())
        sound().setTouched();
    run();
}

void StoryPlayerView::run()
{
    // From here on, callbacks of the panel before are stale. The increment must come before
    // anything new is scheduled.
    const quint64 token = ++m_run;
    const StoryPanel& panel = m_player.panel();
    m_ends = graphemeEnds(caption());
    m_player.length = int(m_ends.size());
    // Under reduced motion the whole caption stands at once, and the typing scheduled below finds
    // nothing left to do.
    m_player.shown = reduced() ? m_player.length : 0;
    sound().setStoryMood(panel.mood);
    if (panel.sound)
        sound().play(*panel.sound, QuobiSoundPlace::story, 1.0);
    m_panelStart = m_timing.now();
    const int actors = int(panel.actors.size());
    // The first actor enters at once and the others follow by timer. With three actors they come
    // at 0, 0.18 and 0.36 seconds, and typing starts at 0.54.
    m_shown = actors > 0 ? 1 : 0;
    for (int a = 1; a < actors; ++a)
        m_timing.later(kActorGap * a, this, [this, token, a] {
            if (m_run == token)
                m_shown = a + 1;
        });
    // Typing begins once the last actor's wait has passed.
    m_timing.later(kActorGap * actors, this, [this, token] { typeNext(token); });
    if (!m_driftSince)
        m_driftSince = m_panelStart;
    layoutTexts();
    follow();
}

void StoryPlayerView::typeNext(quint64 token)
{
    // Ends the chain when the panel has changed, or when a tap has already completed the line.
    if (m_run != token || m_player.shown >= m_player.length)
        return;
    ++m_player.shown;
    layoutTexts();
    if (m_player.shown < m_player.length)
        m_timing.later(kTypeStep, this, [this, token] { typeNext(token); });
}

void StoryPlayerView::layoutTexts()
{
    const QString full = caption();
    const QString shown = typed();
    // The rest is laid out in clear ink, so the box has its final size from the first letter.
    NVTextRuns runs{NVTextRun{shown}};
    if (shown.size() < full.size()) {
        NVTextRun rest{full.mid(shown.size())};
        rest.color = Color::quobiHex(0xFFFFFF, 0);
        runs.append(rest);
    }
    m_caption->setRuns(runs);
    // The accessible name is the full caption from the start, so a screen reader is not given
    // half-typed text.
    m_caption->setAccessibleName(full);
    m_heading->setText(m_player.headingLine(QuobiVoice::language()));
    m_hint->setText(playerWords(m_player.isLast() ? "story.tapClose" : "story.tapNext"));
    m_back->setVisible(m_player.index >= 1);
    setAccessibleName(m_heading->text());
    setAccessibleDescription(m_hint->text());
    // The dialog paints the boxes behind the texts from their geometry, so it has to be redrawn
    // along with them.
    update();
}

void StoryPlayerView::tap()
{
    // This also holds before typing has begun: a tap while actors are still entering completes the
    // caption and stays on the panel. An empty caption has nothing to finish, so the first tap
    // moves on.
    if (m_player.shown < m_player.length) {
        m_player.shown = m_player.length;
        layoutTexts();
        return;
    }
    if (m_player.isLast()) {
        reject();
        return;
    }
    ++m_player.index;
    m_player.shown = m_player.length = 0;
    sound().play(QuobiSfx::swish, QuobiSoundPlace::story, 1.0);
    run();
}

QStringList StoryPlayerView::accessibleActions() const
{
    return {m_hint->text()};
}

void StoryPlayerView::accessibleAct(const QString& name)
{
    // The name offered by accessibleActions() is the hint's current text, so the same text is
    // compared here; a name from an earlier hint is ignored.
    if (name == m_hint->text())
        tap();
}

void StoryPlayerView::back()
{
    // The Left key arrives here even on the first panel, where the back button is hidden.
    if (m_player.index < 1)
        return;
    --m_player.index;
    m_player.shown = m_player.length = 0;
    run();
}

void StoryPlayerView::reject()
{
    // Stops pending typing and actor steps from acting on a closed player.
    ++m_run;
    if (!m_closed) {
        // Set before the callback runs, so a callback that closes the player again does not end
        // the music or call itself a second time.
        m_closed = true;
        // The music goes back to the place's mood and starts afresh.
        sound().endStory();
        if (m_close)
            m_close();
    }
    QDialog::reject();
}

void StoryPlayerView::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The close button is in no layout and has to be placed by hand on each resize, 24 from the
    // top and right edges.
    m_closeButton->move(width() - 24 - int(StoryCloseButton::kSide), 24);
}

void StoryPlayerView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        tap();
}

void StoryPlayerView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right: tap(); return;
    case Qt::Key_Left: back(); return;
    // Other keys keep the dialog's own handling, including Escape, which ends in reject().
    default: QDialog::keyPressEvent(event);
    }
}

void StoryPlayerView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), Qt::black);
    const StoryPanel& panel = m_player.panel();
    const QSizeF size(this->size());
    p.save();
    p.setClipRect(rect());
    SceneParticles::drawCover(p, panel.background, QRectF(rect()), backgroundZoom());
    if (panel.ambient && !reduced())
        SceneLayers::paintAmbient(p, *panel.ambient, size, SceneLayers::sharedSeconds());
    const double now = m_timing.now();
    // The actors are placed against the upper 62 percent of the height, 372 of 600, which leaves
    // room below for the caption.
    const QSizeF stage(size.width(), 0.62 * size.height());
    for (int i = 0; i < panel.actors.size(); ++i) {
        if (i >= m_shown)
            break;
        // Each actor's time runs from its planned entrance, not from when its timer fired, so a
        // late timer shows it further along. The gap must match the one run() schedules with.
        const double since = now - (m_panelStart + i * kActorGap);
        StoryActorPainter::paint(p, panel.actors[i], stage, StoryActorPainter::progress(panel.actors[i].move, since, reduced()),
                                 reduced(), since);
    }
    p.restore();

    // The progress segments along the top, left of the close button.
    const int n = int(m_player.chapter().panels.size());
    const QRectF bar(24, 24 + 16, size.width() - 48 - 46, 4);
    // At a width of 760 the bar is 666 wide, so five panels make segments of (666 - 16) / 5 = 130.
    // The lower limit of 1 avoids dividing by zero.
    const double gap = 4, seg = (bar.width() - gap * (n - 1)) / std::max(n, 1);
    for (int i = 0; i < n; ++i) {
        const double alpha = i < m_player.index ? 0.85 : i == m_player.index ? 1.0 : 0.3;
        QPainterPath capsule;
        capsule.addRoundedRect(QRectF(bar.left() + i * (seg + gap), bar.top(), seg, bar.height()), 2, 2);
        p.fillPath(capsule, QColor(255, 255, 255, int(alpha * 255)));
    }

    // The heading's capsule and the caption's box behind their texts.
    QPainterPath pill;
    // Both boxes are direct children of the dialog, so their geometry is already in the
    // coordinates painted here.
    pill.addRoundedRect(QRectF(m_headingBox->geometry()), m_headingBox->height() / 2.0, m_headingBox->height() / 2.0);
    QColor pillFill = QuobiTokens::Fixed::storyBg.resolve(Scheme::light);
    pillFill.setAlphaF(0.55f);
    p.fillPath(pill, pillFill);
    QPainterPath box;
    box.addRoundedRect(QRectF(m_captionBox->geometry()), 22, 22);
    p.fillPath(box, QColor(0, 0, 0, int(kCaptionShade * 255)));
}

} // namespace nv
