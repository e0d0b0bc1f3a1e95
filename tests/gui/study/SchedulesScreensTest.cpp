/*
 * Renders the schedules section in several states side by side, one light and one dark column, and
 * saves the picture. Each column has five panels, and each panel has its own desk. Desks are
 * pushed in panel order, light first, so panel p is desks[p] in light and desks[p + 5] in dark;
 * the waits and edits rely on these indexes. The order at the end matters too: open the gate,
 * delete the widgets, then wait for the held calls.
 */
#include "core/study/DemoStudyBackend.h"
#include "gui/study/SchedulesSection.h"
#include "support/Patience.h"

#include "support/Gallery.h"
#include "support/Screens.h"
#include "tests/gui/study/StudySim.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QSemaphore>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv::schedules_screens_test {
namespace {

// Answers get() only when the test lets it go, so the section stays loading.
class HeldBackend : public StudyBackend {
public:
    // Starts with no permits, so get() blocks until the test releases some; each call uses up one.
    QSemaphore gate;
    StudyResult get() override
    {
        gate.acquire();
        return err(NVStudyIssue{NVStudyIssue::Kind::offline, std::nullopt});
    }
    StudyResult set(const NVStudy::Plan&) override { return get(); }
    StudyResult keep() override { return get(); }
};

// Every call fails with one kind of issue.
class FailingBackend : public StudyBackend {
public:
    explicit FailingBackend(NVStudyIssue::Kind kind) : m_kind(kind) {}
    StudyResult get() override { return err(NVStudyIssue{m_kind, std::nullopt}); }
    StudyResult set(const NVStudy::Plan&) override { return get(); }
    StudyResult keep() override { return get(); }

private:
    NVStudyIssue::Kind m_kind;
};

TEST(SchedulesScreens, Schedules)
{
    test::StudySim sim;
    const QTimeZone tz = QTimeZone::systemTimeZone();
    // Counted from the real clock, so the exam day is still ahead on whatever day the test runs.
    const QString exam = QDateTime::currentDateTimeUtc().addDays(10).toTimeZone(tz).toString("yyyy-MM-dd");
    const NVStudy::Slot sleep{{1, 2, 3, 4, 5, 6, 7}, "23:00", "06:00", true, true, true};
    const NVStudy::Slot study{{1, 2, 3, 4, 5}, "09:00", "13:00", true, true, true};

    // Shared by both columns, so desks 1 and 6 wait at the same gate.
    auto held = std::make_shared<HeldBackend>();
    struct Panel {
        const char* caption;
        std::shared_ptr<StudyBackend> backend;
    };
    // Sections are handed a plain reference to their desk. Holding desks by pointer keeps those
    // references valid when the vector grows.
    std::vector<std::unique_ptr<StudyDesk>> desks;
    auto* sheet = new QWidget;
    auto* row = new QHBoxLayout(sheet);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (bool dark : {false, true}) {
        const QList<Panel> panels{
            {"Signed out", std::make_shared<FailingBackend>(NVStudyIssue::Kind::signedOut)},
            {"Loading", held},
            {"Two windows and an exam day", std::make_shared<DemoStudyBackend>(tz, NVStudy::Plan{{sleep, study}, exam})},
            {"A looser plan waits", std::make_shared<DemoStudyBackend>(tz, NVStudy::Plan{{study}, std::nullopt})},
            {"Offline", std::make_shared<FailingBackend>(NVStudyIssue::Kind::offline)},
        };
        QWidget* canvas = test::galleryCanvas(dark);
        canvas->setParent(sheet);
        auto* column = new QVBoxLayout(canvas);
        column->setContentsMargins(20, 20, 20, 20);
        column->setSpacing(12);
        for (const Panel& p : panels) {
            column->addWidget(test::galleryCaption(QString::fromLatin1(p.caption), canvas));
            desks.push_back(std::make_unique<StudyDesk>(p.backend, &sim.prefs));
            StudyDesk& desk = *desks.back();
            column->addWidget(new SchedulesSection(*sim.state, desk, canvas));
        }
        column->addStretch(1);
        row->addWidget(canvas);
    }
    sheet->resize(1120, 200);
    sheet->show();
    // Every linked section loads once shown; the looser plan is then asked for.
    ASSERT_TRUE(nv::test::waitUntil([&] {
        // Desks 1 and 6 are left out because the gate still holds them.
        return desks[2]->phase() == StudyDesk::Phase::ready && desks[3]->phase() == StudyDesk::Phase::ready
            && desks[4]->phase() == StudyDesk::Phase::offline && desks[0]->phase() == StudyDesk::Phase::signedOut && desks[7]->phase() == StudyDesk::Phase::ready
            && desks[8]->phase() == StudyDesk::Phase::ready && desks[9]->phase() == StudyDesk::Phase::offline;
    }, 10000));
    // The looser-plan panel in light and dark (3 + 5 = 8). Clearing its only window loosens the
    // plan, so the save has to wait instead of applying at once.
    for (int i : {3, 8}) {
        desks[i]->editDraft([](NVStudyDraft& d) { d.items.clear(); });
        desks[i]->save();
    }
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desks[3]->busy() && !desks[8]->busy(); }, 10000));
    EXPECT_TRUE(desks[3]->status().contains("pending"));
    EXPECT_EQ(desks[1]->phase(), StudyDesk::Phase::loading);
    // The height is worked out only now, because the loaded panels need more room than the 200
    // pixels given before.
    sheet->resize(1120, sheet->hasHeightForWidth() ? sheet->heightForWidth(1120) : sheet->sizeHint().height());
    QCoreApplication::processEvents();
    EXPECT_FALSE(test::saveScreen(sheet, QStringLiteral("schedules")).isEmpty());
    // Two calls are blocked and take one permit each; the other two would let a further get()
    // through without blocking.
    held->gate.release(4);
    // The sections go before the desks they refer to.
    delete sheet;
    // The held calls end on their own time, so both desks must be idle before the locals are
    // destroyed.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desks[1]->busy() && !desks[6]->busy(); }, 10000));
}

} // namespace
} // namespace nv::schedules_screens_test
