/*
 * Builds the scrolling content of the story sheet from the current streak, the remembered best and
 * the language, and reacts to clicks on its rows. The constructor makes the lasting parts (row
 * container, toast host, frame driver) once; refill() then throws away and rebuilds what is inside
 * the container when one of its inputs has changed. A click on an open row starts the player
 * through open(). A click on a locked row sets a toast and stores the row's number and start time
 * in m_buzz, which shakeFrame() reads on each frame until a timer clears it.
 */
#include "gui/mascot/StoryPageView.h"

#include "core/base/Clock.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/l10n/QuobiVoice.h"
#include "core/protection/GuardState.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/SceneReactions.h"
#include "core/scene/StoryPageModel.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/TodayFacts.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVMotionReader.h"
#include "gui/kit/NVPressable.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"
#include "gui/mascot/SceneChip.h"
#include "gui/mascot/SceneFrames.h"
#include "gui/mascot/SceneInkText.h"
#include "gui/mascot/SceneLayers.h"
#include "gui/mascot/SceneMoveEffect.h"
#include "gui/mascot/SceneParticles.h"
#include "gui/mascot/ScenePicture.h"
#include "gui/mascot/ScenePictures.h"
#include "gui/mascot/SceneToastHost.h"
#include "gui/mascot/SceneWordsText.h"
#include "gui/mascot/StoryPlayerView.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace nv {

namespace {

constexpr Color kPageViolet = Color::quobiHex(0xC9C2FF);

// A chapter's thumbnail: its background cut to a rounded square, the first actor over it; grey when locked.
class ChapterThumb : public QWidget {
public:
    // `inner` is the longer side of the actor's picture within the 64 by 64 thumbnail.
    ChapterThumb(QString background, std::optional<QString> character, bool open, int inner, QWidget* parent)
        : QWidget(parent), m_bg(std::move(background)), m_character(std::move(character)), m_open(open), m_inner(inner)
    {
        setFixedSize(64, 64);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Background and actor are composed on an image of their own, so greying and fading apply
        // to the finished picture and not to each layer. The image holds device pixels but is
        // painted in widget units: at a ratio of 2 it is 128 by 128 pixels and still spans 64 by
        // 64.
        QImage canvas(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(devicePixelRatioF());
        canvas.fill(Qt::transparent);
        {
            QPainter q(&canvas);
            q.setRenderHint(QPainter::Antialiasing);
            q.setRenderHint(QPainter::SmoothPixmapTransform);
            QPainterPath clip;
            clip.addRoundedRect(QRectF(rect()), 14, 14);
            q.setClipPath(clip);
            SceneParticles::drawCover(q, m_bg, QRectF(rect()));
            if (m_character) {
                const double a = ScenePictures::aspect(*m_character);
                const double side = m_inner;
                // The aspect is height over width, and the longer side gets `side`. With side 48,
                // an aspect of 1.5 gives 32 by 48 placed at (16, 8), and 0.5 gives 48 by 24 placed
                // at (8, 20).
                const double cw = a > 1 ? side / a : side, ch = a > 1 ? side : side * a;
                SceneParticles::drawPicture(q, *m_character, QRectF((64 - cw) / 2, (64 - ch) / 2, cw, ch));
            }
        }
        QPainter p(this);
        if (!m_open) {
            p.setOpacity(0.55);
            p.drawImage(QPointF(0, 0), ScenePictures::greyed(canvas));
        } else {
            p.drawImage(QPointF(0, 0), canvas);
        }
    }

private:
    QString m_bg;
    std::optional<QString> m_character;
    bool m_open;
    int m_inner;
};

// A row of the page: a card, or the interlude's dashed outline; shaken while `shake` says so.
class StoryRow : public NVPressable {
public:
    StoryRow(bool dashed, QString symbol, QWidget* parent) : NVPressable(parent), m_dashed(dashed), m_symbol(std::move(symbol))
    {
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        new NVFocusRing(this, {std::nullopt, 2, 22});
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        const QuobiColors& c = env.quobiColors;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The inset of one keeps the whole two-wide outline inside the widget, since a pen is
        // centred on its path.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        QPainterPath shape;
        shape.addRoundedRect(r, 22, 22);
        if (m_dashed) {
            QPen pen(env.resolve(c.line), 1.5, Qt::CustomDashLine);
            // Dash lengths count in pen widths: at 1.5 wide these are dashes of 6 with gaps of
            // about 4.
            pen.setDashPattern({4, 2.67});
            p.setPen(pen);
            p.drawPath(shape);
        } else {
            p.fillPath(shape, env.resolve(c.surface));
            p.setPen(QPen(env.resolve(c.line), 2));
            p.drawPath(shape);
        }
        // The symbol is painted, not laid out: 16 wide and 12 from the right edge, it takes 28.
        // The rows' layouts keep a right margin of 40 for it, so changing one means changing the
        // other.
        NVSymbols::paint(p, m_symbol, QRectF(width() - 12 - 16, height() / 2.0 - 8, 16, 16),
                         env.resolve(m_dashed ? c.accentInk : c.ink2));
    }

private:
    bool m_dashed;
    QString m_symbol;
};

class NightCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 22, 22);
        SceneLayers::paintNight(p, shape, QRectF(rect()));
    }
};

} // namespace

StoryPageView::StoryPageView(GuardState& state, std::function<void()> close, QWidget* parent)
    : StoryPageView(state, std::move(close), parent, Options{})
{
}

// m_memory is a reference bound from m_options, so m_options must stay declared before it in the
// class; members are initialised in declaration order.
StoryPageView::StoryPageView(GuardState& state, std::function<void()> close, QWidget* parent, Options options)
    : SceneSheet({QStringLiteral("storyPage.title"), {}}, QStringLiteral("nv.storyPage"), std::move(close), parent),
      m_state(state), m_options(std::move(options)), m_memory(m_options.memory ? *m_options.memory : QuobiMemory::shared())
{
    // Missing timing functions are filled in before anything uses them: the toast host below, the
    // click handlers and the player all take theirs from here.
    m_options.timing = SceneStage::withDefaults(m_options.timing);
    m_rows = new QWidget(pageWidget());
    auto* rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(kSpacing);
    page()->addWidget(m_rows);
    // The toast host has to exist before the first refill(), which ends by raising it.
    m_toast = new SceneToastHost(this, &m_memory, m_options.timing.later);
    // The first function tells the driver whether a row is shaking, the second draws a frame. The
    // driver is told to look again with follow() whenever m_buzz is set or cleared.
    m_shake = new SceneFrames(this, [this] { return m_buzz.has_value(); }, [this] { shakeFrame(); });
    refill();
    connect(&m_state, &GuardState::changed, this, &StoryPageView::refill);
    connect(&StatsDesk::shared(), &StatsDesk::changed, this, &StoryPageView::refill);
    connect(&m_memory, &QuobiMemory::changed, this, &StoryPageView::refill);
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &StoryPageView::refill);
}

QAbstractButton* StoryPageView::row(int number) const
{
    // Rows count from 1, so row(1) is the first chapter; a number outside the list gives null. The
    // pointer is good only until the next rebuild.
    return number >= 1 && number <= m_chapterRows.size() ? m_chapterRows[number - 1] : nullptr;
}

std::optional<int> StoryPageView::buzzing() const
{
    return m_buzz ? std::optional<int>(m_buzz->first) : std::nullopt;
}

void StoryPageView::refill()
{
    const qint64 streak = TodayFacts(m_state, Clock::now()).streak().days;
    const StoryPageModel model(streak, m_memory.best());
    // These three values decide whether the page is drawn again. A signal that leaves them as they
    // were returns early, which keeps the widgets, the focus and a running shake untouched.
    // Anything new that the rows come to depend on must join this key, or the page will go stale.
    const QString key = QStringLiteral("%1|%2|%3").arg(streak).arg(m_memory.best()).arg(QuobiLocaleStore::shared().revision());
    if (key == m_drawnKey)
        return;
    m_drawnKey = key;
    // Focus is remembered as a chapter number, with 0 for none, because the buttons themselves are
    // about to be replaced.
    int focused = 0;
    for (int i = 0; i < m_chapterRows.size(); ++i)
        if (m_chapterRows[i]->hasFocus())
            focused = i + 1;
    const bool interludeFocused = m_interlude && m_interlude->hasFocus();
    QLayout* rows = m_rows->layout();
    while (QLayoutItem* item = rows->takeAt(0)) {
        // Deletion waits for the event loop, so a row does not vanish beneath its own click
        // handler if that handler leads to a rebuild.
        if (QWidget* w = item->widget())
            w->deleteLater();
        // takeAt() hands over the layout item, which does not own its widget, so the two are freed
        // separately.
        delete item;
    }
    // Cleared at once, so nothing reaches the outgoing buttons through row() or shakeFrame() while
    // they wait to be deleted.
    m_chapterRows.clear();

    rows->addWidget(new SceneWordsText(model.sub, QuobiTokens::Typography::subtitle, &QuobiColors::ink2, m_rows));
    auto* head = new NightCard(m_rows);
    head->setObjectName(QStringLiteral("nv.storyPage.header"));
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(16, 16, 16, 16);
    headRow->setSpacing(12);
    auto* horizon = new ScenePicture(QStringLiteral("quobi_22_back_view_horizon"), ScenePicture::ContentMode::fit, head);
    horizon->setFixedSize(64, 64);
    headRow->addWidget(horizon);
    auto* headTexts = new QVBoxLayout;
    headTexts->setSpacing(4);
    headTexts->addWidget(new SceneInkText(model.count, QuobiTokens::Typography::section, QuobiTokens::Fixed::white, head));
    headTexts->addWidget(new SceneInkText(model.next, QuobiTokens::Typography::small, kPageViolet, head));
    headRow->addLayout(headTexts, 1);
    // The card carries both lines as one spoken name, joined as "count. next".
    head->setAccessibleName(QuobiVoice::say(model.count) + QStringLiteral(". ") + QuobiVoice::say(model.next));
    rows->addWidget(head);

    for (const StoryPageModel::Row& r : model.rows) {
        auto* button = new StoryRow(false, r.open ? QStringLiteral("play.fill") : QStringLiteral("lock.fill"), m_rows);
        button->setObjectName(QStringLiteral("nv.story.chapter.%1").arg(r.number));
        auto* line = new QHBoxLayout(button);
        line->setContentsMargins(12, 12, 40, 12);
        line->setSpacing(12);
        line->addWidget(new ChapterThumb(r.background, r.character, r.open, 48, button));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(new SceneWordsText(r.caption, QuobiTokens::Typography::caps, &QuobiColors::ink2, button));
        texts->addWidget(new SceneWordsText(r.title, QuobiTokens::Typography::row, &QuobiColors::ink, button));
        line->addLayout(texts, 1);
        if (r.isNew)
            line->addWidget(new SceneChip(QuobiVoice::say({QStringLiteral("storyPage.new"), {}}), std::nullopt, std::nullopt, button));
        button->setAccessibleName(QuobiVoice::say(r.caption) + QStringLiteral(". ") + QuobiVoice::say(r.title));
        button->setProperty("nvOpen", r.open);
        // The row is captured by value: `r` refers into the local model, which is gone by the time
        // someone clicks.
        connect(button, &QAbstractButton::clicked, this, [this, r] {
            if (r.open) {
                open(r.pick);
                return;
            }
            // A locked row without a toast neither speaks nor shakes.
            if (!r.lockedToast)
                return;
            m_memory.setToast(*r.lockedToast);
            // The start time also serves as the shake's identity. After clicks at 10.0 and 10.3,
            // the first timer finds 10.3 in m_buzz, sees that it is not its own 10.0 and leaves
            // the newer shake running. Comparing doubles exactly works because both sides are
            // copies of one reading.
            const double started = m_options.timing.now();
            m_buzz = std::pair(r.number, started);
            m_shake->follow();
            // The buzz outlasts the keyframes by 0.15 seconds, so the movement has run to its end
            // before the row is released.
            const double shake = ReactionMotions::keyframes(ReactionMotion::shake).duration + 0.15;
            m_options.timing.later(shake, this, [this, started] {
                if (m_buzz && m_buzz->second == started) {
                    m_buzz.reset();
                    m_shake->follow();
                }
            });
        });
        // The texts and the thumbnail let the mouse through, so a click on them lands on the
        // button. This has to follow the last child added, as it covers just the children that
        // exist now.
        for (QWidget* child : button->findChildren<QWidget*>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        rows->addWidget(button);
        m_chapterRows.append(button);
    }

    auto* interlude = new StoryRow(true, QStringLiteral("play.fill"), m_rows);
    interlude->setObjectName(QStringLiteral("nv.story.interlude"));
    auto* iLine = new QHBoxLayout(interlude);
    iLine->setContentsMargins(12, 12, 40, 12);
    iLine->setSpacing(12);
    // The interlude has no locked state: its thumbnail is passed as open and its click goes
    // straight to open().
    iLine->addWidget(new ChapterThumb(QStringLiteral("bg_13_home_branch_night"), QStringLiteral("girl_08_crying_missing_him"),
                                      true, 46, interlude));
    auto* iTexts = new QVBoxLayout;
    iTexts->setSpacing(2);
    iTexts->addWidget(new SceneWordsText(model.interludeCaption, QuobiTokens::Typography::caps, &QuobiColors::ink2, interlude));
    iTexts->addWidget(new SceneWordsText(model.interludeTitle, QuobiTokens::Typography::row, &QuobiColors::ink, interlude));
    iLine->addLayout(iTexts, 1);
    interlude->setAccessibleName(QuobiVoice::say(model.interludeCaption) + QStringLiteral(". ") + QuobiVoice::say(model.interludeTitle));
    for (QWidget* child : interlude->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(interlude, &QAbstractButton::clicked, this, [this] { open(StoryBook::Pick::interludePick()); });
    rows->addWidget(interlude);
    m_interlude = interlude;
    rows->addWidget(new SceneWordsText(model.more, QuobiTokens::Typography::small, &QuobiColors::ink2, m_rows));
    // The new button with the same number takes the focus, so a keyboard user keeps their place
    // through a rebuild.
    if (focused)
        m_chapterRows[focused - 1]->setFocus();
    if (interludeFocused)
        m_interlude->setFocus();
    m_toast->raise();
}

void StoryPageView::shakeFrame()
{
    // The whole shaking card moves about its bottom centre (or dips, with
    // reduced motion); every other row stands still and draws as itself.
    for (QAbstractButton* r : m_chapterRows) {
        const int number = int(m_chapterRows.indexOf(r)) + 1;
        if (!m_buzz || m_buzz->first != number) {
            // Setting a null effect deletes the old one, as the widget owns it. Asking first
            // avoids touching rows that have none.
            if (r->graphicsEffect())
                r->setGraphicsEffect(nullptr);
            continue;
        }
        auto* effect = qobject_cast<SceneMoveEffect*>(r->graphicsEffect());
        // Made on the row's first frame and reused after that; only the move changes from frame to
        // frame.
        if (!effect) {
            effect = new SceneMoveEffect(QPointF(0.5, 1.0), r);
            r->setGraphicsEffect(effect);
        }
        effect->setMove(ReactionMotions::transform(ReactionMotion::shake, m_options.timing.now() - m_buzz->second,
                                                   NVMotionReader::reduced(this)));
    }
}

void StoryPageView::open(const StoryBook::Pick& pick)
{
    // One player at a time. m_player is a QPointer and the dialog deletes itself on closing, so
    // the pointer turns null and the next pick can open.
    if (m_player)
        return;
    // The close function is deliberately empty: the page stays as it is beneath the player. The
    // player shares the page's timing, already filled with defaults, and its sound player, where
    // null means the shared one.
    m_player = new StoryPlayerView(pick, [] {}, this, m_options.timing, m_options.sound);
    m_player->setAttribute(Qt::WA_DeleteOnClose);
    // QDialog::open() returns at once, so the page's own timers and signals go on behind the
    // player.
    m_player->open();
}

} // namespace nv
