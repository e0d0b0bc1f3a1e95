/*
 * Switches fontconfig's current configuration between the program's registered faces and the
 * desktop's, and asks fontconfig what it then knows. The current configuration belongs to the
 * whole process, so the fixture holds the one it found and puts it back after the test. The two
 * helpers pass a null configuration, which means the current one, and so see each switch at once.
 */
#include "platform/FontConfig.h"

#include <QCoreApplication>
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
        // A reference of the test's own keeps this configuration alive while another is current.
        m_before = FcConfigReference(nullptr);
    }
    void TearDown() override
    {
        // Made current again before the test's reference is dropped. FcConfigDestroy only gives up
        // that one reference.
        FcConfigSetCurrent(m_before);
        FcConfigDestroy(m_before);
    }
    FcConfig* m_before = nullptr;
};

// The fonts are expected in a resources folder beside the test program.
QString ownFont(const QString& relative)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/resources/") + relative;
}

// Lists the first family name of each known face. An empty pattern matches every face, and the set
// folds the many styles of a family into one name.
std::set<std::string> families()
{
    std::set<std::string> found;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> any(FcPatternCreate(), FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> what(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                     FcObjectSetDestroy);
    FcFontSet* list = FcFontList(nullptr, any.get(), what.get());
    for (int i = 0; list && i < list->nfont; ++i) {
        // Points into the listed pattern, so the name is copied into the set before the list is
        // freed.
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
    // The request names no family, only the letter that has to be covered.
    FcCharSetAddChar(letters.get(), letter);
    FcPatternAddCharSet(ask.get(), FC_CHARSET, letters.get());
    // FcFontMatch expects a pattern that has been through both substitutions, the configuration's
    // rules first and then the defaults.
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

TEST_F(FontConfigTest, NoFolderIsIndexedAndTheRegisteredFacesStillCoverEachScript)
{
    // A precondition: with two families or fewer to begin with, the last check could not tell the
    // desktop's faces from the two registered ones.
    ASSERT_GT(families().size(), 2u) << "the machine's own configuration knows more faces";
    ASSERT_TRUE(FontConfig::useRegisteredFacesOnly());
    EXPECT_TRUE(families().empty()) << "no folder's faces, the program's own folders included";
    // Registered as Qt registers an application font.
    for (const char* face : {"Fonts/Inter-Regular.otf", "FontsV3/Hind-Regular.ttf"}) {
        // Kept in a variable because fontconfig is handed a pointer into its bytes.
        const QByteArray path = QFile::encodeName(ownFont(QString::fromLatin1(face)));
        ASSERT_TRUE(FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.constData()))) << face;
    }
    EXPECT_EQ(families(), (std::set<std::string>{"Inter", "Hind"}));
    // U+0915 is a Devanagari letter. Inter does not cover it, so fontconfig has to choose Hind.
    EXPECT_EQ(familyFor(U'\u0915'), "Hind");

    // A program whose own faces are not all there goes back to the desktop's.
    ASSERT_TRUE(FontConfig::useDesktopFaces());
    EXPECT_GT(families().size(), 2u);
}
