/*
 * Turns one NVPanelHero record into a column of labels, pictures and bars. The outer widget and
 * its layout stay for the view's lifetime, while everything visible hangs under m_body, which
 * build() throws away and makes anew from m_hero. setHero() compares records first, so the panel
 * may call it on each redraw without cost to the widgets. Optional words in the record decide
 * which parts appear, and m_stacked decides how they are arranged.
 */
#include "gui/shell/MenuBarHeroView.h"

#include "gui/design/NVMetrics.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiColors.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/QuobiPicture.h"
#include "gui/widgets/NVWidgetWeekBars.h"
#include "gui/design/QuobiTokens.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

constexpr qreal kTrackHeight = 7;
// Multiplies the alpha the ink already has: an opaque ink ends at 0.55, one at 0.8 ends at 0.44.
constexpr double kQuietFillOpacity = 0.55;

NVTextStyle progressStyle()
{
    NVTextStyle style = NV::Typography::bodyDesktop;
    style.face = NV::FontFace::sansMedium;
    return style;
}

// The groove across the width with the week's fill over it.
class Track : public QWidget {
public:
    // The strong track is this week's and takes the palette's accent; the other is last week's and
    // stays muted. The object name follows the same flag. Both values are fixed, since a new
    // record brings new tracks.
    Track(double fraction, bool strong, QWidget* parent) : QWidget(parent), m_fraction(fraction), m_strong(strong)
    {
        setFixedHeight(int(kTrackHeight));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setObjectName(strong ? QStringLiteral("thisWeekTrack") : QStringLiteral("lastWeekTrack"));
    }
    double fraction() const { return m_fraction; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Colours are resolved at each paint and not stored, so a repaint picks up the environment
        // the widget has by then.
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        const QRectF groove(0, 0, width(), kTrackHeight);
        NVSurface::fill(p, groove, QuobiTokens::Radius::pill, env.resolve(QuobiColors::free.track));
        QColor fill = m_strong ? env.resolve(env.palette.accent) : env[NVRoleKey::text3];
        if (!m_strong)
            fill.setAlphaF(fill.alphaF() * kQuietFillOpacity);
        const qreal w = MenuBarHeroView::fillWidth(m_fraction, width());
        // The fill grows from the reading edge. With a track 200 wide and a fill of 50, x is 0
        // from left to right and 200 - 50 = 150 from right to left.
        const qreal x = layoutDirection() == Qt::RightToLeft ? width() - w : 0;
        NVSurface::fill(p, QRectF(x, 0, w, kTrackHeight), QuobiTokens::Radius::pill, fill);
    }

private:
    double m_fraction;
    bool m_strong;
};

// Makes a named label that belongs to the given parent. Names are not unique: both week rows use
// weekLabel and weekValue, so a lookup by name can find two.
QLabel* text(const NVTextStyle& style, NVRoleKey ink, const QString& value, const QString& name, bool wrap, QWidget* parent)
{
    QLabel* label = NVDisplayText::productLabel(style, ink, wrap, parent);
    label->setObjectName(name);
    label->setText(value);
    return label;
}

} // namespace

MenuBarHeroView::MenuBarHeroView(const NVPanelHero& hero, bool stacked, QWidget* parent)
    : QWidget(parent), m_hero(hero), m_stacked(stacked)
{
    setObjectName(QStringLiteral("nv.panel.hero"));
    // Must come before build(), which adds the body through layout() and would meet a null pointer
    // without it.
    nvVStack(0, {}, this);
    build();
}

// An equal record returns early and keeps the present widgets. Stacking is not part of the record,
// so a change there needs a new view.
void MenuBarHeroView::setHero(const NVPanelHero& hero)
{
    if (hero == m_hero)
        return;
    m_hero = hero;
    build();
}

// The same scale and stub as the desktop widget's week bars.
MenuBarHeroView::Weeks MenuBarHeroView::weeks(double thisWeekSeconds, double lastWeekSeconds)
{
    // One call scales both weeks together, so the two fractions are comparable; scaling each alone
    // would lose that.
    const NVWidgetWeekBars::Bars bars = NVWidgetWeekBars::scaled(thisWeekSeconds, lastWeekSeconds);
    return {bars.thisWeek, bars.lastWeek};
}

qreal MenuBarHeroView::fillWidth(double fraction, qreal width)
{
    return NVWidgetWeekBars::fillWidth(fraction, width);
}

void MenuBarHeroView::build()
{
    if (m_body) {
        // deleteLater() waits for the event loop. Hiding the old body at once takes it out of the
        // layout's reckoning, so the two bodies never share the height in between.
        m_body->hide();
        m_body->deleteLater();
    }
    m_body = new QWidget(this);
    layout()->addWidget(m_body);
    // These references point into m_hero, which setHero() replaces before it calls build() and
    // which stays untouched while build() runs.
    const NVWidgetSnapshot::Improvement& imp = m_hero.improvement;
    const NVWidgetSnapshot::Improvement::Words& w = imp.words;
    const qreal pad = NV::Space::l;
    auto* column = nvVStack(NV::Space::m, {pad, pad, pad, pad}, m_body);

    // The top: the mood's picture beside (or above) the words.
    QBoxLayout* top = m_stacked ? static_cast<QBoxLayout*>(nvVStack(NV::Space::s))
                                : static_cast<QBoxLayout*>(nvHStack(NV::Space::m));
    const qreal side = m_stacked ? 64 : 76;
    auto* picture = new QuobiPicture(imp.moodArt(m_hero.engineStopped), side, std::nullopt, m_body);
    picture->setObjectName(QStringLiteral("mood"));
    picture->setFixedSize(int(side), int(side));
    top->addWidget(picture, 0, m_stacked ? Qt::AlignLeading : Qt::AlignVCenter);
    auto* words = nvVStack(NV::Space::xs);
    words->addWidget(text(NV::Typography::label, NVRoleKey::text2, w.eyebrow, QStringLiteral("eyebrow"), true, m_body));
    // The first sentence and the day count exclude each other. Both carry the name
    // nv.panel.onTrack, so a lookup finds whichever was built.
    if (w.start) {
        words->addWidget(text(NV::Typography::title, NVRoleKey::text, *w.start, QStringLiteral("nv.panel.onTrack"), true, m_body));
    } else {
        auto* main = new QWidget(m_body);
        main->setObjectName(QStringLiteral("nv.panel.onTrack"));
        auto* line = nvHStack(NV::Space::s, {}, main);
        QLabel* number = text(NV::Typography::numeralM, NVRoleKey::time, QString::number(imp.daysOnTrack7),
                              QStringLiteral("days"), false, main);
        // The number keeps its natural width; the unit beside it has the stretch and wraps when
        // room is short.
        number->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        line->addWidget(number, 0, Qt::AlignBaseline);
        line->addWidget(text(NV::Typography::headline, NVRoleKey::text, w.unit, QStringLiteral("unit"), true, main), 1,
                        Qt::AlignBaseline);
        words->addWidget(main);
    }
    if (w.streak) {
        auto* chip = nvHStack(NV::Space::xs);
        auto* feather = new QuobiPicture(QStringLiteral("prop_05_golden_feather_streak"), 16, std::nullopt, m_body);
        feather->setFixedSize(16, 16);
        chip->addWidget(feather, 0, Qt::AlignVCenter);
        chip->addWidget(text(NV::Typography::bodyDesktop, NVRoleKey::text, *w.streak, QStringLiteral("streak"), true, m_body), 1);
        words->addLayout(chip);
    }
    top->addLayout(words, 1);
    column->addLayout(top);

    // Progress and today's won-back time speak only after the first day.
    if (!m_hero.isDayZero()) {
        // One progress line at most, the first that exists in this order. With no wonBack but both
        // best and firstWeek set, best is shown.
        const std::optional<QString> progress = w.wonBack ? w.wonBack : w.best ? w.best : w.firstWeek;
        if (progress)
            column->addWidget(text(progressStyle(), NVRoleKey::time, *progress, QStringLiteral("nv.panel.progress"), true, m_body));
        // Does not depend on the line above: it can appear alone or below it.
        if (w.wonBackToday)
            column->addWidget(text(NV::Typography::callout, NVRoleKey::text2, *w.wonBackToday,
                                   QStringLiteral("nv.panel.wonBackToday"), true, m_body));
    }

    // Without a figure for last week there is nothing to compare, so bars and closing line are
    // left out together.
    if (imp.lastWeekSeconds) {
        const Weeks f = weeks(imp.thisWeekSeconds, *imp.lastWeekSeconds);
        auto* weeksColumn = nvVStack(NV::Space::xs);
        struct Bar {
            QString label, value;
            double fraction;
            bool strong;
        };
        // This week comes first in either arrangement. Last week's bar also needs its ready-made
        // value text; without it one bar remains, still scaled against last week.
        QList<Bar> bars{{w.thisWeekLabel, w.thisWeekValue, f.thisWeek, true}};
        if (w.lastWeekValue)
            bars.append({w.lastWeekLabel, *w.lastWeekValue, f.lastWeek, false});
        // Large text gets label and value on a line of their own, with the track across the full
        // width below.
        if (m_stacked) {
            for (const Bar& b : bars) {
                auto* bar = nvVStack(3);
                auto* head = nvHStack(NV::Space::xs);
                const NVRoleKey ink = b.strong ? NVRoleKey::text : NVRoleKey::text2;
                head->addWidget(text(NV::Typography::callout, ink, b.label, QStringLiteral("weekLabel"), true, m_body), 1);
                head->addSpacing(int(NV::Space::xs));
                head->addWidget(text(NV::Typography::callout, ink, b.value, QStringLiteral("weekValue"), true, m_body));
                bar->addLayout(head);
                bar->addWidget(new Track(b.fraction, b.strong, m_body));
                weeksColumn->addLayout(bar);
            }
        } else {
            auto* grid = new QGridLayout;
            grid->setHorizontalSpacing(int(NV::Space::s));
            grid->setVerticalSpacing(6);
            // Only the track column stretches. Since both rows share the grid's columns, the
            // tracks start and end at the same places whatever the length of the labels, and the
            // fills can be compared by eye.
            grid->setColumnStretch(1, 1);
            for (int r = 0; r < bars.size(); ++r) {
                const Bar& b = bars[r];
                const NVRoleKey ink = b.strong ? NVRoleKey::text : NVRoleKey::text2;
                grid->addWidget(text(NV::Typography::callout, ink, b.label, QStringLiteral("weekLabel"), false, m_body), r, 0);
                grid->addWidget(new Track(b.fraction, b.strong, m_body), r, 1, Qt::AlignVCenter);
                grid->addWidget(text(NV::Typography::callout, ink, b.value, QStringLiteral("weekValue"), false, m_body), r, 2,
                                Qt::AlignRight);
            }
            weeksColumn->addLayout(grid);
        }
        // The better sentence wins and takes the main ink; otherwise the plain sentence about this
        // week stands in the quieter one.
        QLabel* footer = w.better ? text(NV::Typography::callout, NVRoleKey::text, *w.better, QStringLiteral("weeksFooter"), true, m_body)
                                  : text(NV::Typography::callout, NVRoleKey::text2, w.thisWeek, QStringLiteral("weeksFooter"), true, m_body);
        footer->setContentsMargins(0, int(NV::Space::xxs), 0, 0);
        weeksColumn->addWidget(footer);
        column->addLayout(weeksColumn);
    }
    if (w.todayWithin)
        column->addWidget(text(NV::Typography::callout, NVRoleKey::text2, *w.todayWithin, QStringLiteral("todayWithin"), true, m_body));
    // Set on the outer widget, which outlives each body, so the spoken summary has to be renewed
    // with every build.
    setAccessibleName(w.spoken);
}

} // namespace nv
