/*
 * Times page switches one after another, driven by timers and an application-wide event filter.
 * next() picks the following tab and starts the clock, eventFilter() notices the first paint
 * inside the current page, and painted() prints the time and schedules next() again. m_waiting is
 * true between a switch and its first paint or time-out, whichever comes first, so a switch prints
 * at most one result.
 */
#include "gui/shell/PageTour.h"

#include "core/shell/AppRouter.h"
#include "gui/kit/NVSidebar.h"
#include "gui/shell/DashboardView.h"
#include "platform/FirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace nv {

namespace {

// Long enough for start-up's later work to settle; between switches, for the page's own queued work.
constexpr int kStartMs = 1500;
constexpr int kBetweenMs = 150;
constexpr int kGiveUpMs = 3000;

void print(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

// " 3 " gives 3; "0", "101", plain words and an unset variable give 0, which runIfAsked() takes as
// no tour.
int PageTour::rounds(const QByteArray& value)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= kMaxRounds ? n : 0;
}

void PageTour::runIfAsked(DashboardView* dashboard)
{
    const int n = rounds(qgetenv("NORVALE_PAGE_TOUR"));
    if (!dashboard || n == 0)
        return;
    platform::FirstPaint::after(dashboard->window(), [dashboard = QPointer(dashboard), n] {
        if (dashboard)
            new PageTour(dashboard, n);
    });
}

// Three rounds over five tabs make 15 switches. A current tab missing from the list gives index
// -1, raised to 0, so the first switch goes to the second tab.
PageTour::PageTour(DashboardView* dashboard, int rounds)
    : QObject(dashboard)
    , m_dashboard(dashboard)
    , m_tabs(dashboard->sidebar()->shownDestinations())
    , m_left(rounds * int(m_tabs.size()))
    , m_index(int(std::max<qsizetype>(0, m_tabs.indexOf(AppRouter::shared().tab()))))
    , m_giveUp(new QTimer(this))
{
    m_giveUp->setSingleShot(true);
    connect(m_giveUp, &QTimer::timeout, this, [this] {
        if (!m_waiting)
            return;
        m_waiting = false;
        print("page " + rawValue(m_tabs.at(m_index)).toUtf8() + " none\n");
        QTimer::singleShot(kBetweenMs, this, &PageTour::next);
    });
    qApp->installEventFilter(this);
    QTimer::singleShot(kStartMs, this, &PageTour::next);
}

void PageTour::next()
{
    if (!m_dashboard)
        return;
    // With fewer than two tabs no switch could change the page, so the tour ends at once.
    if (m_left-- == 0 || m_tabs.size() < 2) {
        qApp->removeEventFilter(this);
        print("page tour done\n");
        deleteLater();
        return;
    }
    // Each switch comes from the tab before, so every one changes the page.
    m_index = int((m_index + 1) % m_tabs.size());
    const NVDestination tab = m_tabs.at(m_index);
    m_waiting = true;
    // Both timers start before setTab(), so work done inside that call is measured too.
    m_giveUp->start(kGiveUpMs);
    m_clock.start();
    AppRouter::shared().setTab(tab);
}

bool PageTour::eventFilter(QObject* watched, QEvent* event)
{
    if (m_waiting && event->type() == QEvent::Paint && m_dashboard && watched->isWidgetType()) {
        QWidget* page = m_dashboard->currentPage();
        auto* widget = static_cast<QWidget*>(watched);
        if (page && (widget == page || page->isAncestorOf(widget))) {
            m_waiting = false;
            // Queued: the paint being handled finishes and is flushed first.
            QTimer::singleShot(0, this, &PageTour::painted);
        }
    }
    // The filter just watches; returning false lets the event reach its widget.
    return false;
}

void PageTour::painted()
{
    m_giveUp->stop();
    const qint64 ns = m_clock.nsecsElapsed();
    print("page " + rawValue(m_tabs.at(m_index)).toUtf8() + ' ' + QByteArray::number(ns) + '\n');
    QTimer::singleShot(kBetweenMs, this, &PageTour::next);
}

} // namespace nv
