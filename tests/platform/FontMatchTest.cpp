/*
 * Compares FontMatch::byFile with fontconfig's own FcFontMatch, which serves as the reference. For
 * a pattern that names one known file the two must agree in every property and in the result code.
 * For other patterns byFile returns null, which leaves the question to the full match. The last
 * test repeats the comparison on the current configuration while indexAhead runs on another
 * thread.
 */
#include "platform/FontMatch.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace nv::platform;

namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

// Takes over a pattern the caller must free. Patterns inside a configuration's font set belong to
// the configuration and must not be passed here.
Pattern owned(FcPattern* p)
{
    return Pattern(p, FcPatternDestroy);
}

// The machine's fonts and the program's own, as the program's fontconfig holds them.
Config machineWithOwnFonts()
{
    // A configuration of its own, not the current one, so the added fonts touch no other test.
    Config config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    QDirIterator files(QCoreApplication::applicationDirPath() + QStringLiteral("/resources"),
                       {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDirIterator::Subdirectories);
    // Fonts added this way land in the application set, apart from the system set; the first test
    // reads the two separately.
    while (files.hasNext())
        FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(files.next().toUtf8().constData()));
    return config;
}

// What Qt asks when it makes an engine for a face at a size.
Pattern askFor(FcConfig* config, FcPattern* face, double pixels)
{
    Pattern p = owned(FcPatternCreate());
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    // These strings still belong to the face. Adding them to the new pattern copies them.
    FcPatternGetString(face, FC_FAMILY, 0, &family);
    FcPatternGetString(face, FC_FILE, 0, &file);
    FcPatternGetInteger(face, FC_INDEX, 0, &index);
    if (family)
        FcPatternAddString(p.get(), FC_FAMILY, family);
    FcPatternAddString(p.get(), FC_FILE, file);
    FcPatternAddInteger(p.get(), FC_INDEX, index);
    FcPatternAddDouble(p.get(), FC_PIXEL_SIZE, pixels);
    // Both substitutions come before any match, because FcFontMatch and byFile are given this same
    // finished pattern.
    FcConfigSubstitute(config, p.get(), FcMatchPattern);
    FcDefaultSubstitute(p.get());
    return p;
}

// Makes a pattern readable in a failure message. FcNameUnparse allocates its text, so it is copied
// and then freed.
std::string describe(FcPattern* p)
{
    FcChar8* text = FcNameUnparse(p);
    std::string out = text ? reinterpret_cast<const char*>(text) : "?";
    FcStrFree(text);
    return out;
}

} // namespace

// The answer must be fontconfig's own to the last property, ties among a
// variable font's named faces (one file, many faces) included.
TEST(FontMatchTest, AnswersAsTheFullMatchForEveryFaceOfAFile)
{
    const Config config = machineWithOwnFonts();
    ASSERT_TRUE(config);
    std::vector<FcPattern*> faces;
    const FcFontSet* own = FcConfigGetFonts(config.get(), FcSetApplication);
    ASSERT_TRUE(own && own->nfont > 0) << "the program's fonts are missing beside the test";
    // Only pointers are copied. The patterns stay with `config`, which outlives the list.
    faces.assign(own->fonts, own->fonts + own->nfont);
    // A spread of the machine's own, so the kept list of its files is used too.
    const FcFontSet* machine = FcConfigGetFonts(config.get(), FcSetSystem);
    ASSERT_TRUE(machine && machine->nfont > 0);
    // About 40 faces spread over the set: 400 faces give a step of 10. With fewer than 40 the
    // division gives 0, and max() raises it to 1 so that the loop moves on.
    for (int i = 0; i < machine->nfont; i += std::max(1, machine->nfont / 40))
        faces.push_back(machine->fonts[i]);

    for (FcPattern* face : faces) {
        // Several sizes for each face, one of them fractional, since the size is part of the
        // pattern and so of the answer.
        for (const double pixels : {9.0, 15.0, 22.5}) {
            const Pattern asked = askFor(config.get(), face, pixels);
            FcResult fullResult = FcResultNoMatch;
            FcResult ourResult = FcResultNoMatch;
            const Pattern full = owned(FcFontMatch(config.get(), asked.get(), &fullResult));
            const Pattern ours = owned(FontMatch::byFile(config.get(), asked.get(), &ourResult));
            ASSERT_TRUE(full && ours) << describe(asked.get());
            // Compares whole patterns, not just the file: among the named faces of a variable font
            // the file is the same, and only the other properties show a wrong choice.
            EXPECT_TRUE(FcPatternEqual(full.get(), ours.get()))
                << "asked " << describe(asked.get()) << "\nfull  " << describe(full.get()) << "\nours  "
                << describe(ours.get());
            EXPECT_EQ(ourResult, fullResult);
        }
    }
}

// Anything but one known file is left to the full match.
TEST(FontMatchTest, LeavesEveryOtherPatternToTheFullMatch)
{
    const Config config = machineWithOwnFonts();
    const FcFontSet* machine = FcConfigGetFonts(config.get(), FcSetSystem);
    ASSERT_TRUE(machine && machine->nfont > 0);
    FcChar8* known = nullptr;
    ASSERT_EQ(FcPatternGetString(machine->fonts[0], FC_FILE, 0, &known), FcResultMatch);

    // Asks for the family Sans with no, one or several file names. A null answer means that byFile
    // declined.
    const auto answer = [&](const std::vector<const char*>& files) {
        Pattern p = owned(FcPatternCreate());
        FcPatternAddString(p.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("Sans"));
        for (const char* file : files)
            FcPatternAddString(p.get(), FC_FILE, reinterpret_cast<const FcChar8*>(file));
        FcResult result = FcResultMatch;
        return owned(FontMatch::byFile(config.get(), p.get(), &result));
    };
    const char* file = reinterpret_cast<const char*>(known);
    EXPECT_TRUE(answer({file}));
    EXPECT_FALSE(answer({}));
    EXPECT_FALSE(answer({"/nowhere/no-such-font.ttf"}));
    // Even the same file named twice is declined: the count of names decides, not whether they
    // differ.
    EXPECT_FALSE(answer({file, file}));
    // A null pattern, with no place for the result either, is declined like the rest.
    EXPECT_FALSE(FontMatch::byFile(config.get(), nullptr, nullptr));

    // A face the program adds after the first answers is found as well.
    nv::test::TempDir folder;
    const QString later = folder.path() + QStringLiteral("/later.ttf");
    // A copy of a known font under a new path, so the file is a valid font that the configuration
    // has not heard of.
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(file), later));
    const QByteArray laterName = later.toUtf8();
    // Being on disk is not enough. This lookup also comes after byFile has already answered for
    // this configuration, so a list of files kept from then and not renewed would fail the last
    // check.
    EXPECT_FALSE(answer({laterName.constData()}));
    ASSERT_TRUE(FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(laterName.constData())));
    EXPECT_TRUE(answer({laterName.constData()}));
}

// Start-up indexes the current configuration on a worker while the window's
// thread may already be matching in it.
TEST(FontMatchTest, IndexingAheadOnAWorkerLeavesTheAnswersAlone)
{
    // Borrowed, not referenced, so it is not destroyed here.
    FcConfig* current = FcConfigGetCurrent();
    const FcFontSet* machine = FcConfigGetFonts(current, FcSetSystem);
    ASSERT_TRUE(machine && machine->nfont > 0);
    // Started before the loop, so the lookups below may run before, during or after the indexing.
    // The answers must be the same in each case.
    std::thread ahead(FontMatch::indexAhead);
    // About 20 faces, picked with the same kind of step as in the first test.
    for (int i = 0; i < machine->nfont; i += std::max(1, machine->nfont / 20)) {
        const Pattern asked = askFor(current, machine->fonts[i], 15);
        FcResult fullResult = FcResultNoMatch;
        FcResult ourResult = FcResultNoMatch;
        const Pattern full = owned(FcFontMatch(current, asked.get(), &fullResult));
        // A null configuration means the current one, the same that the full match above is given
        // by name.
        const Pattern ours = owned(FontMatch::byFile(nullptr, asked.get(), &ourResult));
        ASSERT_TRUE(full && ours) << describe(asked.get());
        EXPECT_TRUE(FcPatternEqual(full.get(), ours.get())) << describe(asked.get());
        EXPECT_EQ(ourResult, fullResult);
    }
    ahead.join();
}
