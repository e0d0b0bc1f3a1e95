#include "platform/FontConfig.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <set>
#include <string>

using namespace nv::platform;

namespace {

// Puts the configuration the test found back, whatever the test made current.
class KeepsTheConfiguration : public ::testing::Test {
protected:
    void SetUp() override
    {
        FcInit();
        m_before = FcConfigReference(nullptr);
    }
    void TearDown() override
    {
        FcConfigSetCurrent(m_before);
        FcConfigDestroy(m_before);
    }
    FcConfig* m_before = nullptr;
};

QString ownFont(const QString& relative)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/resources/") + relative;
}

std::set<std::string> families()
{
    std::set<std::string> found;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> any(FcPatternCreate(), FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> what(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                     FcObjectSetDestroy);
    FcFontSet* list = FcFontList(nullptr, any.get(), what.get());
    for (int i = 0; list && i < list->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(list->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
            found.insert(reinterpret_cast<const char*>(family));
    }
    if (list)
        FcFontSetDestroy(list);
    return found;
}

// The face fontconfig gives for a letter, as Qt asks when its face lacks one.
std::string familyFor(char32_t letter)
{
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> ask(FcPatternCreate(), FcPatternDestroy);
    std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> letters(FcCharSetCreate(), FcCharSetDestroy);
    FcCharSetAddChar(letters.get(), letter);
    FcPatternAddCharSet(ask.get(), FC_CHARSET, letters.get());
    FcConfigSubstitute(nullptr, ask.get(), FcMatchPattern);
    FcDefaultSubstitute(ask.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> found(FcFontMatch(nullptr, ask.get(), &result),
                                                                  FcPatternDestroy);
    FcChar8* family = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return {};
    return reinterpret_cast<const char*>(family);
}

} // namespace

using FontConfigTest = KeepsTheConfiguration;

TEST_F(FontConfigTest, OnlyTheGivenFoldersFacesAreKnownAndTheyStillCoverEachScript)
{
    nv::test::TempDir dir;
    // Folder names are data, however they are spelled.
    const QString latin = dir.filePath(QStringLiteral("a&b <c>/latin"));
    const QString devanagari = dir.filePath(QStringLiteral("a&b <c>/devanagari"));
    ASSERT_TRUE(QDir().mkpath(latin) && QDir().mkpath(devanagari));
    ASSERT_TRUE(QFile::copy(ownFont(QStringLiteral("Fonts/Inter-Regular.otf")), latin + QStringLiteral("/Inter-Regular.otf")));
    ASSERT_TRUE(QFile::copy(ownFont(QStringLiteral("FontsV3/Hind-Regular.ttf")),
                            devanagari + QStringLiteral("/Hind-Regular.ttf")));
    ASSERT_GT(families().size(), 2u) << "the machine's own configuration knows more faces";

    ASSERT_TRUE(FontConfig::useOnly({latin, devanagari, dir.filePath(QStringLiteral("missing"))},
                                    dir.filePath(QStringLiteral("cache"))));
    EXPECT_EQ(families(), (std::set<std::string>{"Inter", "Hind"}));
    EXPECT_EQ(familyFor(U'\u0915'), "Hind");
}

TEST_F(FontConfigTest, FoldersWithoutFacesLeaveTheDesktopsConfiguration)
{
    nv::test::TempDir dir;
    dir.write(QStringLiteral("empty/readme.txt"), "no faces here");
    const auto before = families();
    EXPECT_FALSE(FontConfig::useOnly({dir.filePath(QStringLiteral("empty")), dir.filePath(QStringLiteral("missing"))},
                                     dir.filePath(QStringLiteral("cache"))));
    EXPECT_EQ(FcConfigGetCurrent(), m_before);
    EXPECT_EQ(families(), before);
}
