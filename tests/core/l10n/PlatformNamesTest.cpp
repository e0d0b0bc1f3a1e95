/*
 * Pins the words shown for platform ids. The own platform arrives as "mac" or "macos" and reads as
 * Linux, known others get their usual names, and a device record's words and the phone test have
 * rules of their own.
 */
#include "core/l10n/PlatformNames.h"

#include "L10nFixture.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(PlatformNamesTest, NamesThisProgramsPlatformLinuxAndOthersAsKnown)
{
    // Case doesn't matter for known ids. An unknown one such as "tablet-x" comes back unchanged,
    // and an empty one stays empty.
    const struct {
        const char* id;
        const char* name;
    } cases[] = {
        {"mac", "Linux"},         {"macos", "Linux"},     {"MacOS", "Linux"}, {"android", "Android"},
        {"ios", "iPhone"},        {"iphone", "iPhone"},   {"IOS", "iPhone"},  {"windows", "Windows"},
        {"ChromeOS", "ChromeOS"}, {"tablet-x", "tablet-x"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlatformNames::name(QString::fromUtf8(c.id)), QString::fromUtf8(c.name)) << c.id;
    EXPECT_TRUE(PlatformNames::isOwn(QStringLiteral("MAC")));

    // A device record's own table knows the iPhone only as "ios".
    for (const auto& [platform, word] : {std::pair{"IOS", "iPhone"}, {"iphone", "iphone"}, {"macos", "Linux"}, {"Android", "Android"}})
        EXPECT_EQ(PlatformNames::deviceWord(QString::fromUtf8(platform)), QString::fromUtf8(word)) << platform;
    for (const auto& [platform, phone] : {std::pair{"ios", true}, {"iPhone", true}, {"android", true}, {"linux", false}, {"", false}})
        EXPECT_EQ(PlatformNames::isPhone(QString::fromUtf8(platform)), phone) << platform;
    // Begins with "mac" but is another word: the whole id has to match.
    EXPECT_FALSE(PlatformNames::isOwn(QStringLiteral("machine")));
}

TEST(PlatformNamesTest, ThisDeviceIsTheComputerInASentence)
{
    // Lower case, as the word stands inside a sentence.
    EXPECT_EQ(PlatformNames::thisDevice(QStringLiteral("en")), u"computer");
}
