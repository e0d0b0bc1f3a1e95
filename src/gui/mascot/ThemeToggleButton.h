// The round day/night button: a sun while the look in effect is dark (a
// click brings the day), a moon while it is light. It always stores an
// explicit day or night, never "automatic", and sounds chirp2 towards day
// and trill towards night.
#pragma once

#include "gui/kit/NVPressable.h"

namespace nv {

class QuobiSoundPlayer;

class ThemeToggleButton : public NVPressable {
    Q_OBJECT
public:
    static constexpr qreal kSide = 44, kSymbol = 17, kShadowDrop = 2;

    // Without a player the application's one player sounds.
    explicit ThemeToggleButton(QWidget* parent = nullptr, QuobiSoundPlayer* player = nullptr);

    // Whether the look in effect where it is drawn is dark.
    bool darkNow() const;
    // "sun.max" while dark, else "moon".
    QString symbol() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void environmentChanged() override;

private:
    void flip();
    QuobiSoundPlayer* m_player;
};

} // namespace nv
