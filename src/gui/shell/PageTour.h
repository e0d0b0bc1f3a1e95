// The page-switch measurement: with NORVALE_PAGE_TOUR=<rounds> set, once the
// main window has painted, every sidebar page is chosen in turn, round after
// round, and the time from the choice until the page has been shown,
// painted and flushed is printed on standard error as
// "page <tab> <ns>"; "page tour done" ends it. bench/page-probe.py reads it.
#pragma once

#include "core/kit/NVDestination.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

class QTimer;

namespace nv {

class DashboardView;

class PageTour : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRounds = 100;

    // Starts a tour after the first paint when the environment asks for one.
    static void runIfAsked(DashboardView* dashboard);
    // The rounds NORVALE_PAGE_TOUR asks for: 1 to kMaxRounds, else none.
    static int rounds(const QByteArray& value);

    PageTour(DashboardView* dashboard, int rounds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void next();
    void painted();

    QPointer<DashboardView> m_dashboard;
    QList<NVDestination> m_tabs;
    // Switches still to make.
    int m_left = 0;
    int m_index = 0;
    bool m_waiting = false;
    QElapsedTimer m_clock;
    QTimer* m_giveUp = nullptr;
};

} // namespace nv
