// The coin jar above the wallet's balance: a branch (day or night), the
// mascot by the jar's look and the page's mode, the jar filled by its look
// (a drawn pile of coins when the jar pictures are missing), the mascot's
// bubble and the flip coin. A click rocks the jar with a tap or a clink; a
// flip (long press, context menu, or Space on the focused jar) spins the
// coin two turns and shows heads or tails; a new drop token drops three
// coins into the jar, then sparkles, and the mascot holds a coin from then on,
// until the token is taken back.
//
// Motion is worked out from the scene's clock at each frame, and every timed
// step is a timer the scene owns, so nothing fires into a scene that is gone.
// Reduced motion (the desktop's or the forced switch) gives each step its
// still form. The clock, the timers, the sounds and the coin's side can be
// given, so tests drive them.
#pragma once

#include "core/money/WalletJarInputs.h"
#include "core/scene/QuobiSfx.h"

#include <QImage>
#include <QHash>
#include <QPointF>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QTimer;

namespace nv {

class SceneFrames;

class WalletJarScene : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kNarrowBelow = 340, kPileCoin = 34, kFlipCoin = 44, kFallCoin = 36;
    static constexpr double kJiggleGap = 0.7, kJiggleSeconds = 0.62, kChipSeconds = 2.1, kSpinSeconds = 0.9,
                            kSettleSeconds = 0.25, kLandDelay = 0.35, kLandSeconds = 0.7, kCoinStagger = 0.14,
                            kProudSeconds = 0.65, kBurstSeconds = 1.6, kResetAfter = 1.7, kReducedProud = 0.15;
    static constexpr int kDropCoins = 3;
    // A new picture of the mascot cross-fades; a new look of the jar follows (linear when motion is reduced).
    static constexpr double kPictureFade = 0.5, kLookSeconds = 0.2, kLookReducedSeconds = 0.15;

    struct Geometry {
        bool narrow = false;
        qreal mascot = 0, jar = 0, bubbleWidth = 0, mouthY = 0;
        QPointF mascotCentre, jarCentre, bubbleCentre;
        static Geometry of(qreal width, qreal height);
    };
    struct Slot {
        qreal x, y, tilt;
    };
    static const std::array<Slot, 8>& slots();
    static int slotCount(WalletJarLook look);
    static QString mascotPicture(WalletHeroMode mode, WalletJarLook look, bool added, bool holdingCoinExists);
    static QString bubbleKey(WalletJarLook look, bool added);
    static QString jarPicture(WalletJarLook look);
    static QString background(bool dark);
    // The chip's opacity and scale at a pulse phase.
    static std::pair<qreal, qreal> chipPulse(qreal t);
    // The jar's rocking, in radians, at a jiggle amount.
    static qreal jiggleAngle(qreal amount);

    struct Motion {
        std::function<double()> now;                                // seconds, on any steady clock
        std::function<void(double seconds, std::function<void()>)> later; // run after, by the scene's timers
        std::function<void(QuobiSfx, double volume)> play;
        std::function<bool()> heads; // the flip's side
        std::function<void()> found; // the flip is a hidden interaction the mascot remembers
    };

    explicit WalletJarScene(const WalletJarInputs& inputs, Motion motion = {}, QWidget* parent = nullptr);

    const WalletJarInputs& inputs() const { return m_in; }
    // A new drop token (not none, not the one before) drops coins; a token
    // taken back (none after one) ends the added look.
    void setInputs(const WalletJarInputs& inputs);

    // Keeps the scene inside rounded top corners of this radius (the card it tops).
    void setClipRadius(qreal radius);

    void jiggle();
    void flip();

    // What the motion stands at now.
    bool reduced() const;
    qreal jiggles() const;
    double flipTurns() const;
    bool flipRise() const;
    const std::optional<QString>& flipChip() const { return m_flipChip; }
    qreal chipPhase() const;
    bool dropping() const { return m_dropping; }
    bool landed() const { return m_landed; }
    qreal burst() const;
    bool proud() const { return m_proud; }
    bool added() const { return m_in.justAdded || m_proud; }
    QString mascotShown() const;
    std::optional<QString> bubbleShown() const;
    QWidget* jarSquare() const { return m_square; }
    // The mascot's bubble, a text a screen reader reads.
    QWidget* bubble() const { return m_bubble; }
    // How far the last change of picture or of look has come: 1 when it is done.
    qreal pictureChange() const;
    qreal lookChange() const;
    // The length of the last look change, in seconds.
    double lookSeconds() const { return m_lookSeconds; }
    // The scene's frames: whether they come now, and how many milliseconds apart.
    bool framesRunning() const;
    int framePace() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double now() const { return m_motion.now(); }
    void later(double seconds, std::function<void()> step);
    void play(QuobiSfx sfx, double volume);
    void playDrop();
    void frame();
    bool moving() const;
    // Only the idle breath moves: a few frames a second carry it.
    bool breathOnly() const;
    QImage picture(const QString& name, QSize size);
    void placeSquare();
    // Notes a new mascot picture or jar look, so each changes with its motion.
    void followPictures();
    void placeBubble();
    QImage chipFace(const QString& text, bool dark);

    WalletJarInputs m_in;
    Motion m_motion;
    SceneFrames* m_frames = nullptr;
    QWidget* m_square = nullptr;
    QHash<QString, QImage> m_pictures;
    qreal m_clipRadius = 0;
    bool m_started = false;
    QWidget* m_bubble = nullptr;
    QHash<QString, QImage> m_chipFaces;
    QString m_mascotNow, m_mascotBefore;
    double m_mascotSince = -1e9;
    WalletJarLook m_lookNow = WalletJarLook::normal, m_lookBefore = WalletJarLook::normal;
    double m_lookSince = -1e9;
    double m_lookSeconds = kLookSeconds;
    bool m_lookLinear = false;

    bool m_life = false;
    double m_lifeStart = 0;
    qreal m_jiggleBase = 0;
    double m_jiggleStart = -1e9;
    double m_lastJiggle = -1e9;
    double m_flipBase = 0;
    double m_flipStart = -1e9;
    std::optional<QString> m_flipChip;
    double m_chipStart = -1e9;
    bool m_dropping = false;
    bool m_landed = false;
    double m_dropStart = -1e9;
    bool m_proud = false;
    double m_proudStart = -1e9;
    quint64 m_dropRun = 0;
};

} // namespace nv
