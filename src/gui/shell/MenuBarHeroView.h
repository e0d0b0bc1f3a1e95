// The progress block under the menu-bar panel's header: the mascot of the
// day's mood, the days on track (or the first day's sentence), the streak,
// the time won back, this week's use against last week's as two bars and a
// closing line. It draws the same progress block the desktop widgets show,
// with every text ready-made; it decides nothing but what to leave out.
#pragma once

#include "core/widgets/NVWidgetSnapshot.h"

#include <QWidget>

#include <optional>

namespace nv {

// What the panel hands the hero.
struct NVPanelHero {
    NVWidgetSnapshot::Improvement improvement;
    bool engineStopped = false;

    // A start text and no day marked on or off yet.
    bool isDayZero() const { return improvement.words.start.has_value() && improvement.nothingMarked(); }
    bool operator==(const NVPanelHero&) const = default;
};

class MenuBarHeroView : public QWidget {
    Q_OBJECT
public:
    MenuBarHeroView(const NVPanelHero& hero, bool stacked, QWidget* parent = nullptr);
    // Rebuilds only when the record changed.
    void setHero(const NVPanelHero& hero);
    const NVPanelHero& hero() const { return m_hero; }

    // The week bars' scale: this week's and last week's fractions.
    struct Weeks {
        double thisWeek = 0;
        double lastWeek = 0;
    };
    static Weeks weeks(double thisWeekSeconds, double lastWeekSeconds);
    // How wide a bar's fill is on a track `width` wide: never under 8 points.
    static qreal fillWidth(double fraction, qreal width);

private:
    void build();

    NVPanelHero m_hero;
    bool m_stacked;
    QWidget* m_body = nullptr;
};

} // namespace nv
