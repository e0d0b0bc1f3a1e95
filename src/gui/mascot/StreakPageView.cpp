/*
 * Builds the streak sheet in two steps: the constructor lays down a subtitle, the sky and an empty
 * container once, and refill fills that container with cards. Changes in the protection state, the
 * statistics, the memory and the language lead to one deferred call of refill, which compares a
 * key of the drawn values with the last one and returns when they match. Otherwise it discards the
 * old cards and makes new ones from a fresh StreakPageModel. Button presses leave through the
 * callbacks in m_moves, except sharing, which opens its own sheet. The calendar days and milestone
 * pictures are small painted widgets holding copies of their data.
 */
#include "gui/mascot/StreakPageView.h"

#include "core/base/Clock.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/l10n/QuobiVoice.h"
#include "core/protection/GuardState.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/StreakChartModel.h"
#include "core/scene/StreakPageModel.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/TodayFacts.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVPressable.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"
#include "gui/mascot/SceneButton.h"
#include "gui/mascot/SceneCard.h"
#include "gui/mascot/ScenePicture.h"
#include "gui/mascot/ScenePictures.h"
#include "gui/mascot/SceneParticles.h"
#include "gui/mascot/SceneToastHost.h"
#include "gui/mascot/SceneWordsText.h"
#include "gui/mascot/SecretsCardView.h"
#include "gui/mascot/ShareStreakSheet.h"
#include "gui/mascot/StreakMinutesChart.h"
#include "gui/mascot/StreakSkyCard.h"
#include "gui/mascot/StreakTiles.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

// One day of the calendar: a feather for a day of the run, a border for today, a fill for the missed day.
class DayCell : public QWidget {
public:
    DayCell(const StreakDayCell& cell, QWidget* parent) : QWidget(parent), m_cell(cell)
    {
        // The small minimum width lets seven columns fit a narrow card; the height never goes
        // below 34.
        setMinimumSize(10, 34);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // A feathered day paints no number, so its spoken name comes from the label. Plain, missed
        // and today's cells are named by their number, and a blank cell gets no name.
        if (cell.kind == StreakDayCell::Kind::free)
            setAccessibleName(QuobiVoice::say(cell.label));
        else if (cell.kind != StreakDayCell::Kind::blank)
            setAccessibleName(QString::number(cell.day));
        setObjectName(QStringLiteral("day.%1").arg(cell.day));
        quobi(this, QuobiTokens::Typography::label, TextLanguage::mascot);
    }
    // The cell grows with the text size to hold a line of its number.
    QSize sizeHint() const override
    {
        return {34, std::max(34, int(std::ceil(QFontMetricsF(font()).height())))};
    }
    const StreakDayCell& cell() const { return m_cell; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        using K = StreakDayCell::Kind;
        const NVViewEnv env = NVViewEnv::of(this);
        const QuobiColors& c = env.quobiColors;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        // Blank and feathered cells return from inside the switch. The other kinds break out of
        // it, so their number is drawn last, on top of the fill or border.
        switch (m_cell.kind) {
        case K::blank: return;
        case K::free:
            SceneParticles::drawPicture(p, QStringLiteral("prop_05_golden_feather_streak"),
                                        QRectF(r.center().x() - 12, r.center().y() - 12, 24, 24));
            return;
        case K::missed: NVSurface::fill(p, r, 8, env.resolve(c.track)); break;
        case K::today:
            p.setPen(QPen(env.resolve(c.accent), 2));
            // A pen 2 wide reaches 1 to each side of its path, so the rectangle is drawn in by 1
            // to keep the border from being cut at the widget's edge.
            p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
            break;
        case K::plain: break;
        }
        p.setFont(font());
        p.setPen(env.resolve(m_cell.kind == K::today ? c.ink : c.ink2));
        NVPaintedText::draw(p, r, Qt::AlignCenter, QString::number(m_cell.day), this);
    }

private:
    StreakDayCell m_cell;
};

// A milestone picture: in colour once reached, grey and faded before, on a soft circle when it is next.
class MilestoneBadge : public QWidget {
public:
    // The fixed 52 leaves 4 on each side of the 44-point picture, where the circle of the next
    // milestone shows.
    MilestoneBadge(const StreakMilestone& m, QWidget* parent) : QWidget(parent), m_m(m) { setFixedSize(52, 52); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_m.isNext) {
            p.setPen(Qt::NoPen);
            p.setBrush(env.resolve(env.quobiColors.softBlue));
            p.drawEllipse(QRectF(rect()));
        }
        // The picture is asked for in device pixels to stay sharp: at a pixel ratio of 2 that is
        // 88 by 88.
        const QSize pixels = QSize(44, 44) * devicePixelRatioF();
        const std::optional<QImage> img = ScenePictures::image(m_m.image, pixels);
        // Without a picture the badge keeps its size and shows at most the circle, so the row does
        // not shift.
        if (!img)
            return;
        QImage shown = img->scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(devicePixelRatioF());
        if (!m_m.done)
            shown = ScenePictures::greyed(shown);
        // The size in points centres pictures that are not square. At a ratio of 2, one scaled to
        // 88 by 44 pixels measures 44 by 22 points and is drawn at x 4, y 15.
        const QSizeF s = shown.deviceIndependentSize();
        // Set only now, after the circle, so that fading an unreached picture leaves the circle at
        // full strength.
        p.setOpacity(m_m.done ? 1 : 0.45);
        p.drawImage(QRectF((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height()), shown);
    }

private:
    StreakMilestone m_m;
};

// A milestone's picture and name, read as one element that is selected once reached.
class MilestoneColumn : public QWidget, public NVAccessibleSource {
public:
    MilestoneColumn(const StreakMilestone& m, QWidget* parent) : QWidget(parent), m_done(m.done)
    {
        NVAccessible::install();
        setObjectName(QStringLiteral("milestone.%1").arg(m.days));
        setAccessibleName(QuobiVoice::say(m.label));
    }
    QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }
    void addAccessibleState(QAccessible::State& state) const override { state.selected = m_done; }
    bool accessibleLeaf() const override { return true; }

private:
    bool m_done;
};

} // namespace

StreakPageView::StreakPageView(GuardState& state, Moves moves, QWidget* parent)
    : StreakPageView(state, std::move(moves), parent, Options{})
{
}

// The order of initialisation matters. The base class is set up first and reads moves.close before
// moves is moved from; m_memory then reads m_options, not the moved-from options, and so must stay
// declared after it. m_memory is a reference, so a memory passed in the options has to outlive the
// page.
StreakPageView::StreakPageView(GuardState& state, Moves moves, QWidget* parent, Options options)
    : SceneSheet({QStringLiteral("streak.title"), {}}, QStringLiteral("nv.streak"), moves.close, parent),
      m_state(state), m_moves(std::move(moves)), m_options(std::move(options)),
      m_memory(m_options.memory ? *m_options.memory : QuobiMemory::shared())
{
    // Read once, here; refill hands the same value to each later model, which is why it is not
    // part of the key.
    m_walletRuns = state.walletRuns();
    const StreakPageModel model(TodayFacts(state, Clock::now()).streak().days, m_memory.best(), m_memory.found(),
                                m_walletRuns);
    auto* sub = new SceneWordsText(model.sub, QuobiTokens::Typography::subtitle, &QuobiColors::ink2, pageWidget());
    m_subtitle = sub;
    page()->addWidget(sub);
    m_sky = new StreakSkyCard(model.skyImage, model.skyLabel, m_walletRuns, pageWidget(), m_options.timing,
                              &m_memory, m_options.sound);
    page()->addWidget(m_sky);
    // The cards that get replaced live in a container of their own, so refill can empty its whole
    // layout without touching the subtitle or the sky.
    m_rest = new QWidget(pageWidget());
    page()->addWidget(m_rest);
    new QVBoxLayout(m_rest);
    m_rest->layout()->setContentsMargins(0, 0, 0, 0);
    static_cast<QVBoxLayout*>(m_rest->layout())->setSpacing(kSpacing);
    // Has to be made before the first refill, which ends by raising it.
    m_toast = new SceneToastHost(this, &m_memory, SceneStage::withDefaults(m_options.timing).later);
    refill();
    // Gathers a burst of signals into one refill: the first sets m_soon and starts a zero timer,
    // and the rest return until the timer fires. The flag is cleared before refill runs, so a
    // change signalled during it queues another. With this as the timer's context, nothing runs
    // once the page is destroyed.
    const auto soon = [this] {
        if (std::exchange(m_soon, true))
            return;
        QTimer::singleShot(0, this, [this] {
            m_soon = false;
            refill();
        });
    };
    connect(&m_state, &GuardState::changed, this, soon);
    connect(&StatsDesk::shared(), &StatsDesk::changed, this, soon);
    // A toast comes and goes without changing the page; a found secret or a new best does.
    connect(&m_memory, &QuobiMemory::changed, this, [this, soon, found = m_memory.found().size(), best = m_memory.best()]() mutable {
        // The lambda keeps the last count and best run between calls, hence mutable. With 2
        // secrets found and a best of 9, a signal that leaves both as they are stops here; a third
        // secret passes, is remembered and asks for a refill.
        if (m_memory.found().size() == found && m_memory.best() == best)
            return;
        found = m_memory.found().size();
        best = m_memory.best();
        soon();
    });
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, soon);
}

// Defined here, where the sheet's type is whole: QPointer's conversion needs it.
ShareStreakSheet* StreakPageView::shareSheet() const
{
    return m_share;
}

void StreakPageView::refill()
{
    const QDateTime now = Clock::now();
    // The clamp keeps the count within 0 to 1,000,000, so narrowing it from 64 bits to int cannot
    // overflow.
    m_streak = int(std::clamp<qint64>(TodayFacts(m_state, now).streak().days, 0, 1'000'000));
    // The key must hold every changing value the cards are drawn from: a value left out could
    // change alone and the old cards would stay. The local date is included because a new day
    // moves the calendar even when all the numbers are the same.
    QStringList key{QString::number(m_streak), QString::number(m_memory.best()), QString::number(m_memory.found().size()),
                    QuobiVoice::language(), QString::number(QuobiLocaleStore::shared().revision()),
                    now.toTimeZone(QTimeZone::systemTimeZone()).date().toString(Qt::ISODate),
                    QString::number(m_state.limits().yt.daily), QString::number(m_state.limits().ig.daily)};
    for (const DayUsage& d : m_state.week())
        key << d.id << QString::number(d.yt + d.ig + d.vert) << QString::number(d.flaggedOver);
    // m_drawnKey starts empty while a joined key always contains separators, so the first call
    // never stops here.
    if (key.join(QLatin1Char('|')) == m_drawnKey)
        return;
    m_drawnKey = key.join(QLatin1Char('|'));
    const StreakPageModel model(m_streak, m_memory.best(), m_memory.found(), m_walletRuns);
    // The sky card is kept across refills and only gets its new picture.
    m_sky->setImage(model.skyImage);
    QLayout* rest = m_rest->layout();
    // takeAt hands the layout item to the caller, and deleting the item does not delete its
    // widget, so both are released here. The widgets go through deleteLater, which leaves them
    // alive until control returns to the event loop, in case one of them is still handling an
    // event.
    while (QLayoutItem* item = rest->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    rest->addWidget(streakCard(model));
    rest->addWidget(storyCard(model));
    rest->addWidget(calendar());
    rest->addWidget(journey(model));
    // The numbers are the plot's height, the room for the values and the day row. With text rows
    // up to 18 high the chart asks for 110 + 22 + 4 + 18 = 154, before any room for the limit's
    // words. If the model's top is 60, a day of 30 minutes gets a bar of 55, and one of 90 is
    // capped at 110.
    rest->addWidget(new StreakMinutesChart(StreakChartModel(m_state.week(), m_state.limits(), now, QuobiVoice::language()),
                                           110, 22, 18, m_rest));
    rest->addWidget(new SecretsCardView(model.secrets, m_rest, &m_memory));
    auto* share = new SceneButton(QuobiVoice::say(model.share), SceneButton::Kind::primary, true, m_rest);
    share->setObjectName(QStringLiteral("nv.streak.share"));
    connect(share, &QAbstractButton::clicked, this, &StreakPageView::openShare);
    rest->addWidget(share);
    auto* preview = new SceneButton(QuobiVoice::say(model.preview), SceneButton::Kind::secondary, true, m_rest);
    preview->setObjectName(QStringLiteral("nv.streak.preview"));
    connect(preview, &QAbstractButton::clicked, this, [this] {
        // The callback is optional and tested at the press, so the button is there even when it
        // leads nowhere.
        if (m_moves.openPreview)
            m_moves.openPreview();
    });
    rest->addWidget(preview);
    if (m_moves.openFriends) {
        auto* friends = new SceneButton(QuobiVoice::say(model.friends), SceneButton::Kind::secondary, true, m_rest);
        friends->setObjectName(QStringLiteral("nv.streak.friends"));
        // Needs no test of its own, since the button exists only when the callback is set.
        connect(friends, &QAbstractButton::clicked, this, [this] { m_moves.openFriends(); });
        rest->addWidget(friends);
    }
    m_toast->raise();
}

QWidget* StreakPageView::streakCard(const StreakPageModel& model)
{
    auto* card = new SceneCard(16, std::nullopt, m_rest);
    card->setObjectName(QStringLiteral("nv.streak.card"));
    card->content()->addLayout(StreakTiles::streakFace(model, card));
    card->setAccessibleName(StreakTiles::streakName(model));
    return card;
}

QWidget* StreakPageView::storyCard(const StreakPageModel& model)
{
    StreakTileButton* button = StreakTileButton::story(model, m_rest);
    button->setObjectName(QStringLiteral("nv.streak.story"));
    connect(button, &QAbstractButton::clicked, this, [this] {
        if (m_moves.openStory)
            m_moves.openStory();
    });
    return button;
}

QWidget* StreakPageView::calendar()
{
    auto* card = new SceneCard(16, std::nullopt, m_rest);
    card->setObjectName(QStringLiteral("nv.streak.calendar"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(6);
    const QStringList headers = StreakPageModel::weekdays(QuobiVoice::language());
    int row = 0;
    // The header row is drawn only when there is a name for each of the seven columns; otherwise
    // row stays 0 and the days start at the top of the grid.
    if (headers.size() == 7) {
        for (int i = 0; i < 7; ++i) {
            auto* h = new QuobiText(headers[i], QuobiTokens::Typography::label, &QuobiColors::ink2, card);
            h->setCentered(true);
            // A day's name is never broken inside the word: a narrow column draws it a little smaller.
            h->setShrinks(0.6);
            h->setDecorative(true);
            grid->addWidget(h, 0, i);
        }
        row = 1;
    }
    const QList<StreakDayCell> cells = StreakPageModel::calendar(m_streak, Clock::now(), QTimeZone::systemTimeZone());
    // Cells fill the grid in list order, seven to a row: below a header, index 9 lands in row 1 +
    // 9 / 7 = 2, column 9 % 7 = 2. Blank cells are added too, as they hold the places that keep
    // the days in their columns.
    for (int i = 0; i < cells.size(); ++i)
        grid->addWidget(new DayCell(cells[i], card), row + i / 7, i % 7);
    // Equal stretch shares spare width evenly, whatever the lengths of the weekday names.
    for (int c = 0; c < 7; ++c)
        grid->setColumnStretch(c, 1);
    card->content()->addLayout(grid);
    return card;
}

QWidget* StreakPageView::journey(const StreakPageModel& model)
{
    auto* card = new SceneCard(16, std::nullopt, m_rest);
    card->setObjectName(QStringLiteral("nv.streak.journey"));
    card->content()->setSpacing(12);
    auto* title = new SceneWordsText(model.journeyTitle, QuobiTokens::Typography::section, &QuobiColors::ink, card);
    title->setHeading(true);
    card->content()->addWidget(title);
    card->content()->addWidget(new SceneWordsText(model.journeyText, QuobiTokens::Typography::small, &QuobiColors::ink2, card));
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    for (const StreakMilestone& m : model.milestones) {
        auto* column = new MilestoneColumn(m, card);
        auto* stack = new QVBoxLayout(column);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(4);
        stack->addWidget(new MilestoneBadge(m, column), 0, Qt::AlignHCenter);
        auto* label = new SceneWordsText(m.label, QuobiTokens::Typography::label, m.done ? &QuobiColors::ink : &QuobiColors::ink2,
                                         column);
        label->setCentered(true);
        stack->addWidget(label);
        // Columns share the width equally and are aligned at the top, so the pictures stay level
        // when one label is taller than the others.
        row->addWidget(column, 1, Qt::AlignTop);
    }
    card->content()->addLayout(row);
    return card;
}

void StreakPageView::openShare()
{
    // m_share is a QPointer and turns null when the sheet is deleted, so a press while the sheet
    // is open does nothing and a press after it has closed opens a new one with the current
    // streak.
    if (m_share)
        return;
    m_share = new ShareStreakSheet(m_streak, [] {}, this);
    // The test above depends on this: without deletion on close the pointer would stay set and the
    // sheet could be opened only once.
    m_share->setAttribute(Qt::WA_DeleteOnClose);
    m_share->open();
}

} // namespace nv
