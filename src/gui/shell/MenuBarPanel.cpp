/*
 * Keeps the panel in step with the app's shared state. Signals from the desks and stores ask for a
 * redraw through redrawSoon(), while showing the panel, the timer and a language change call
 * redraw() directly. redraw() first rebuilds the widget tree if the install state or the stacking
 * no longer matches what was built, then feeds each section from one reading of the state and ends
 * in measure(), which sets the scroll height. Clicks go the other way: they leave a request with
 * AppRouter and then call leave().
 */
#include "gui/shell/MenuBarPanel.h"
#include "core/account/AccountStore.h"
#include "gui/kit/DeepSafeArea.h"

#include "core/base/Clock.h"
#include "core/base/Prefs.h"
#include "core/display/NVGuardAdapters.h"
#include "core/install/DemoTestBuild.h"
#include "core/display/NVGuardValues.h"
#include "core/display/NVSectorAdapter.h"
#include "core/display/NVWalletSlot.h"
#include "core/focus/FocusDesk.h"
#include "core/install/Updater.h"
#include "core/l10n/NVLanguage.h"
#include "core/protection/GuardState.h"
#include "core/shell/AppRouter.h"
#include "core/shell/MenuBarPanelFacts.h"
#include "core/todaydesks/DoorDesk.h"
#include "core/todaydesks/NVImprovementBuilder.h"
#include "core/todaydesks/NVWidgetMoods.h"
#include "core/todaydesks/NVWidgetSnapshotBuilder.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/TodayFacts.h"
#include "core/wallet/MoneyStore.h"
#include "gui/design/NVAppearance.h"
#include "gui/display/UnreadDayCard.h"
#include "gui/design/NVMetrics.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVMedallion.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScrollArea.h"
#include "gui/kit/NVSoon.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateTag.h"
#include "gui/shell/AppDelegate.h"
#include "gui/shell/AppQuitGate.h"
#include "gui/shell/MenuBarFocusRow.h"
#include "gui/shell/MenuBarFooter.h"
#include "gui/shell/MenuBarHeader.h"
#include "gui/shell/MenuBarHeroView.h"
#include "gui/shell/MenuBarNotInstalled.h"
#include "gui/shell/MenuBarRow.h"
#include "gui/shell/MenuBarSectorBlock.h"
#include "gui/shell/MenuBarWalletRow.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace nv {

namespace F = MenuBarPanelFacts;

// The sections of the installed panel, each redrawn in place.
class MenuBarPanel::Parts {
public:
    // Plain pointers to widgets that their Qt parents own. Deleting Parts frees this record only,
    // so it has to go whenever the widgets go.
    MenuBarHeader* header = nullptr;
    // The warning that the day cannot be read, and the text it shows.
    QWidget* unreadSlot = nullptr;
    // Compared by showUnreadDay() to tell whether the card on show is still right.
    QString unreadText;
    QWidget* heroBox = nullptr;
    QWidget* heroSlot = nullptr;
    // Null whenever there is no improvement to show; redraw() makes and removes it.
    MenuBarHeroView* hero = nullptr;
    MenuBarSectorBlock* block = nullptr;
    QWidget* rowsSlot = nullptr;
    // The keys the present rows were built for, in order. A difference here is what makes redraw()
    // build the rows again.
    QList<NVSector::Key> rowKeys;
    QList<QPair<MenuBarRow*, MenuBarRowValue*>> rows;
    // The hairline above the wallet row, kept so that both can be hidden together.
    QWidget* walletRule = nullptr;
    MenuBarWalletRow* wallet = nullptr;
    MenuBarFocusRow* focus = nullptr;
    MenuBarFooter* footer = nullptr;
};

// Members are initialised in the order the class declares them, not in the order of this list.
// m_stats reads the sources parameter and m_sources moves from it, so keep m_stats declared first.
MenuBarPanel::MenuBarPanel(GuardState& state, DoorDesk& doors, Updater& updater, Sources sources, Actions actions,
                           QWidget* parent)
    : QWidget(parent), m_state(state), m_stats(sources.stats ? *sources.stats.data() : StatsDesk::shared()), m_doors(doors), m_updater(updater), m_sources(std::move(sources)),
      m_actions(std::move(actions)), m_soon(this, [this] { redraw(); })
{
    setObjectName(QStringLiteral("menuBarPanel"));
    setFixedWidth(int(NV::Size::menubarPanelWidth));
    nvFill(this, NVRoleKey::surface);
    setAccessibleName(accessibleTitle());
    m_outer = nvVStack(0, {}, this);
    const auto soon = [this] { redrawSoon(); };
    connect(&m_state, &GuardState::changed, this, soon);
    connect(&m_doors, &DoorDesk::changed, this, soon);
    connect(&m_stats, &StatsDesk::changed, this, soon);
    connect(&FocusDesk::shared(), &FocusDesk::changed, this, soon);
    // Prefs reports every key through one signal; only the cheeky-lines setting changes what the
    // panel draws.
    connect(&Prefs::shared(), &Prefs::changed, this, [this](const QString& key) {
        if (key == NVWidgetMoods::kCheekyKey)
            redrawSoon();
    });
    connect(&m_updater, &Updater::availableChanged, this, soon);
    connect(&MoneyStore::shared(), &MoneyStore::changed, this, soon);
    connect(&AccountStore::shared(), &AccountStore::changed, this, soon);
    connect(&NVAppearance::shared(), &NVAppearance::textSizeChanged, this, soon);
    connect(&m_timer, &QTimer::timeout, this, &MenuBarPanel::redraw);
    // Builds the tree at once, so the panel has its content and size before it is first shown. The
    // timer stays off here because the panel is not visible yet.
    redraw();
}

MenuBarPanel::~MenuBarPanel()
{
    delete m_parts;
}

void MenuBarPanel::redrawSoon()
{
    m_soon.ask();
}

QString MenuBarPanel::accessibleTitle()
{
    return DemoTestBuild::shownName();
}

// Part of what the tree was built for: crossing this text size makes redraw() rebuild, since the
// sections take their arrangement in their constructors.
bool MenuBarPanel::stackTags() const
{
    return NVAppearance::shared().textSize() >= DynamicTypeSize::accessibility1;
}

// A given source replaces the state entirely: if it returns nothing, there is no end, and the
// state is not asked.
std::optional<QDateTime> MenuBarPanel::focusEnd() const
{
    return m_sources.focusUntil ? m_sources.focusUntil() : m_state.focusUntil();
}

void MenuBarPanel::redraw()
{
    m_soon.done();
    const QDateTime now = Clock::now();
    const bool installed = m_state.installed();
    // m_builtInstalled is an optional, and an empty one differs from both true and false. The
    // first redraw and the one after a language change therefore always rebuild.
    if (m_builtInstalled != installed || m_builtStacked != stackTags())
        rebuild();
    if (!installed) {
        // The invitation has no times to refresh, and m_parts is null in this state, so nothing
        // below may run.
        m_timer.stop();
        return;
    }
    // Sectors, doors and device alerts below are all drawn from this one set of values, so they
    // cannot disagree within a redraw.
    const NVGuardValues values =
        NVGuardValues::of(m_state, m_sources.deep ? m_sources.deep() : V3DeepState{});
    const QList<NVSector> sectors = NVSectorAdapter::nvSectors(values, now);
    const NVSector hero = NVSectorAdapter::nvHeroSector(values, now);
    const bool stacked = m_builtStacked;
    Parts& p = *m_parts;

    // Never "protected" while the last self-test stands failed.
    p.header->update(now, m_state.engineRunning() && !m_state.healthAlarm() && !m_state.selfTestFailed());
    showUnreadDay(now);

    // The same progress block the desktop widgets show, built from the state and
    // the engine's statistics at this moment (asked for each time the panel shows).
    // The mood of the day follows a running deep-focus session and the cheeky-lines setting.
    NVWidgetSnapshotBuilder::Focus focus = NVWidgetSnapshotBuilder::Focus::of(FocusDesk::shared());
    // A given deep-state source also overrides the one from FocusDesk, so the mood agrees with the
    // sector values above.
    if (m_sources.deep)
        focus.deep = m_sources.deep();
    // A given source may return nothing, which removes the hero. The built-in path always yields a
    // value.
    const auto improvement = m_sources.improvement
        ? m_sources.improvement(now)
        : std::optional<NVWidgetSnapshot::Improvement>(NVImprovementBuilder::make(
              NVWidgetSnapshotBuilder::improvementInput(m_state, TodayFacts(m_state, now, m_stats.summary()), {},
                                                        NVLanguage::current(), focus, NVWidgetMoods::cheekyOn())));
    if (improvement) {
        const NVPanelHero record{*improvement, !m_state.engineRunning()};
        if (!p.hero) {
            p.hero = new MenuBarHeroView(record, stacked, p.heroSlot);
            p.heroSlot->layout()->addWidget(p.hero);
        } else {
            p.hero->setHero(record);
        }
    } else if (p.hero) {
        // Deleting a widget also takes it out of its layout. The pointer is cleared so that a
        // later record makes a new view.
        delete p.hero;
        p.hero = nullptr;
    }
    p.heroBox->setVisible(p.hero != nullptr);

    const QString target = hero.id();
    const WalletAvailability wallet = m_state.walletAvailability();
    p.block->update({hero, now,
                     F::doors(NVGuardAdapters::nvDoors(values, target, now, NVLanguage::current()), m_doors.working(),
                              target),
                     m_state.passesLeft(),
                     NVWalletSlot::make(wallet, m_state.moneyPricing(), target, NVLanguage::current()), stacked});

    // The featured sector has its own block, so it is left out of the rows by key.
    QList<NVSector> others;
    for (const NVSector& s : sectors)
        if (s.key != hero.key)
            others.append(s);
    QList<NVSector::Key> keys;
    for (const NVSector& s : others)
        keys.append(s.key);
    // The comparison includes the order: going from A, B to B, A rebuilds the rows. With the same
    // keys the widgets stay and only their values are set below, which keeps the regular tick
    // cheap.
    if (keys != p.rowKeys) {
        p.rowKeys = keys;
        // Cleared before the widgets are let go, since the pairs would otherwise point at deleted
        // rows.
        p.rows.clear();
        auto* column = p.rowsSlot->layout();
        // takeAt() hands over the layout item but not the widget in it, so each needs its own
        // deletion.
        while (QLayoutItem* item = column->takeAt(0)) {
            if (QWidget* w = item->widget())
                w->deleteLater();
            delete item;
        }
        for (const NVSector& s : others) {
            auto* value = new MenuBarRowValue;
            auto* row = new MenuBarRow(s.glyph(), s.name(), value, stacked, p.rowsSlot);
            row->setObjectName(QStringLiteral("row-") + s.id());
            column->addWidget(row);
            // Every sector row is followed by a line, the last one too, because the TikTok row
            // comes after it.
            auto* rule = new QWidget(p.rowsSlot);
            auto* inset = nvHStack(0, {NV::Space::l, 0, 0, 0}, rule);
            inset->addWidget(new NVHairline(Qt::Horizontal, rule));
            column->addWidget(rule);
            p.rows.append({row, value});
        }
        // A fixed row that belongs to no sector. It is not added to p.rows, so the loop below
        // skips it, and its spoken text is set once here.
        auto* tag = new NVStateTag(NVTagState::of(NVTagState::Kind::always), std::nullopt, true);
        auto* tiktok = new MenuBarRow(NVIconKind::shorts, QStringLiteral("TikTok"), tag, stacked, p.rowsSlot);
        tiktok->setObjectName(QStringLiteral("row-tiktok"));
        tiktok->speak(tag->shownText());
        column->addWidget(tiktok);
    }
    // Rows were made in the order of others, so the same index means the same sector in both
    // lists.
    for (int i = 0; i < p.rows.size() && i < others.size(); ++i) {
        p.rows[i].second->set(F::rowValue(others[i], now));
        // Has to follow set(), because it speaks the text the value now holds.
        p.rows[i].first->speak(p.rows[i].second->text());
    }

    // A build without the wallet loses the hairline as well, or two lines would meet with nothing
    // between them.
    const bool walletShown = wallet.kind != WalletAvailability::Kind::NotInBuild;
    p.walletRule->setVisible(walletShown);
    p.wallet->setVisible(walletShown);
    if (walletShown)
        p.wallet->update(wallet);
    p.focus->update(F::lockEnd(focusEnd(), Clock::now()));
    const auto& update = m_updater.available();
    p.footer->update(F::alerts(m_state.engineRunning(), NVGuardAdapters::nvDevices(values),
                               update ? std::optional<QString>(update->version) : std::nullopt, now));

    const int tick = F::tickSeconds(sectors);
    // Starting a running QTimer begins its interval again. If each redraw did so, frequent signals
    // could put off the tick without end, so it is restarted only for a new interval or when it
    // stands still. While the panel is hidden only m_tick is kept, and showEvent() starts the
    // timer with it.
    if (tick != m_tick || !m_timer.isActive()) {
        m_tick = tick;
        if (isVisible())
            m_timer.start(m_tick * 1000);
    }
    // Last, because the height depends on which sections are visible and on the texts just set.
    measure();
}

// Replaces the card only when its text changes. With no unread day the text is empty, as it is
// after a build, so the slot simply stays hidden.
void MenuBarPanel::showUnreadDay(const QDateTime& now)
{
    Parts& p = *m_parts;
    const auto& unread = m_state.unreadDay();
    const QString text = unread ? UnreadDayCard::text(*unread, now) : QString();
    if (text == p.unreadText)
        return;
    p.unreadText = text;
    QLayout* slot = p.unreadSlot->layout();
    while (QLayoutItem* item = slot->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    if (unread)
        slot->addWidget(new UnreadDayCard(*unread, now, p.unreadSlot));
    // An empty slot would still take up its bottom margin, so it is hidden as a whole.
    p.unreadSlot->setVisible(unread.has_value());
}

// Drops the whole tree and builds the one that fits now. Clearing m_scroll and m_column makes
// measure() do nothing for the invitation, and resetting m_measured keeps the old column's height
// from counting for the new one.
void MenuBarPanel::rebuild()
{
    while (QLayoutItem* item = m_outer->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    delete m_parts;
    m_parts = nullptr;
    m_scroll = nullptr;
    m_column = nullptr;
    m_measured = 0;
    // Recorded before building, because buildInstalled() reads m_builtStacked and the next
    // redraw() compares against both.
    m_builtInstalled = m_state.installed();
    m_builtStacked = stackTags();
    if (*m_builtInstalled)
        buildInstalled();
    else
        buildNotInstalled();
}

// Adds content at the end of the scrolled column and returns the hairline put before it, or null
// if none was asked for. m_column must already have its vertical layout, which the cast relies on.
QWidget* MenuBarPanel::section(QWidget* content, bool hairlineBefore)
{
    auto* column = static_cast<QVBoxLayout*>(m_column->layout());
    QWidget* rule = nullptr;
    if (hairlineBefore) {
        rule = new NVHairline(Qt::Horizontal, m_column);
        column->addWidget(rule);
    }
    column->addWidget(content);
    return rule;
}

void MenuBarPanel::buildInstalled()
{
    m_parts = new Parts;
    Parts& p = *m_parts;
    const bool stacked = m_builtStacked;

    auto* frame = new QWidget(this);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    // The medallion and the scroll area share one grid cell, so the mark stands in the panel's
    // place until measure() has a height.
    m_waiting = new NVMedallion(52, NVMedallion::Bezel::automatic, std::nullopt, frame);
    grid->addWidget(m_waiting, 0, 0, Qt::AlignCenter);
    m_scroll = new QScrollArea(frame);
    m_scroll->setObjectName(QStringLiteral("panelScroll"));
    grid->addWidget(m_scroll, 0, 0);
    m_outer->addWidget(frame);

    m_column = new QWidget;
    auto* column = nvVStack(0, {}, m_column);
    column->setAlignment(Qt::AlignTop);

    p.header = new MenuBarHeader(stacked, m_column);
    section(p.header, false);
    // Added without section(), so a visible warning sits directly under the header with no line
    // between.
    p.unreadSlot = new QWidget(m_column);
    p.unreadSlot->setObjectName(QStringLiteral("unreadDay"));
    nvVStack(0, {NV::Space::l, 0, NV::Space::l, NV::Space::m}, p.unreadSlot);
    p.unreadSlot->hide();
    column->addWidget(p.unreadSlot);
    // The hero's hairline goes with it.
    p.heroBox = new QWidget(m_column);
    auto* heroColumn = nvVStack(0, {}, p.heroBox);
    heroColumn->addWidget(new NVHairline(Qt::Horizontal, p.heroBox));
    p.heroSlot = new QWidget(p.heroBox);
    nvVStack(0, {}, p.heroSlot);
    heroColumn->addWidget(p.heroSlot);
    column->addWidget(p.heroBox);

    MenuBarSectorBlock::Actions blockActions;
    // Kind and target are captured by value, so the request does not depend on the block's
    // arguments staying alive.
    blockActions.door = [this](NVDoorKind kind, const QString& target) {
        openDashboard([kind, target] { AppRouter::shared().setWantsFree(AppRouter::FreeAsk{kind, target}); });
    };
    blockActions.spend = [this](const QString& target) {
        openDashboard([target] { AppRouter::shared().setWantsSpend(target); });
    };
    // Shared by the sector block and the wallet row. Unlike openDashboard() it does not look at
    // the spend sheet before it asks the router.
    const auto signIn = [this] {
        AppRouter::shared().open(AppRouter::Destination::account, true, false);
        leave();
    };
    blockActions.signIn = signIn;
    p.block = new MenuBarSectorBlock(blockActions, m_column);
    p.block->setObjectName(QStringLiteral("featured"));
    section(p.block, true);

    p.rowsSlot = new QWidget(m_column);
    p.rowsSlot->setObjectName(QStringLiteral("rows"));
    nvVStack(0, {0, NV::Space::xs, 0, NV::Space::xs}, p.rowsSlot);
    section(p.rowsSlot, true);

    p.wallet = new MenuBarWalletRow(stacked, {[this] {
                                                  AppRouter& r = AppRouter::shared();
                                                  // While the spend sheet is open the tab is left
                                                  // alone and no recharge is asked for; the click then
                                                  // only brings up the window.
                                                  if (!r.spendSheetOpen()) {
                                                      r.setTab(NVDestination::wallet);
                                                      r.setWantsRecharge(true);
                                                  }
                                                  leave();
                                              },
                                              signIn},
                                    m_column);
    p.wallet->setObjectName(QStringLiteral("walletRow"));
    p.walletRule = section(p.wallet, true);

    p.focus = new MenuBarFocusRow(
        stacked, [this] { openDashboard([] { AppRouter::shared().setWantsFocusLock(true); }); }, m_column);
    p.focus->setObjectName(QStringLiteral("focusRow"));
    section(p.focus, true);

    MenuBarFooter::Actions footer;
    // Sets no tab, so the window opens where it was last.
    footer.open = [this] { leave(); };
    footer.settings = [this] {
        AppRouter& r = AppRouter::shared();
        if (!r.spendSheetOpen())
            r.setTab(NVDestination::settings);
        leave();
    };
    // Does not go through leave(): quitting brings up no window and emits no left().
    footer.quit = [this] {
        if (m_actions.quit)
            m_actions.quit();
        else
            AppQuitGate::requestQuit();
    };
    p.footer = new MenuBarFooter(footer, m_column);
    p.footer->setObjectName(QStringLiteral("footer"));
    section(p.footer, true);
    column->addStretch(1);

    nvPlainScroll(m_scroll, m_column, NVScrollFill::content);
}

void MenuBarPanel::buildNotInstalled()
{
    auto* view = new MenuBarNotInstalled([this] { leave(); }, this);
    view->setObjectName(QStringLiteral("notInstalled"));
    m_outer->addWidget(view, 0, Qt::AlignCenter);
}

// Fits the scroll area to its content within the room there is. Wrapped labels grow taller as the
// column gets narrower, so the height is asked for at the panel's fixed width whenever the layout
// supports that.
void MenuBarPanel::measure()
{
    if (!m_column || !m_scroll)
        return;
    const int width = int(NV::Size::menubarPanelWidth);
    QLayout* layout = m_column->layout();
    // Applies pending layout changes first; without it the hints could still describe the content
    // before this redraw.
    layout->activate();
    const double reported = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                        : layout->totalSizeHint().height();
    // A report that takesMeasure() turns down leaves the last accepted height in force.
    if (F::takesMeasure(m_measured, reported))
        m_measured = reported;
    double height = 0;
    // A given room height decides alone. Otherwise the screen height counts, from the given source
    // or else from DeepSafeArea.
    if (m_sources.roomHeight) {
        height = F::scrollHeightWithin(m_sources.roomHeight(), m_measured);
    } else {
        std::optional<double> screenHeight;
        if (m_sources.screenHeight)
            screenHeight = m_sources.screenHeight();
        else
            screenHeight = DeepSafeArea::visibleHeight();
        height = F::scrollHeight(screenHeight, m_measured);
    }
    // Rounded to the nearest whole point, so 412.6 becomes 413 where a bare cast would give 412.
    m_scroll->setFixedHeight(int(std::lround(height)));
    if (m_waiting)
        m_waiting->setVisible(m_measured <= 1);
}

// The request runs after the tab is set and before the window is shown, so the window comes up
// with it in place. With a spend sheet open both are skipped and the sheet is not disturbed.
void MenuBarPanel::openDashboard(const std::function<void()>& request)
{
    AppRouter& router = AppRouter::shared();
    if (!router.spendSheetOpen()) {
        router.setTab(NVDestination::today);
        request();
    }
    leave();
}

void MenuBarPanel::leave()
{
    if (m_actions.showDashboard)
        m_actions.showDashboard();
    else
        AppDelegate::showDashboard();
    // Tells whoever holds the panel that the user has moved on; it comes after the window has been
    // asked for.
    Q_EMIT left();
}

void MenuBarPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Fresh statistics each time it is shown, as the desk's pace allows; never per redraw.
    m_stats.refresh(m_state, Clock::now());
    redraw();
    m_timer.start(m_tick * 1000);
}

// Signals can still redraw a hidden panel, but without the timer nothing wakes it just because
// time passes.
void MenuBarPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

bool MenuBarPanel::event(QEvent* event)
{
    // Most texts are looked up while the widgets are built, so setting values again is not enough.
    // Emptying m_builtInstalled forces a full rebuild; the check skips the event when nothing has
    // been built yet.
    if (event->type() == QEvent::LanguageChange && m_builtInstalled) {
        m_builtInstalled.reset();
        redraw();
    }
    return QWidget::event(event);
}

} // namespace nv
