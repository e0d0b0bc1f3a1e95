/*
 * Draws the streak card and plays its feather toy. The card owns one effects stage. A tap on the
 * feather's square goes to tapFeather(), which runs the tap's cues: some are handled by code
 * shared with the other toys, a motion starts the spin, an effect bursts particles on the stage.
 * The stage's changes refresh the feather's square, whose frames in turn repaint the card, and the
 * card's paintEvent draws both feather and particles from the stage's clock. The streak button
 * beside it is separate and only calls the handler it was given. Numbers, faded feathers and
 * spoken names all pass through render(), run on new data and on a change of language.
 */
#include "gui/mascot/TodayStreakCardView.h"

#include "core/l10n/QuobiLocaleStore.h"
#include "core/l10n/QuobiVoice.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/SmallSecrets.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVBaselineRow.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVMotionReader.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/QuobiTapButton.h"
#include "gui/kit/QuobiText.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/mascot/SceneParticles.h"
#include "gui/mascot/ScenePicture.h"
#include "gui/mascot/ScenePictures.h"
#include "gui/mascot/SceneToy.h"
#include "gui/mascot/SceneWordsText.h"

#include <QHBoxLayout>
#include <QPainter>

namespace nv {

namespace {

const QString kFeatherPicture = QStringLiteral("prop_05_golden_feather_streak");

// The feather's own square: it takes the taps and the keyboard, and speaks
// as a button; the card draws the spinning feather and its sparkles, which
// reach past the square.
class FeatherToy : public SceneToy {
public:
    explicit FeatherToy(TodayStreakCardView* card) : SceneToy(card), m_card(card)
    {
        setObjectName(QStringLiteral("nv.today.feather"));
        setFixedSize(TodayStreakCardView::kFeather, TodayStreakCardView::kFeather);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    void tap() override { m_card->tapFeather(); }
    void refresh() { follow(); }

protected:
    // Movement has two sources that may end at different times: the spin can be over while
    // particles are still in the air, so both are asked.
    bool moving() const override { return m_card->spinning() || !m_card->fx().particles().isEmpty(); }

private:
    TodayStreakCardView* m_card;
};

// The streak button's face: the texts and the feathers, a chevron at its end.
class StreakFace : public QWidget {
public:
    static constexpr int kChevron = 16;
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Fills the strip that the row's right margin leaves free. In a face 300 wide the chevron
        // spans 284 to 300 and the texts end at 284.
        NVSymbols::paint(p, QStringLiteral("chevron.right"),
                         QRectF(width() - kChevron, height() / 2.0 - kChevron / 2.0, kChevron, kChevron),
                         env.resolve(env.quobiColors.ink2));
    }
};

// Read as one element: its name says what the face shows.
class StreakButton : public QuobiTapButton, public NVAccessibleSource {
public:
    StreakButton(QWidget* face, QWidget* parent) : QuobiTapButton(face, 14, parent) { NVAccessible::install(); }

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    bool accessiblePressable() const override { return true; }
    // Goes through click(), so a press from an assistive tool emits the same clicked signal as the
    // mouse and does nothing while the button is disabled.
    void accessiblePress() override { click(); }
    bool accessibleLeaf() const override { return true; }
};

} // namespace

TodayStreakCardView::TodayStreakCardView(const TodayStreakCard& card, bool walletRuns, std::function<void()> open,
                                         QWidget* parent, SceneStage::Timing timing, QuobiMemory* memory,
                                         QuobiSoundPlayer* sound)
    : QWidget(parent), m_card(card), m_walletRuns(walletRuns), m_memory(memory ? *memory : QuobiMemory::shared()),
      m_sound(sound)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Made before the feather, whose moving() reads this stage and whose refresh is connected to
    // it below. The hook reads m_walletRuns when a secret is found, not when the stage is built.
    m_fx = new SceneStage(std::move(timing), {sound, [this](SecretID s, bool) { m_memory.find(s, m_walletRuns); }}, this);
    m_motion = new NVMotionReader(this, [this](bool) { update(); });

    auto* feather = new FeatherToy(this);
    m_feather = feather;
    connect(m_fx, &SceneStage::changed, feather, &FeatherToy::refresh);
    // The feather's square ticks but the card paints, so each frame must repaint the whole card;
    // updating the square alone would cut off sparkles flying past it.
    connect(feather, &SceneToy::framed, this, qOverload<>(&QWidget::update));

    auto* face = new StreakFace;
    auto* faceRow = new QHBoxLayout(face);
    faceRow->setContentsMargins(0, 0, StreakFace::kChevron, 0);
    faceRow->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    // The number and its words on one baseline.
    auto* top = new NVBaselineRow(6);
    // Starts empty; the render() that ends the constructor fills it.
    m_days = new QuobiText(QString(), QuobiTokens::Typography::numberLg, &QuobiColors::ink, face);
    m_days->setObjectName(QStringLiteral("days"));
    m_days->setWraps(false);
    top->addText(m_days);
    m_label = new SceneWordsText(card.label, QuobiTokens::Typography::section, &QuobiColors::ink, face);
    top->addText(m_label, 1);
    texts->addLayout(top);
    m_greeting = new SceneWordsText(card.greeting, QuobiTokens::Typography::small, &QuobiColors::ink2, face);
    m_greeting->setObjectName(QStringLiteral("greeting"));
    texts->addWidget(m_greeting);
    auto* feathers = new QHBoxLayout;
    feathers->setSpacing(4);
    for (int i = 0; i < 7; ++i) {
        auto* small = new ScenePicture(kFeatherPicture, ScenePicture::ContentMode::fit, face);
        small->setFixedSize(kSmallFeather, kSmallFeather);
        feathers->addWidget(small);
        m_smallFeathers.append(small);
    }
    feathers->addStretch(1);
    texts->addLayout(feathers);
    faceRow->addLayout(texts, 1);

    auto* button = new StreakButton(face, this);
    button->setObjectName(QStringLiteral("nv.today.streak"));
    // With an empty handler nothing is connected, and the button stays in place but opens nothing.
    if (open)
        connect(button, &QAbstractButton::clicked, this, std::move(open));
    m_button = button;

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    row->setSpacing(12);
    row->addWidget(m_feather, 0, Qt::AlignVCenter);
    row->addWidget(m_button, 1, Qt::AlignVCenter);

    // The accessible names are plain strings put together in one language, so they have to be
    // built again when the language changes.
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &TodayStreakCardView::render);
    // Must come last: it writes to the number, the small feathers, the feather and the button,
    // which all have to exist by now.
    render();
}

void TodayStreakCardView::setCard(const TodayStreakCard& card)
{
    // Stored first, because render() reads the days, the lit count and the spoken words from
    // m_card rather than from the argument.
    m_card = card;
    m_label->setWords(card.label);
    m_greeting->setWords(card.greeting);
    render();
}

void TodayStreakCardView::render()
{
    m_days->setText(QString::number(m_card.days));
    // With feathersLit at 3, indices 0 to 2 stay bright and 3 to 6 fade. Zero fades the whole row,
    // and 7 or more fades none.
    for (int i = 0; i < m_smallFeathers.size(); ++i)
        m_smallFeathers[i]->setFaded(i >= m_card.feathersLit);
    const QString hint = QuobiVoice::say(m_card.featherLabel);
    m_feather->setAccessibleName(hint);
    // Joins number, label and greeting into one phrase, as in "5 label. greeting", since the
    // button is read as a single element and its inner texts are not read one by one.
    m_button->setAccessibleName(QString::number(m_card.days) + QLatin1Char(' ') + QuobiVoice::say(m_card.label)
                                + QStringLiteral(". ") + QuobiVoice::say(m_card.greeting));
    m_button->setAccessibleDescription(hint);
}

void TodayStreakCardView::tapFeather()
{
    // The first touch of any mascot lets mood music start.
    QuobiSoundPlayer& sound = m_sound ? *m_sound : QuobiSoundPlayer::shared();
    if (!sound.touched())
        sound.setTouched();
    const bool reduced = m_motion->reduced();
    // Set before the cues run, so a burst from this tap already follows the current motion
    // setting.
    m_fx->setReduceMotion(reduced);
    for (const SceneCue& cue : SmallSecrets::featherTap()) {
        // A found secret's toast is the page's toast host's to show.
        if (SceneToy::playShared(cue, sound, QuobiSoundPlace::today, 1.0, m_memory, m_walletRuns))
            continue;
        switch (cue.kind) {
        case SceneCue::Kind::motion: {
            const double start = m_fx->now();
            m_spin = start;
            m_spinMotion = cue.motion;
            const double length = reduced ? kReducedSpin : ReactionMotions::keyframes(cue.motion).duration;
            // A later tap restarts the spin; this timer then ends nothing.
            m_fx->timing().later(length, this, [this, start] {
                // The start time serves as the spin's identity. Say a spin lasts 1 s: taps at 10.0
                // and 10.4 set two timers; the one at 11.0 finds 10.4 and leaves it, the one at
                // 11.4 matches and clears it. Both sides are copies of one value, so exact
                // comparison holds.
                if (m_spin == start) {
                    m_spin.reset();
                    static_cast<FeatherToy*>(m_feather)->refresh();
                }
            });
            break;
        }
        case SceneCue::Kind::effect:
            // The point is in the feather square's own coordinates, its middle; paintEvent moves
            // the painter to the square's corner to match.
            m_fx->burst(cue.effect, QPointF(kFeather / 2.0, kFeather / 2.0));
            break;
        default:
            // A haptic among them: the desktop has no haptic engine to play it on.
            break;
        }
    }
    static_cast<FeatherToy*>(m_feather)->refresh();
}

void TodayStreakCardView::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    NVSurface::box(p, QRectF(rect()), kRadius, env.resolve(env.quobiColors.surface), env.resolve(env.quobiColors.line));

    const QRectF square(m_feather->geometry());
    const double aspect = ScenePictures::aspect(kFeatherPicture);
    // The aspect here is height over width. At 2 the feather is as tall as the square and half as
    // wide; at 0.5 it is full width and half as tall. Either way it fits inside and is centred
    // below.
    const QSizeF fitted = aspect > 1 ? QSizeF(kFeather / aspect, kFeather) : QSizeF(kFeather, kFeather * aspect);
    const QRectF picture(square.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    // Time since the tap picks the pose, so late or dropped frames don't slow the spin. With no
    // spin running the feather is drawn at rest.
    const SceneTransform spin = m_spin ? ReactionMotions::transform(m_spinMotion, m_fx->now() - *m_spin, m_motion->reduced())
                                       : SceneTransform::identity();
    SceneToy::paintMoved(p, kFeatherPicture, picture, spin, QPointF(0.5, 0.5));
    // Only after the feather is drawn: its rectangle is already in card coordinates and would be
    // shifted twice, while the particles count from the square's corner.
    p.translate(square.topLeft());
    SceneParticles::paint(p, *m_fx);
}

} // namespace nv
