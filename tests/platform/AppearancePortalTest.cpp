/*
 * Checks how desktop settings become the three optional values dark, highContrast and
 * reduceMotion. The first test serves a fake portal on a private bus and follows the reader from
 * its first read through later change signals. The second calls the static applied() directly,
 * which takes the current values and one setting and returns the values after it.
 */
#include "platform/AppearancePortal.h"
#include "support/Patience.h"

#include "support/FakeAppearancePortal.h"
#include "support/PrivateBus.h"

#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using nv::platform::AppearancePortal;

TEST(AppearancePortalTest, ReadsTheDesktopsLookAndFollowsItsChanges)
{
    nv::test::PrivateBus bus;
    ASSERT_TRUE(bus.started());
    nv::test::FakeAppearancePortal portal;
    // Filled before the reader exists, so its first read finds all three settings. Animations
    // being off reads as reduceMotion being true: the sense is turned round.
    portal.table[AppearancePortal::kAppearance] = {{"color-scheme", QVariant::fromValue(1u)},
                                                  {"contrast", QVariant::fromValue(0u)}};
    portal.table[AppearancePortal::kGnomeInterface] = {{"enable-animations", false}};
    ASSERT_TRUE(portal.serveOn(bus.connect(QStringLiteral("portal"))));

    AppearancePortal reader(bus.connect(QStringLiteral("app")));
    // The spy is attached after the constructor, so the first values must arrive through the event
    // loop for it to see them.
    QSignalSpy changed(&reader, &AppearancePortal::changed);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(reader.values().dark, true);
    EXPECT_EQ(reader.values().highContrast, false);
    EXPECT_EQ(reader.values().reduceMotion, true);

    ASSERT_TRUE(portal.change(AppearancePortal::kAppearance, QStringLiteral("contrast"), QVariant::fromValue(1u)));
    ASSERT_TRUE(nv::test::waitUntil([&] { return reader.values().highContrast == true; }, 5000));
    ASSERT_TRUE(portal.change(AppearancePortal::kAppearance, QStringLiteral("color-scheme"), QVariant::fromValue(0u)));
    // A color-scheme of 0 states no preference, so dark becomes unknown rather than false; 2 is
    // the value that gives false.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !reader.values().dark.has_value(); }, 5000));

    // Nobody else may speak for the portal.
    nv::test::FakeAppearancePortal impostor;
    impostor.serveOn(bus.connect(QStringLiteral("impostor")));
    impostor.change(AppearancePortal::kGnomeInterface, QStringLiteral("enable-animations"), true);
    // Had the impostor's signal been accepted, reduceMotion would now turn false. The wait gives
    // it time to arrive, since nothing else marks its being ignored.
    QTest::qWait(150);
    EXPECT_EQ(reader.values().reduceMotion, true);
}

TEST(AppearancePortalTest, ReadsOnlyValuesOfTheRightKind)
{
    using V = AppearancePortal::Values;
    const QString look = AppearancePortal::kAppearance;
    const QString gnome = AppearancePortal::kGnomeInterface;
    EXPECT_EQ(AppearancePortal::applied({}, look, "color-scheme", QVariant::fromValue(2u)).dark, false);
    // A value wrapped in one more D-Bus variant is unwrapped first.
    EXPECT_EQ(AppearancePortal::applied({}, look, "color-scheme", QVariant::fromValue(QDBusVariant(1u))).dark, true);
    EXPECT_FALSE(AppearancePortal::applied({}, look, "color-scheme", QStringLiteral("dark")).dark);
    EXPECT_FALSE(AppearancePortal::applied({}, look, "contrast", 1.5).highContrast);
    // No conversion between kinds: an unsigned 0 is not taken for the boolean false, just as the
    // text "dark" and the number 1.5 are not taken above.
    EXPECT_FALSE(AppearancePortal::applied({}, gnome, "enable-animations", 0u).reduceMotion);
    // A key that is not followed returns the values it was given, unchanged.
    EXPECT_EQ(AppearancePortal::applied(V{true, true, true}, gnome, "font-name", "x"), (V{true, true, true}));

    // A desktop without the portal leaves everything unknown.
    nv::test::PrivateBus bus;
    ASSERT_TRUE(bus.started());
    AppearancePortal reader(bus.connect(QStringLiteral("app")));
    QTest::qWait(200);
    EXPECT_EQ(reader.values(), V{});
}
