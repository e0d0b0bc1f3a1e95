/*
 * Shows either the line of a running pass or the door to the pass sheet, and hides itself when
 * neither applies. tick reads desk and clock, sets texts and visibility and then calls follow,
 * which sets the single timer to count seconds, to wait for a lock's end or to stop. Showing,
 * hiding and leaving the screen call follow alone, as they change only whether the seconds need
 * counting.
 */
#include "gui/focus/TodayPassDoor.h"

#include "core/base/Clock.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/PassRowModel.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/V3Theme.h"
#include "gui/mascot/SceneActivity.h"

#include <QLabel>

#include <algorithm>

namespace nv {

TodayPassDoor::TodayPassDoor(FocusDesk& desk, FocusRouter& router, QWidget* parent)
    : QWidget(parent), m_desk(desk), m_router(router)
{
    setObjectName(QStringLiteral("nv.today.passRow"));
    auto* column = nvVStack(0, {}, this);
    m_running = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, this);
    m_running->setObjectName(QStringLiteral("nv.today.passRunning"));
    column->addWidget(m_running);
    m_door = new NVButton(QString(), {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false}, this);
    m_door->setObjectName(QStringLiteral("nv.today.passDoor"));
    m_door->setTrailingSymbol(QStringLiteral("chevron.right"), kChevronSize, kChevronGap, NVSymbols::Weight::semibold);
    connect(m_door, &QAbstractButton::clicked, this, [this] { m_router.setSheet(FocusSheet::passSheet()); });
    nvAdd(column, m_door, Qt::AlignLeft);
    connect(&m_desk, &FocusDesk::changed, this, &TodayPassDoor::tick);
    connect(&m_timer, &QTimer::timeout, this, &TodayPassDoor::tick);
    // Back on the screen, the countdown reads the clock at once.
    connect(&SceneActivity::shared(), &SceneActivity::onScreenChanged, this, [this](bool on) {
        if (on)
            tick();
        else
            follow();
    });
    tick();
}

void TodayPassDoor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    follow();
}

void TodayPassDoor::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    follow();
}

void TodayPassDoor::setFocusLock(const std::optional<QDateTime>& until)
{
    if (until == m_focusLock)
        return;
    m_focusLock = until;
    tick();
}

bool TodayPassDoor::focusLocked(const QDateTime& now) const
{
    return m_focusLock && *m_focusLock > now;
}

void TodayPassDoor::follow()
{
    const QDateTime at = Clock::now();
    const double now = double(at.toMSecsSinceEpoch()) / 1000.0;
    const V3ScrollState& scroll = m_desk.scroll();
    const bool running = scroll.openUntil && *scroll.openUntil > now;
    // A running pass that is not on the screen falls through to the stop at the end.
    if (running && isVisible() && SceneActivity::shared().onScreen()) {
        // A timer that already counts is left alone: start would begin its second again, and
        // frequent desk changes could hold the tick back.
        if (!counting()) {
            m_timer.setSingleShot(false);
            m_timer.start(kTickMs);
        }
        return;
    }
    // A lock hides the door until it ends; that edge is read however the door is placed.
    std::optional<double> lockEnd;
    if (scroll.lockUntil && *scroll.lockUntil > now)
        lockEnd = *scroll.lockUntil;
    // Either lock hides the door, so the later end counts: 90 s and 600 s left make a wait of 600
    // s.
    if (focusLocked(at))
        lockEnd = std::max(lockEnd.value_or(0), double(m_focusLock->toMSecsSinceEpoch()) / 1000.0);
    if (!running && lockEnd) {
        // Cut to 24 hours, which also keeps the milliseconds within an int. A lock with 30 hours
        // left wakes the timer after 24, and tick then has follow wait for the other 6.
        m_timer.setSingleShot(true);
        m_timer.start(int(std::clamp((*lockEnd - now) * 1000.0, 0.0, double(kLongestWaitMs))));
        return;
    }
    m_timer.stop();
}

void TodayPassDoor::tick()
{
    const QDateTime now = Clock::now();
    const QTimeZone tz = QTimeZone::systemTimeZone();
    const V3Words w{v3Lang(this)};
    const std::optional<QString> running = PassRowModel::running(m_desk.scroll(), m_desk.pricing(), now, tz, w);
    std::optional<PassRowModel> row;
    if (!running) {
        row = PassRowModel::make(m_desk.pricing(), m_desk.scroll(), m_desk.limits(), now, tz, w);
        const bool deepOn = m_desk.deep().active && m_desk.deep().session;
        if (row && (row->locked || deepOn || focusLocked(now)))
            row.reset();
    }
    if (running) {
        m_running->setText(*running);
        m_running->setAccessibleName(*running);
    }
    m_running->setVisible(running.has_value());
    if (row) {
        // A tick that finds the same title asks for no new layout.
        if (m_door->text() != row->title) {
            m_door->setText(row->title);
            m_door->updateGeometry();
        }
        m_door->setAccessibleName(row->title);
        m_door->setAccessibleDescription(row->line);
    }
    m_door->setVisible(row.has_value());
    setVisible(running || row);
    // Comes last because follow asks isVisible, which the lines above may just have changed.
    follow();
}

} // namespace nv
