/*
 * Drives WidgetDesktop through start(), command words such as --add and --reload, and mouse
 * events, then checks its windows, its preferences and what it hands to its callbacks.
 * DesktopHarness keeps the preferences and the snapshot file in a temporary folder and records the
 * callbacks' values. A test seeds the preferences before make(), which builds the desktop and
 * starts it. Some checks go around the harness and ask WidgetWindow or the static placeOf(),
 * placedFamilies() and freePlace() directly. The interface language is shared by the whole
 * process, so the test that changes it clears its choice again.
 */
#include "widgetext/WidgetDesktop.h"

#include "core/l10n/L10nFixture.h"
#include "core/widgets/NVWidgetStore.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "core/widgets/NVWidgetTimeline.h"
#include "gui/widgets/NVWidgetFrame.h"
#include "gui/widgets/NVWidgetLabel.h"
#include "support/LogLines.h"
#include "support/TempDir.h"
#include "widgetext/WidgetWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace nv;

namespace {

// The desktop is given this fixed time as now, so expected times can be written as exact offsets
// from it.
const QDateTime kDesktopNow = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC);

// Members are destroyed in reverse order, so the desktop goes before the preferences and the
// folder it was built on. The callbacks hold `this`, so a harness must stay where it is once
// make() has run.
struct DesktopHarness {
    test::TempDir dir;
    Prefs prefs{dir.filePath("widgets.json")};
    QList<QUrl> opened;
    int ended = 0;
    QList<bool> autostart;
    std::unique_ptr<WidgetDesktop> desktop;
    QList<QRect> occupied;

    QString file() const { return dir.filePath("group/widget-snapshot.json"); }

    // A failed ASSERT here returns from this helper only; the calling test is marked failed but
    // runs on.
    void write(const NVWidgetSnapshot& s) { ASSERT_EQ(NVWidgetStore::write(*NVWidgetStore::encode(s), file()), std::nullopt); }

    // Kept apart from construction so that a test can first set the preferences and plant a
    // snapshot file.
    void make()
    {
        WidgetDesktop::Options o;
        o.now = [] { return kDesktopNow; };
        o.file = [this] { return std::optional<QString>(file()); };
        o.open = [this](const QUrl& u) { opened << u; };
        o.lastRemoved = [this] { ++ended; };
        o.autostart = [this](bool any) { autostart << any; };
        // Read at each call, so a test can set `occupied` after the desktop has started.
        o.occupied = [this] { return occupied; };
        desktop = std::make_unique<WidgetDesktop>(prefs, o);
        desktop->start();
    }
};

} // namespace

TEST(WidgetDesktopTest, PlacedWidgetsFollowTheFileAndItsTimeline)
{
    DesktopHarness h;
    // The unknown family name must be passed over without losing the valid one beside it.
    h.prefs.setList(WidgetDesktop::kFamiliesKey, QJsonArray{"medium", "nonsense"});
    h.make();
    EXPECT_EQ(h.desktop->placed(), QStringList{"medium"});
    WidgetWindow* medium = h.desktop->window(NVWidgetFamily::medium);
    ASSERT_TRUE(medium);
    EXPECT_TRUE(medium->windowFlags() & Qt::WindowStaysOnBottomHint);
    EXPECT_TRUE(medium->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(medium->size(), QSize(364, 170));
    // No file yet: the message card.
    EXPECT_TRUE(medium->findChild<QWidget*>("message"));
    // With no snapshot to take a time from, the next entry is half an hour ahead.
    EXPECT_EQ(h.desktop->nextEntry(), kDesktopNow.addSecs(1800));

    // The application publishes: a reload shows it, and the next entry is the snapshot's next time.
    NVWidgetSnapshot s = NVWidgetTimeline::gallerySample(kDesktopNow, "en");
    // Ten minutes is sooner than the half hour expected above, so the later check can tell the
    // snapshot's own time from the fallback.
    s.focusLockUntil = kDesktopNow.addSecs(600);
    h.write(s);
    h.desktop->handle({"--reload"});
    // Widgets given to deleteLater() go only when their DeferredDelete events are delivered, and
    // no event loop runs here. Without this, findChild() could still meet the old message card.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(h.desktop->snapshot());
    EXPECT_EQ(h.desktop->snapshot()->focusLockUntil, kDesktopNow.addSecs(600));
    EXPECT_FALSE(medium->findChild<QWidget*>("message"));
    EXPECT_TRUE(medium->findChild<QWidget*>("medium"));
    EXPECT_EQ(h.desktop->nextEntry(), kDesktopNow.addSecs(600));

    // Another size joins and is kept; removing the last one ends the program.
    h.desktop->handle({"--add", "small"});
    // small is listed before medium although it joined last, and the preferences keep the same
    // order.
    EXPECT_EQ(h.desktop->placed(), (QStringList{"small", "medium"}));
    EXPECT_EQ(h.prefs.list(WidgetDesktop::kFamiliesKey), (QJsonArray{"small", "medium"}));
    h.desktop->remove(NVWidgetFamily::small);
    EXPECT_EQ(h.ended, 0);
    h.desktop->remove(NVWidgetFamily::medium);
    EXPECT_EQ(h.ended, 1);
    // The autostart entry stays while any widget is placed and goes with the last one.
    EXPECT_EQ(h.autostart, (QList<bool>{true, true, true, false}));
    EXPECT_EQ(h.prefs.list(WidgetDesktop::kFamiliesKey), QJsonArray{});
}

// A press and release on one spot is a click and opens an address; a press, a move and a release
// elsewhere is a drag, which must open nothing and store the window's new place.
TEST(WidgetDesktopTest, AClickOpensTodayAndADragKeepsThePlace)
{
    DesktopHarness h;
    h.prefs.setList(WidgetDesktop::kFamiliesKey, QJsonArray{"small"});
    h.prefs.setDict(WidgetDesktop::kPlacesKey, QJsonObject{{"small", QJsonArray{40, 60}}});
    h.make();
    WidgetWindow* small = h.desktop->window(NVWidgetFamily::small);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->pos(), QPoint(40, 60));
    QTest::mouseClick(small, Qt::LeftButton, {}, QPoint(80, 40));
    EXPECT_EQ(h.opened, QList<QUrl>{QUrl("norvale://today")});
    QTest::mousePress(small, Qt::LeftButton, {}, QPoint(10, 10));
    // Built by hand so that it reports the left button as still held: a move has no button of its
    // own, so the fourth argument is NoButton and the fifth LeftButton. It lies 50 across and 40
    // down from the press.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 50), small->mapToGlobal(QPointF(60, 50)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(small, &move);
    QTest::mouseRelease(small, Qt::LeftButton, {}, QPoint(60, 50));
    EXPECT_EQ(h.opened.size(), 1) << "a drag opens nothing";
    const QJsonArray kept = h.prefs.dict(WidgetDesktop::kPlacesKey)->value("small").toArray();
    // Compared with where the window really is, not with a fixed point, so the check holds
    // wherever the drag left it.
    EXPECT_EQ(QPoint(kept[0].toInt(), kept[1].toInt()), small->pos());
}

// The menu's "Open Focus Lock" only hands its address to the application: the
// widgets stay as they are.
TEST(WidgetDesktopTest, TheMenuHandsOpenFocusLockToTheApplication)
{
    DesktopHarness h;
    h.prefs.setList(WidgetDesktop::kFamiliesKey, QJsonArray{"small"});
    h.make();
    WidgetWindow* small = h.desktop->window(NVWidgetFamily::small);
    ASSERT_TRUE(small);
    QMenu menu;
    // Filling a menu the test owns lets it look up and trigger an action without opening a popup.
    small->fillMenu(menu);
    QAction* focusLock = nullptr;
    for (QAction* a : menu.actions())
        if (a->text() == QLatin1String("Open Focus Lock"))
            focusLock = a;
    ASSERT_TRUE(focusLock);
    focusLock->trigger();
    EXPECT_EQ(h.opened, QList<QUrl>{QUrl("norvale://focus-lock")});
    // The same pointer shows that the window was neither removed nor built anew.
    EXPECT_EQ(h.desktop->window(NVWidgetFamily::small), small);
    EXPECT_EQ(h.prefs.list(WidgetDesktop::kFamiliesKey), QJsonArray{"small"});
    EXPECT_EQ(h.ended, 0);
}

// A widget drawn dark (Norvale set to dark on a light desktop) opens a dark
// menu, its sizes' menu too; one drawn light a light menu.
TEST(WidgetDesktopTest, TheMenuFollowsTheWidgetsLook)
{
    // Gives the lightness, 0 to 255, of a pixel near the menu's top edge, where its background is
    // expected rather than an item's text. Below 128 counts as dark.
    const auto ground = [](QMenu& m) {
        m.show();
        const QColor c = m.grab().toImage().pixelColor(m.width() / 2, 2);
        m.hide();
        return c.lightness();
    };
    for (const auto appearance : {NVWidgetSnapshot::Appearance::dark, NVWidgetSnapshot::Appearance::light}) {
        NVWidgetView::Input input;
        input.snapshot = NVWidgetSnapshot{};
        input.snapshot->appearance = appearance;
        // The desktop's scheme is set to the opposite of the snapshot's appearance, so the test
        // passes only when the snapshot decides. With appearance light and schemeDark true, the
        // menus must still be light.
        input.environment.schemeDark = appearance == NVWidgetSnapshot::Appearance::light;
        WidgetWindow window(input, {});
        QMenu menu;
        window.fillMenu(menu);
        // The sizes' menu is found as a child of the filled menu, so it has to be parented there.
        QMenu* sizes = menu.findChild<QMenu*>();
        ASSERT_TRUE(sizes);
        const bool dark = appearance == NVWidgetSnapshot::Appearance::dark;
        for (QMenu* m : {&menu, sizes})
            EXPECT_EQ(ground(*m) < 128, dark) << (dark ? "dark" : "light") << " " << m->title().toStdString();
    }
}

// Each case sets the language in the snapshot's words and the program's language apart, then reads
// the font faces bound to the labels to see which of the two chose them.
TEST(WidgetDesktopTest, TextsTakeTheScriptOfTheSnapshotsLanguageNotTheProgramsOwn)
{
    // The faces the medium widget's texts are drawn in, apart from the numeral's fixed Latin one.
    const auto faces = [](WidgetWindow* w) {
        QStringList out;
        // Labels without a type binding have no face to report and are left out.
        for (NVWidgetLabel* label : w->findChildren<NVWidgetLabel*>())
            if (const TypeBinding* b = TypeBinding::of(label))
                out << b->setting().face;
        return out;
    };
    // The check for an empty list matters here and in `latin`: all_of and none_of are both true of
    // nothing, so a widget without labels would otherwise pass either way.
    const auto devanagari = [](const QStringList& faces) {
        return !faces.isEmpty() && std::all_of(faces.begin(), faces.end(), [](const QString& f) {
            return f.startsWith("Hind") || f.startsWith("Baloo");
        });
    };
    const auto latin = [](const QStringList& faces) {
        return !faces.isEmpty() && std::none_of(faces.begin(), faces.end(), [](const QString& f) {
            return f.startsWith("Hind") || f.startsWith("Baloo");
        });
    };
    // The interface can be in Hindi or English.
    test::L10nFixture l10n;
    l10n.registry(R"({"languages":[
            {"code":"en","name":"English","native":"English","script":"latn","dir":"ltr","tier":1,"status":"ready","plurals":["one","other"]},
            {"code":"hi","name":"Hindi","native":"Hindi","script":"deva","dir":"ltr","tier":1,"status":"ready","plurals":["one","other"]}]})")
        .load();
    struct Case {
        const char* snapshot;
        const char* program;
        bool deva;
    };
    // Only exactly "hi" in the snapshot is Devanagari's; "hi-IN" there is not.
    for (const Case c : {Case{"hi", "en", true}, Case{"en", "hi", false}, Case{"hi-IN", "en", false}}) {
        SCOPED_TRACE(std::string(c.snapshot) + " snapshot, " + c.program + " program");
        QuobiLocale::setChoice(QString::fromLatin1(c.program), false);
        // If the program's language were not taken up, the case would prove nothing, so it stops
        // here.
        ASSERT_EQ(QuobiLocale::current(), c.program);
        DesktopHarness h;
        h.prefs.setList(WidgetDesktop::kFamiliesKey, QJsonArray{"medium"});
        // Turning one side into std::string compares the characters; two plain const char* would
        // compare addresses. For "hi-IN" the sample's texts are English, and only the language tag
        // is changed afterwards.
        NVWidgetSnapshot s = NVWidgetTimeline::gallerySample(kDesktopNow, c.snapshot == std::string("hi") ? "hi" : "en");
        s.improvement->words.language = QString::fromLatin1(c.snapshot);
        // Written before make(), so the first build already has a snapshot to show and needs no
        // reload.
        h.write(s);
        h.make();
        WidgetWindow* medium = h.desktop->window(NVWidgetFamily::medium);
        ASSERT_TRUE(medium);
        ASSERT_TRUE(medium->findChild<QWidget*>("medium"));
        const QStringList shown = faces(medium);
        EXPECT_TRUE(c.deva ? devanagari(shown) : latin(shown)) << shown.join(", ").toStdString();
    }
    // Clears the choice so that the last case's language does not carry over into what follows.
    QuobiLocale::setChoice(std::nullopt, false);
    // Outside the widget program the interface language decides again.
    test::L10nFixture::choose("hi");
    QLabel plain;
    nvType(&plain, NV::Typography::body);
    EXPECT_EQ(TypeBinding::of(&plain)->setting().face, "Hind-Regular");
    QuobiLocale::setChoice(std::nullopt, false);
}

namespace {

// A short or failed write gives false, so a case cannot run on a file only partly planted.
bool written(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// A snapshot file that cannot be read shows the message card, and the log
// says why once, not at every reload the application asks for; a file not
// written yet is no trouble.
TEST(WidgetDesktopTest, ASnapshotThatCannotBeReadIsLoggedOnceWithItsReason)
{
    // A fixed seed gives the same bytes on each run, so it is not left to chance whether they
    // happen to read as JSON.
    QRandomGenerator noise(127);
    QByteArray random(4096, Qt::Uninitialized);
    for (char& c : random)
        c = char(noise.bounded(256));
    const struct {
        const char* name;
        // Puts the case's file in place and tells whether that worked. For the FIFO there is no
        // writer, so a plain blocking open for reading would hang the test instead of failing it.
        std::function<bool(const QString&)> plant;
        // The reason the log line must contain, or null where nothing may be logged.
        const char* said;
    } cases[] = {
        {"nothing there yet", [](const QString&) { return true; }, nullptr},
        {"a FIFO", [](const QString& at) { return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0; },
         "it is not a regular file"},
        {"random bytes", [&](const QString& at) { return written(at, random); }, "it is not JSON"},
        {"200,000 levels deep", [](const QString& at) { return written(at, QByteArray(200'000, '[')); }, "too deeply nested"},
        {"64 MiB", [](const QString& at) {
             QFile f(at);
             // Resizing sets the length, 64 × 1,048,576 = 67,108,864 bytes, without building that
             // much data in memory.
             return f.open(QIODevice::WriteOnly) && f.resize(qint64(64) << 20);
         }, "it is larger than expected"},
        {"another record", [](const QString& at) { return written(at, "{\"a\":1}"); }, "it is no snapshot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesktopHarness h;
        h.prefs.setList(WidgetDesktop::kFamiliesKey, QJsonArray{"medium"});
        // The snapshot lies in a subfolder, which neither QFile nor mkfifo would create.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(h.file()).path()));
        ASSERT_TRUE(c.plant(h.file()));
        // Must exist before make(), since the first attempt to read the file comes with the start.
        const test::LogLines log("nv.widgets.desktop");
        h.make();
        // With the start this makes three attempts on the same file, yet one line is expected
        // below.
        h.desktop->handle({"--reload"});
        h.desktop->handle({"--reload"});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(h.desktop->snapshot());
        EXPECT_TRUE(h.desktop->window(NVWidgetFamily::medium)->findChild<QWidget*>("message"));
        const QStringList unread = log.lines().filter("widget snapshot");
        if (!c.said) {
            EXPECT_TRUE(unread.isEmpty()) << unread.join(u'\n').toStdString();
            continue;
        }
        // An ASSERT, because first() below must not be called on an empty list.
        ASSERT_EQ(unread.size(), 1) << log.lines().join(u'\n').toStdString();
        EXPECT_TRUE(unread.first().contains(h.file()) && unread.first().contains(QLatin1String(c.said)))
            << unread.first().toStdString();
    }
}

TEST(WidgetDesktopTest, AKeptPlaceOutsideTheWindowSystemsRangeReadsAsNone)
{
    // The cases hold both ends of the range: 32767 is read, 32768 is not. 2147483648 is one more
    // than a 32-bit int holds and -1e300 is far beyond it, so the range must be checked before any
    // conversion to int. Fractions, strings and arrays of other than two numbers give no place,
    // rather than a rounded or partial one.
    const struct {
        QJsonValue place;
        std::optional<QPoint> read;
    } cases[] = {
        {QJsonArray{40, 60}, QPoint(40, 60)},
        {QJsonArray{-32767, 32767}, QPoint(-32767, 32767)},
        {QJsonArray{32768, 0}, std::nullopt},
        {QJsonArray{0, -1e300}, std::nullopt},
        {QJsonArray{2147483648.0, 10}, std::nullopt},
        {QJsonArray{10.5, 10}, std::nullopt},
        {QJsonArray{"10", 10}, std::nullopt},
        {QJsonArray{10}, std::nullopt},
        {QJsonArray{10, 10, 10}, std::nullopt},
        {QJsonObject{{"x", 1}}, std::nullopt},
    };
    for (const auto& c : cases) {
        const QJsonObject places{{"large", c.place}};
        EXPECT_EQ(WidgetDesktop::placeOf(places, NVWidgetFamily::large), c.read) << QJsonDocument(QJsonArray{c.place}).toJson().constData();
    }
    // A family named twice or not at all is kept once, in its order.
    test::TempDir dir;
    Prefs prefs(dir.filePath("widgets.json"));
    // 7 and the null name no family and are passed over, and the second "large" is dropped. That
    // leaves large, small: the stored order, not the order of size.
    prefs.setList(WidgetDesktop::kFamiliesKey, QJsonArray{"large", 7, "small", "large", QJsonValue()});
    EXPECT_EQ(WidgetDesktop::placedFamilies(prefs), (QList<NVWidgetFamily>{NVWidgetFamily::large, NVWidgetFamily::small}));
}

// Each new size goes to a free place on the screen, beside or below the ones
// already there; a place kept from a larger screen comes back onto this one.
TEST(WidgetDesktopTest, ANewWidgetGoesToAFreePlaceOnTheScreen)
{
    DesktopHarness h;
    h.prefs.setList(WidgetDesktop::kFamiliesKey, QJsonArray{"small"});
    // Within the range that placeOf() accepts, so the place is read and then has to be brought
    // back onto the screen.
    h.prefs.setDict(WidgetDesktop::kPlacesKey, QJsonObject{{"small", QJsonArray{5000, 3000}}});
    h.make();
    for (const char* family : {"medium", "large"})
        h.desktop->handle({"--add", family});
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QList<QRect> frames;
    for (const NVWidgetFamily f : {NVWidgetFamily::small, NVWidgetFamily::medium, NVWidgetFamily::large})
        frames << h.desktop->window(f)->frameGeometry();
    // With j below i each pair is compared once: 1 with 0, then 2 with 0 and 2 with 1.
    for (qsizetype i = 0; i < frames.size(); ++i) {
        EXPECT_TRUE(area.contains(frames[i])) << i << ": " << frames[i].x() << "," << frames[i].y();
        for (qsizetype j = 0; j < i; ++j)
            EXPECT_FALSE(frames[i].intersects(frames[j])) << i << " lies on " << j;
    }

    // Norvale's window where the next widget would have gone: it goes clear of it.
    h.desktop->remove(NVWidgetFamily::small);
    // Forgets the kept places, so that the next add has to search for a free one instead of
    // returning to an old one.
    h.prefs.setDict(WidgetDesktop::kPlacesKey, QJsonObject{});
    h.desktop->handle({"--add", "small"});
    const QRect first = h.desktop->window(NVWidgetFamily::small)->frameGeometry();
    h.desktop->remove(NVWidgetFamily::small);
    h.prefs.setDict(WidgetDesktop::kPlacesKey, QJsonObject{});
    // Covers the spot just chosen and 40 pixels around it, so choosing it again would fail the
    // check below.
    h.occupied = {first.adjusted(-40, -40, 40, 40)};
    h.desktop->handle({"--add", "small"});
    const QRect small = h.desktop->window(NVWidgetFamily::small)->frameGeometry();
    EXPECT_TRUE(area.contains(small));
    EXPECT_FALSE(small.intersects(h.occupied.first())) << small.x() << "," << small.y();
    for (const NVWidgetFamily f : {NVWidgetFamily::medium, NVWidgetFamily::large})
        EXPECT_FALSE(small.intersects(h.desktop->window(f)->frameGeometry()));

    // Beside, below, the next column; clear of the application's windows where
    // there is room, else under as little of them as can be, never over
    // another widget while there is room; wholly on the screen in any case.
    const struct {
        // On the 1600 by 1000 screen the search starts at the top right: 1600 - 24 - 170 = 1406.
        // Below a 170 high widget comes y = 24 + 170 + 16 = 210. A 900 high one ends at 924, and
        // 924 + 16 + 170 = 1110 is past the bottom, so the next column starts at 1406 - 16 - 170 =
        // 1220. When a widget fills the screen, the first place is used after all.
        QList<QRect> widgets;
        // A window from x = 800 to the right edge leaves room at 800 - 16 - 170 = 614. One from x
        // = 100 leaves too narrow a strip, so the place at the far left, 24, is taken: there it
        // covers 24 + 170 - 100 = 94 pixels of the widget's width, the least possible.
        QList<QRect> windows;
        // In the last case a widget already holds that far left place, so the answer moves down to
        // y = 210 and stays under the window rather than lying on the other widget.
        QPoint at;
    } cases[] = {
        {{}, {}, QPoint(1600 - 24 - 170, 24)},
        {{QRect(1406, 24, 170, 170)}, {}, QPoint(1406, 24 + 170 + 16)},
        {{QRect(1406, 24, 170, 900)}, {}, QPoint(1406 - 16 - 170, 24)},
        {{QRect(0, 0, 1600, 1000)}, {}, QPoint(1600 - 24 - 170, 24)},
        {{}, {QRect(800, 0, 800, 1000)}, QPoint(800 - 16 - 170, 24)},
        {{}, {QRect(100, 0, 1500, 1000)}, QPoint(24, 24)},
        {{QRect(24, 24, 170, 170)}, {QRect(100, 0, 1500, 1000)}, QPoint(24, 24 + 170 + 16)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WidgetDesktop::freePlace(QSize(170, 170), c.widgets, c.windows, QRect(0, 0, 1600, 1000)), c.at)
            << c.widgets.size() << " widgets, " << c.windows.size() << " windows";
}
