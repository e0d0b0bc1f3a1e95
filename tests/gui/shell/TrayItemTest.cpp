/*
 * Drives a TrayItem from the far side of a private D-Bus bus, playing the panel that shows it.
 * GuardState supplies the day, the item publishes it as properties and a menu, and the helpers
 * read these back or send clicks as a host would. The order matters: a watcher serves first, the
 * item is given its bus and shown, and calls to it wait until the watcher lists its service name.
 * Without a host that answers, the item has no notifier and the icon path is checked instead.
 * Item, host and watcher share one process and its event loop, so results that cross the bus are
 * polled for with waitUntil.
 */
#include "gui/shell/TrayItem.h"
#include "support/Patience.h"

#include "core/install/DemoTestBuild.h"
#include "core/shell/SecondTicker.h"
#include "core/l10n/NVText.h"
#include "gui/design/NVAppearance.h"
#include "platform/DBusMenu.h"
#include "platform/StatusNotifierItem.h"
#include "support/EngineStateFixture.h"
#include "support/FakeStatusNotifierWatcher.h"
#include "support/GuardStore.h"
#include "support/PrivateBus.h"
#include "support/Screens.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

using platform::SniPictures;
using platform::SniToolTip;
using platform::StatusNotifierItem;

// One property of the item as the host reads it over the bus.
QVariant hostReads(const QDBusConnection& bus, const QString& service, const char* name)
{
    // Asks through the standard Properties interface. A call that times out or is refused gives an
    // invalid QVariant, which reads as an empty string or false in the callers.
    QDBusMessage get = QDBusMessage::createMethodCall(service, StatusNotifierItem::kPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << StatusNotifierItem::kInterface << QString::fromLatin1(name);
    // The item answers on this thread: wait with the event loop running.
    QDBusPendingCall call = bus.asyncCall(get, 5000);
    // The call gives up after 5000 ms and the wait after 6000, so a silent item normally ends as a
    // finished call with an error.
    if (!nv::test::waitUntil([&] { return call.isFinished(); }, 6000))
        return {};
    const QDBusPendingReply<QDBusVariant> reply = call;
    return reply.isValid() ? reply.value().variant() : QVariant();
}

// Structures such as the tooltip and the pictures arrive still packed in a QDBusArgument and are
// unpacked into T here. Plain strings and booleans don't need this and go through hostReads
// directly.
template <typename T>
T hostReadsAs(const QDBusConnection& bus, const QString& service, const char* name)
{
    return qdbus_cast<T>(hostReads(bus, service, name).value<QDBusArgument>());
}

// The exported menu as a host reads it: the titles of the root's entries, by id.
QList<std::pair<int, QString>> hostReadsMenu(const QDBusConnection& bus, const QString& service, const QString& path)
{
    QDBusMessage get = QDBusMessage::createMethodCall(service, path, platform::DBusMenu::kInterface,
                                                      QStringLiteral("GetLayout"));
    // Parent 0 is the menu's root, depth -1 asks for the whole tree, and an empty list of names
    // asks for all properties.
    get << 0 << -1 << QStringList();
    QDBusPendingCall call = bus.asyncCall(get, 5000);
    if (!nv::test::waitUntil([&] { return call.isFinished(); }, 6000))
        return {};
    // GetLayout answers with a revision number first and the root item second, hence argumentAt<1>
    // below.
    const QDBusPendingReply<uint, platform::DBusMenuLayoutItem> reply = call;
    if (!reply.isValid())
        return {};
    // The ids are kept with the titles because a host must send an entry's id back to choose it.
    QList<std::pair<int, QString>> out;
    for (const platform::DBusMenuLayoutItem& item : reply.argumentAt<1>().children)
        out.append({item.id, item.properties.value(QStringLiteral("label")).toString()});
    return out;
}

// A private bus with a watcher and two separate connections, so the item and its reader meet over
// the bus as two programs would. The bus is declared first because members are built in order and
// both connections are made from it. The watcher isn't served yet: each test decides when, and on
// which connection.
struct Host {
    test::PrivateBus bus;
    test::FakeStatusNotifierWatcher watcher;
    QDBusConnection host = bus.connect(QStringLiteral("host"));
    QDBusConnection app = bus.connect(QStringLiteral("app"));
};

} // namespace

// With a panel on the bus the item speaks for itself: its square glyph, the
// day's short text as its label and the sentence as its tooltip, current as
// the day changes; a click from the host drops the panel.
TEST(TrayItemTest, ThroughAHostTheTextIsTheItemsLabelAndTheIconIsSquare)
{
    NVAppearance::resetSharedToDefaultsForTests();
    Host h;
    ASSERT_TRUE(h.bus.started());
    ASSERT_TRUE(h.watcher.serveOn(h.host));
    test::guard::Store store;
    store.install();
    // A paid door open on YouTube: the label counts it down.
    test::EngineStateFixture()
        .window("yt", test::guard::T0 - 3600, 950)
        .emergency("yt", test::guard::T0 + 200)
        .writeTo(store.folder);
    // Refreshed after the fixture is written, so the guard takes in the open door and not just the
    // plain install.
    GuardState& guard = store.make();
    guard.refresh();
    QList<QRect> clicks;
    TrayItem item(guard, [] {});
    item.setActivate([&](const QRect& where) { clicks << where; });
    // Given before show(), so the item registers on the private bus, where the fake watcher is.
    item.setBus(h.app);
    ASSERT_TRUE(item.show());
    ASSERT_TRUE(item.notifierItem());
    // Calls to the item are addressed to this name, and the watcher lists the item under it.
    const QString service = item.notifierItem()->serviceName();
    ASSERT_TRUE(nv::test::waitUntil([&] { return h.watcher.registered().contains(service); }, 5000));

    const StatusItemModel model = item.label().model();
    // Stops here if there is no text, since the next line dereferences it.
    ASSERT_TRUE(model.text) << model.spoken.toStdString();
    EXPECT_EQ(hostReads(h.host, service, "XAyatanaLabel").toString(), *model.text);
    const SniToolTip tip = hostReadsAs<SniToolTip>(h.host, service, "ToolTip");
    EXPECT_EQ(tip.title, "Norvale");
    EXPECT_EQ(tip.text, model.spoken);
    const SniPictures icon = hostReadsAs<SniPictures>(h.host, service, "IconPixmap");
    ASSERT_EQ(icon.size(), 1);
    EXPECT_EQ(icon[0].width, icon[0].height);
    // Four bytes for each pixel with no padding: a picture of 22 by 22 would hold 1936 bytes.
    EXPECT_EQ(icon[0].pixels.size(), qsizetype(icon[0].width) * icon[0].height * 4);
    EXPECT_EQ(hostReads(h.host, service, "Category").toString(), "ApplicationStatus");

    // The mark style shows the glyph alone: the label goes.
    NVAppearance::shared().setMenuBarStyle(NVAppearance::MenuBarStyle::mark);
    // The new style reaches the host some time after it is set, so the property is read again and
    // again until it turns empty.
    ASSERT_TRUE(nv::test::waitUntil([&] { return hostReads(h.host, service, "XAyatanaLabel").toString().isEmpty(); }, 5000));
    NVAppearance::shared().setMenuBarStyle(NVAppearance::MenuBarStyle::rule);
    // Going back to the rule style must bring the text back without any refresh of the guard.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !hostReads(h.host, service, "XAyatanaLabel").toString().isEmpty(); }, 5000));

    QDBusMessage click = QDBusMessage::createMethodCall(service, StatusNotifierItem::kPath, StatusNotifierItem::kInterface,
                                                        QStringLiteral("Activate"));
    // The host passes the click's screen position as x and y, and the item hands it on as the
    // corner of a rectangle.
    click << 40 << 12;
    // The reply isn't awaited; the entry in clicks is the proof that the call arrived.
    h.host.asyncCall(click);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !clicks.isEmpty(); }, 5000));
    EXPECT_EQ(clicks[0].topLeft(), QPoint(40, 12));
    NVAppearance::resetSharedToDefaultsForTests();
}

// The second-by-second clock runs only while a shown item counts something down: a quiet
// day, or no tray at all, keeps no timer.
TEST(TrayItemTest, TheSecondsClockRunsOnlyForACountdownOnTheTray)
{
    Host h;
    ASSERT_TRUE(h.bus.started());
    ASSERT_TRUE(h.watcher.serveOn(h.host));
    test::guard::Store store;
    store.install();
    // A window with no emergency is the quiet state, in which nothing counts down.
    test::EngineStateFixture().window("yt", test::guard::T0 - 3600, 950).writeTo(store.folder);
    GuardState& guard = store.make();
    guard.refresh();
    {
        // Neither given a bus nor shown, so its label can count down without anyone seeing it.
        TrayItem hidden(guard, [] {});
        test::EngineStateFixture()
            .window("yt", test::guard::T0 - 3600, 950)
            .emergency("yt", test::guard::T0 + 200)
            .writeTo(store.folder);
        guard.refresh();
        // Makes sure there really is a countdown; otherwise a clock at rest would prove nothing.
        ASSERT_TRUE(hidden.label().model().countsDown);
        EXPECT_FALSE(SecondTicker::shared().running()) << "a countdown nobody is shown";
        // Puts the quiet state back, so the next item starts without a countdown. The hidden item
        // ends with this block and can't be what starts the clock later.
        test::EngineStateFixture().window("yt", test::guard::T0 - 3600, 950).writeTo(store.folder);
        guard.refresh();
    }
    TrayItem item(guard, [] {});
    item.setBus(h.app);
    ASSERT_TRUE(item.show());
    EXPECT_FALSE(item.label().model().countsDown);
    // Being shown isn't enough on its own: the clock also needs something to count.
    EXPECT_FALSE(SecondTicker::shared().running()) << "nothing counts down";
    test::EngineStateFixture()
        .window("yt", test::guard::T0 - 3600, 950)
        .emergency("yt", test::guard::T0 + 200)
        .writeTo(store.folder);
    guard.refresh();
    // Read straight after refresh() with no wait, so the clock must start within that call. The
    // same holds for its stopping below.
    EXPECT_TRUE(SecondTicker::shared().running()) << "the door's minutes on the tray";
    test::EngineStateFixture().window("yt", test::guard::T0 - 3600, 950).writeTo(store.folder);
    guard.refresh();
    EXPECT_FALSE(SecondTicker::shared().running()) << "the door has closed";
}

// Hosts that show only an exported menu find "Open" and "Quit" under the
// item's Menu property, named as the edition is; choosing "Open" opens the
// window, while a click still drops the panel. The title, the tooltip and
// the spoken summary take the edition's name too.
TEST(TrayItemTest, TheMenuIsExportedForHostsThatReadIt)
{
    for (const bool testEdition : {false, true}) {
        // Set before the item is built, so its names are made for this edition. Clearing the state
        // gives the ordinary one.
        DemoTestBuild::setState(testEdition ? std::optional(DemoTestBuild::Case::accepted) : std::nullopt);
        const QString name = testEdition ? QStringLiteral("Norvale Test") : QStringLiteral("Norvale");
        Host h;
        ASSERT_TRUE(h.bus.started());
        ASSERT_TRUE(h.watcher.serveOn(h.host));
        test::guard::Store store;
        // Two counters tell the ways in apart: the menu's "Open" calls the function passed to the
        // constructor, a click calls the one given to setActivate.
        int opened = 0, clicks = 0;
        TrayItem item(store.make(), [&] { ++opened; });
        item.setActivate([&](const QRect&) { ++clicks; });
        item.setBus(h.app);
        ASSERT_TRUE(item.show());
        const QString service = item.notifierItem()->serviceName();
        ASSERT_TRUE(nv::test::waitUntil([&] { return h.watcher.registered().contains(service); }, 5000));

        // False tells a host to send Activate on a click and not to open the menu in its place.
        EXPECT_FALSE(hostReads(h.host, service, "ItemIsMenu").toBool());
        const QString path = hostReads(h.host, service, "Menu").value<QDBusObjectPath>().path();
        ASSERT_EQ(path, platform::DBusMenu::kPath);
        const auto entries = hostReadsMenu(h.host, service, path);
        // The entries are indexed below, so a wrong number has to stop the test here.
        ASSERT_EQ(entries.size(), 2) << testEdition;
        // On the second pass this is "Open Norvale Test", so a name fixed to the ordinary edition
        // fails.
        EXPECT_EQ(entries[0].second, "Open " + name);
        EXPECT_EQ(entries[1].second, "Quit " + name);
        EXPECT_EQ(hostReads(h.host, service, "Title").toString(), name);
        const SniToolTip tip = hostReadsAs<SniToolTip>(h.host, service, "ToolTip");
        EXPECT_EQ(tip.title, name);
        EXPECT_TRUE(tip.text.startsWith(name)) << tip.text.toStdString();

        QDBusMessage choose = QDBusMessage::createMethodCall(service, path, platform::DBusMenu::kInterface,
                                                             QStringLiteral("Event"));
        // Event takes the entry's id, the kind of event, a data variant and a timestamp. The id
        // comes from the layout just read, as a host would take it, and the last two carry nothing
        // of use here.
        choose << entries[0].first << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(QString()))
               << uint(0);
        h.host.asyncCall(choose);
        EXPECT_TRUE(nv::test::waitUntil([&] { return opened == 1; }, 5000));
        QDBusMessage click = QDBusMessage::createMethodCall(service, StatusNotifierItem::kPath,
                                                            StatusNotifierItem::kInterface, QStringLiteral("Activate"));
        click << 40 << 12;
        h.host.asyncCall(click);
        EXPECT_TRUE(nv::test::waitUntil([&] { return clicks == 1; }, 5000));
        // Still 1 from the menu: the click must not have opened the window as well.
        EXPECT_EQ(opened, 1);
    }
    // The edition is shared by the whole process, so it is cleared for the tests that follow.
    DemoTestBuild::setState(std::nullopt);
}

// A panel that restarts brings a new watcher: the item registers again.
TEST(TrayItemTest, ANewWatcherIsToldOfTheItemAgain)
{
    Host h;
    ASSERT_TRUE(h.bus.started());
    // Held by pointer so that it can be destroyed halfway through, as a panel's exit would do. The
    // watcher inside Host stays unserved until it plays the successor.
    auto first = std::make_unique<test::FakeStatusNotifierWatcher>();
    ASSERT_TRUE(first->serveOn(h.host));
    test::guard::Store store;
    TrayItem item(store.make(), [] {});
    item.setBus(h.app);
    ASSERT_TRUE(item.show());
    ASSERT_TRUE(nv::test::waitUntil([&] { return first->registered().size() == 1; }, 5000));
    // The name has to be given up before another connection can own it. Its owner's going and
    // coming is also what an item can notice on the bus.
    h.host.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    h.host.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
    first.reset();
    // A new connection has its own unique name, so the successor looks like another program and
    // not the old one returning.
    QDBusConnection later = h.bus.connect(QStringLiteral("later"));
    ASSERT_TRUE(h.watcher.serveOn(later));
    // Compared with the whole list, so the item must be there under its own name, once, with
    // nothing beside it.
    EXPECT_TRUE(nv::test::waitUntil([&] { return h.watcher.registered() == QStringList{item.notifierItem()->serviceName()}; }, 5000));
}

// Without a watcher, or with one no panel stands behind, Qt's tray icon serves.
TEST(TrayItemTest, WithoutAHostTheItemFallsBackToTheTrayIcon)
{
    Host h;
    ASSERT_TRUE(h.bus.started());
    // Nobody owns the watcher's name at this point.
    EXPECT_FALSE(StatusNotifierItem::hostAnswers(h.app));
    // Set before serving, so the watcher is never seen on the bus with a panel behind it.
    h.watcher.host = false;
    ASSERT_TRUE(h.watcher.serveOn(h.host));
    EXPECT_FALSE(StatusNotifierItem::hostAnswers(h.app));
    test::guard::Store store;
    TrayItem item(store.make(), [] {});
    item.setBus(h.app);
    // The result isn't checked, as what counts here is that no notifier item exists and that the
    // watcher was told of none.
    item.show();
    EXPECT_FALSE(item.notifierItem());
    EXPECT_TRUE(h.watcher.registered().isEmpty());
    // The fallback icon is the same square glyph at both densities.
    const QIcon icon = TrayItem::iconOf(StatusItemModel{StatusItemModel::Glyph::ring, 0.4, QStringLiteral("12 min"), {}},
                                        Qt::black);
    for (const QSize& size : icon.availableSizes())
        EXPECT_EQ(size.width(), size.height());
}

// Each state's square icon and its label beside it, light and dark.
TEST(TrayItemTest, Screens)
{
    using Glyph = StatusItemModel::Glyph;
    // Covers ring, paid, closed and open, with two models that have no text, so the sheet also
    // shows the glyph standing alone.
    const QList<StatusItemModel> models = {
        {Glyph::ring, 0.7, QStringLiteral("12 min"), {}},  {Glyph::ring, 0.1, QStringLiteral("0:42"), {}},
        {Glyph::paid, 1, QStringLiteral("8 min"), {}},     {Glyph::closed, 1, std::nullopt, {}},
        {Glyph::open, 1, QStringLiteral("12 days on track"), {}}, {Glyph::open, 1, std::nullopt, {}},
    };
    // Two halves of 260 side by side, and six rows of 40 plus 24 for the margins: 520 by 264.
    QImage sheet(2 * 260, 24 + int(models.size()) * 40, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int dark = 0; dark < 2; ++dark) {
        const QRect half(dark * 260, 0, 260, sheet.height());
        p.fillRect(half, dark ? QColor(0x1f, 0x1f, 0x24) : QColor(0xec, 0xec, 0xef));
        const QColor tint = dark ? QColor(Qt::white) : QColor(0x1d, 0x1d, 0x1f);
        int y = 12;
        for (const StatusItemModel& m : models) {
            // Only the square glyph is drawn by the label's code; a host writes the text itself,
            // so the sheet adds it by hand in the same tint.
            p.drawImage(QPoint(half.left() + 12, y), StatusItemLabel::renderSquare(m, 1, tint));
            p.drawImage(QPointF(half.left() + 44, y - 4), StatusItemLabel::renderSquare(m, 2, tint));
            p.setPen(tint);
            // The text starts at 80 and is 170 wide, which ends it at 250, inside its half of 260.
            // A model without text draws an empty string.
            p.drawText(QRect(half.left() + 80, y, 170, 22), Qt::AlignVCenter, m.text.value_or(QString()));
            y += 40;
        }
    }
    // The painter is finished before the sheet it draws on is written out.
    p.end();
    EXPECT_TRUE(sheet.save(test::screensDir() + QStringLiteral("/tray-item.png")));
}

} // namespace nv
