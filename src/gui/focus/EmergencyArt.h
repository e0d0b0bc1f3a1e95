// The picture of the top-up suggestion: the mascot, proud, with a gold coin
// at its lower corner. When it comes on screen it fades in while the mascot
// grows from its bottom edge and the coin from its centre, with a spring;
// with motion reduced it only fades in. Decoration only.
#pragma once

#include <QImage>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

namespace nv {

class EmergencyArt : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kBoxWidth = 150, kBoxHeight = 128, kMascotWidth = 128, kCoinWidth = 58;
    static constexpr qreal kCoinRight = 22, kCoinUp = 6;
    static constexpr qreal kMascotFrom = 0.4, kCoinFrom = 0.2;
    static constexpr int kReducedMs = 250;

    explicit EmergencyArt(QWidget* parent = nullptr);

    // 0 before it came in, 1 once in.
    qreal progress() const { return m_progress; }
    // How often it came in.
    int entrances() const { return m_entrances; }
    // Drawn in, without coming in again (the sheet redrawn while on screen).
    void rest();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<QImage> m_mascot;
    std::optional<QImage> m_coin;
    qreal m_progress = 0;
    int m_entrances = 0;
    bool m_resting = false;
    bool m_reduced = false;
    QPointer<QVariantAnimation> m_animation;
};

} // namespace nv
