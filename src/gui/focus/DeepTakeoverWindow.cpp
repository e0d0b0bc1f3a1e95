/*
 * Fills a dark, frameless window with a centred column and turns key events in it into hold-key
 * input. The constructor builds the fixed parts once; setSession() then writes the end line and
 * rebuilds the application rows only when their list differs from the one shown. Key events come
 * to holdKey() by two ways, the application-wide filter and the window's own event(), and an event
 * it takes goes no further. The exit panel comes from one maker shared by the whole class, which
 * is read during construction and so has to be set before a window is made.
 */
#include "gui/focus/DeepTakeoverWindow.h"

#include "core/focus/SlowHoldKeys.h"
#include "core/kit/V3Clock.h"
#include "core/kit/V3Words.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusText.h"
#include "gui/focus/SlowExitView.h"
#include "gui/kit/NVOnScreen.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/V3Art.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QTimeZone>
#include <QVBoxLayout>

namespace nv {

namespace {

// Holds the one maker behind setExitPanel(). As a function-local static it is created at first
// use, so it can be set at any point of start-up without depending on the order of other statics.
DeepTakeoverWindow::ExitPanel& exitPanelMaker()
{
    static DeepTakeoverWindow::ExitPanel maker;
    return maker;
}

} // namespace

// Replaces the maker for windows built from now on; a window that already exists keeps the panel
// it was built with.
void DeepTakeoverWindow::setExitPanel(ExitPanel panel)
{
    exitPanelMaker() = std::move(panel);
}

DeepTakeoverWindow::DeepTakeoverWindow(bool canHide, OpenApp openApp, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_openApp(std::move(openApp))
{
    setObjectName(QStringLiteral("nv.deep.takeover"));
    // It covers its whole screen, panels included.
    setProperty(kCoversScreen, true);
    nvRoot(this);
    v3Theme(this, QuobiWorld::free, QuobiMode::dark);
    const V3Words w{v3Lang(this)};
    setWindowTitle(w.t(QStringLiteral("deep.takeover.title")));
    setAccessibleName(windowTitle());
    auto* outer = new QHBoxLayout(this);
    // Equal stretches left and right, and again above and below inside the column, keep the fixed
    // 520 wide content in the middle of a screen of any size.
    outer->addStretch(1);
    auto* holder = new QWidget(this);
    holder->setFixedWidth(int(kColumn));
    m_column = new QVBoxLayout(holder);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(int(kSpacing));
    m_column->addStretch(1);
    m_column->addWidget(new V3Art(QStringLiteral("quobi_24_sleepy"), 96, holder), 0, Qt::AlignHCenter);
    m_end = new FocusText({}, QuobiTokens::Typography::sheetTitle, std::nullopt, true, holder);
    m_end->setObjectName(QStringLiteral("nv.deep.takeoverEnd"));
    m_end->setAlignment(Qt::AlignHCenter);
    m_column->addWidget(m_end);
    // Both an unset maker and a maker that returns null leave the column without a panel, and
    // exitPanel() then gives null.
    if (exitPanelMaker()) {
        m_exitPanel = exitPanelMaker()(holder);
        if (m_exitPanel)
            m_column->addWidget(m_exitPanel);
    }
    m_appsTitle = new FocusText(w.t(QStringLiteral("deep.allowApps")), QuobiTokens::Typography::label, &QuobiColors::ink2,
                                true, holder);
    m_column->addWidget(m_appsTitle);
    m_apps = new QVBoxLayout;
    m_apps->setSpacing(8);
    m_column->addLayout(m_apps);
    m_wayland = new FocusText(w.t(QStringLiteral("deep.takeover.wayland")), QuobiTokens::Typography::small,
                              &QuobiColors::ink2, true, holder);
    m_wayland->setObjectName(QStringLiteral("nv.deep.takeoverWayland"));
    m_wayland->setAlignment(Qt::AlignHCenter);
    m_wayland->setVisible(!canHide);
    m_column->addWidget(m_wayland);
    m_column->addStretch(1);
    outer->addWidget(holder);
    outer->addStretch(1);
    // Slow-exit sections inside listen to the hold keys.
    SlowExitView::setHoldKeys(this, true);
    // The keys reach this window's children first; the filter sees them all.
    qApp->installEventFilter(this);
}

// Can be called as often as the session changes: the end line is written each time, while the
// rows, and with them the keyboard focus on a button, stay as they are if the applications are
// equal.
void DeepTakeoverWindow::setSession(const V3DeepState& deep, const QList<App>& apps)
{
    const V3Words w{v3Lang(this)};
    // Without a session, or with a session that has no end time, the line falls back to the title
    // text; otherwise it shows the end as a clock time in the system's time zone.
    const std::optional<QDateTime> ends = deep.session ? deep.session->endsAt : std::nullopt;
    const QString end = ends ? w.t(QStringLiteral("deep.until"),
                                   {QuobiStrings::Arg::text(V3Clock::hhmm(*ends, QTimeZone::systemTimeZone()))})
                             : w.t(QStringLiteral("deep.takeover.title"));
    m_end->setText(end);
    m_end->setAccessibleName(end);
    // The first call lays the list out even when it is empty, so "Apps" goes with it.
    if (m_shownApps && *m_shownApps == apps)
        return;
    // m_shownApps is an optional so that "nothing laid out yet" differs from "an empty list laid
    // out".
    m_shownApps = apps;
    nvEmptyLater(m_apps);
    // These are plain pointers to buttons of the rows just taken out, so they are dropped together
    // with the rows and openButtons() gives only the new ones.
    m_open.clear();
    m_appsTitle->setVisible(!apps.isEmpty());
    for (const App& app : apps) {
        auto* row = new QWidget(m_appsTitle->parentWidget());
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(12);
        auto* name = new FocusText(app.name, QuobiTokens::Typography::row, std::nullopt, false, row);
        h->addWidget(name, 1);
        auto* open = new V3Button(w.t(QStringLiteral("common.open")), V3ButtonKind::ghost, false, false, row);
        open->setAccessibleName(w.t(QStringLiteral("deep.takeover.openApp"), {QuobiStrings::Arg::text(app.name)}));
        // The id is copied into the handler because `app` refers to the caller's list, which need
        // not live as long as the button.
        connect(open, &QAbstractButton::clicked, this, [this, id = app.id] {
            if (m_openApp)
                m_openApp(id);
        });
        h->addWidget(open);
        m_apps->addWidget(row);
        m_open.append(open);
    }
}

// Passes on the key, whether it went down or up, and whether it is an auto-repeat, so that a held
// key can be told from a new press. The result says whether the event was taken.
bool DeepTakeoverWindow::holdKey(QKeyEvent* key)
{
    return SlowHoldKeys::shared().take(key->key(), key->type() == QEvent::KeyPress, key->isAutoRepeat());
}

// Sees the events of every object in the application's main thread, so it must sort out its own
// first. Returning true stops the event before its receiver gets it, which keeps a focused button
// from also reacting to a taken Space.
bool DeepTakeoverWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // Only keys of this window: another window's keys are its own.
        auto* target = qobject_cast<QWidget*>(watched);
        // The cast gives null for receivers that are not widgets, such as the native window object
        // that also gets key events; those pass on untouched.
        if (target && target->window() == this && holdKey(static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Covers keys delivered to the window itself. A key the filter let through can arrive here too, so
// holdKey() may be asked about one event more than once.
bool DeepTakeoverWindow::event(QEvent* event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && holdKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::event(event);
}

void DeepTakeoverWindow::paintEvent(QPaintEvent*)
{
    // The colour is resolved at each paint, so a repaint is enough to pick up a changed
    // environment.
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter(this).fillRect(rect(), env.resolve(env.quobiColors.appBg));
}

} // namespace nv
