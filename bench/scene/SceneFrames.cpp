// The Today scene's frame cost: the scene at 900 x 220 is drawn frame after
// frame while it moves (its entrance, a touch on the mascot, a tap on the
// sky), and each frame's CPU time (every thread's: Qt shares the scaling of
// large pictures out to its pool), from the paint to the flush, is taken; the 95th percentile of each run is printed as
// "frame p95 <ms>". Then the window is hidden and minimised in turn, and for
// each "rest <hidden|minimised> <cpu %> <wake-ups> <timers>" tells this
// process's CPU share and wake-ups over the wait and how many of the scene's
// clocks were left running. bench/scene-probe.py runs it under Xvfb.
//   nv_scene_frames [runs=15] [frames=120] [rest seconds=20]
#include "core/scene/SceneInputs.h"
#include "gui/design/NVFonts.h"
#include "gui/mascot/TodaySceneView.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// The whole process: Qt shares the scaling of large pictures out to its pool's threads.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double processCpuMs(long* wakeups)
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    *wakeups = u.ru_nvcsw;
    return (double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void click(QWidget* view, QPointF at)
{
    const QPointF global = view->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &release);
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

nv::SceneInputs today()
{
    nv::SceneInputs in;
    in.hour = 12;
    in.usedShare = 0.6;
    in.minutesLeft = 12;
    return in;
}

void rest(const char* what, nv::TodaySceneView* view, int seconds)
{
    long before = 0;
    long after = 0;
    wait(1000);
    const double from = processCpuMs(&before);
    wait(seconds * 1000);
    const double to = processCpuMs(&after);
    const int timers = int(view->timelineRunning()) + int(view->lifeRunning());
    std::printf("rest %s %.3f %ld %d\n", what, 100 * (to - from) / (seconds * 1e3), after - before, timers);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 100) : 15;
    const int frames = argc > 2 ? std::clamp(std::atoi(argv[2]), 20, 2000) : 120;
    const int restSeconds = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, 600) : 20;
    nv::NVFonts::registerFonts();

    QWidget window;
    window.resize(900, 220);
    window.show();
    for (int run = 0; run < runs; ++run) {
        auto view = std::make_unique<nv::TodaySceneView>(today(), [] {}, &window);
        view->setGeometry(0, 0, 900, 220);
        view->show();
        QApplication::processEvents();
        std::vector<double> cpu;
        for (int f = 0; f < frames; ++f) {
            QApplication::processEvents();
            if (f == frames / 4)
                if (const auto r = view->placement(); r && r->actor(QStringLiteral("quobi")))
                    click(view.get(), r->actor(QStringLiteral("quobi"))->rect.center());
            if (f == frames / 2)
                click(view.get(), QPointF(40, 30));
            const double painting = cpuMs();
            view->repaint();
            cpu.push_back(cpuMs() - painting);
            QThread::usleep(16'000);
        }
        std::sort(cpu.begin(), cpu.end());
        const double p95 = cpu[std::min(cpu.size() - 1, size_t(std::ceil(0.95 * double(cpu.size()))) - 1)];
        std::printf("frame p95 %.3f median %.3f\n", p95, cpu[cpu.size() / 2]);
        std::fflush(stdout);
    }

    // The last scene stays for the rest: hidden, then minimised.
    auto view = std::make_unique<nv::TodaySceneView>(today(), [] {}, &window);
    view->setGeometry(0, 0, 900, 220);
    view->show();
    wait(500);
    window.hide();
    rest("hidden", view.get(), restSeconds);
    window.show();
    wait(500);
    window.showMinimized();
    rest("minimised", view.get(), restSeconds);
    return 0;
}
