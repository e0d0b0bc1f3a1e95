// Every token table is walked against the names it must hold, in order, so a
// missing, extra or doubled entry fails here; values are spot-checked.
#include "gui/design/NV.h"
#include "gui/design/NVRoleKey.h"
#include "gui/design/QuobiColors.h"
#include "gui/design/QuobiTokens.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace nv {
namespace {

// Works on anything a range-for can walk whose entries carry a Latin-1 name. Order and repeats are
// kept as they stand in the table, because expectNames checks both.
template <class Table>
QStringList namesOf(const Table& table)
{
    QStringList names;
    for (const auto& entry : table)
        names << QString::fromLatin1(entry.name);
    return names;
}

// Runs of spaces and a trailing space yield no empty names, so a long list can be written as
// several adjacent literals. Each piece must still end in a space before the next begins: "onGold
// " followed by "onLeaf" gives two names, but without that space they would fuse into the single
// name "onGoldonLeaf".
QStringList split(const char* names)
{
    return QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts);
}

// The first check compares position by position, so two swapped entries fail just as a missing one
// does. Both checks are non-fatal, so one run reports every group that differs; the group label
// tells apart tables that share names, such as the two Space groups.
void expectNames(const QStringList& actual, const char* expected, const char* group)
{
    const QStringList want = split(expected);
    EXPECT_EQ(actual, want) << group;
    // A set drops repeats, so the sizes differ as soon as one name occurs twice. This catches a
    // name doubled in both the table and the expected list, which the comparison above would
    // accept.
    EXPECT_EQ(QSet<QString>(actual.begin(), actual.end()).size(), actual.size()) << group << ": doubled name";
}

TEST(TokenTablesTest, QuobiColourGroupsAreComplete)
{
    expectNames(namesOf(QuobiTokens::Palette::all),
                "quobi quobiDeep leaf leafDeep coral gold goldDeep notice noticeInk danger dangerDeep violet",
                "Palette");
    expectNames(namesOf(QuobiTokens::Fixed::all),
                "white scrim toast toastInk immersive immersiveInk storyBg storyInk violetDeep onGold "
                "onLeaf btnDark btnDarkInk",
                "Fixed");
    expectNames(namesOf(QuobiTokens::Deep::all),
                "bg ink ink2 noteInk chipBg chipInk callBg callInk sosBg sosInk panelBg panelLine linkInk "
                "warnInk ghostBg ghostInk ghostLine holdBg holdLine holdFill passBg passLine passInk "
                "passLockedInk clipBg clipTop clipBottom nopeBg nopeInk focusTop focusBottom focusInk "
                "focusInk2 focusPillBg focusPillLine focusPillInk focusDeepBg",
                "Deep");
    expectNames(namesOf(QuobiTokens::Notice::all), "surface ink badge badgeInk row divider", "Notice");
    // One list serves both status tables, so the light and dark versions must hold the same names
    // in the same order.
    const char* status = "okBg okInk warnBg warnInk badBg badInk armedBg armedInk";
    expectNames(namesOf(QuobiTokens::StatusLight::all), status, "StatusLight");
    expectNames(namesOf(QuobiTokens::StatusDark::all), status, "StatusDark");
    expectNames(namesOf(QuobiColors::fields),
                "appBg surface surface2 ink ink2 line tab accent accentDeep softBlue softPink softViolet "
                "track glow accentInk okInk badInk goldInk onAccent",
                "QuobiColors");
}


TEST(TokenTablesTest, ProductColourGroupsAreComplete)
{
    expectNames(namesOf(NV::Palette::all),
                "onyx carbon graphite seam steel platinum silver pewter bullion bullionHi bullionDeep "
                "caution ink inkSoft inkPaper ivory vellum linen paperSeam paperSteel paperInk paperGrey2 "
                "paperGrey paperGold hcSilver hcSteel hcSeam hcBullion hcPaperGrey hcPaperSteel "
                "hcPaperGold titaniumHi titaniumLo white black hcPaperSeam bullionStruck",
                "NV::Palette");
    // Five tables share these 21 names. Their order matters beyond this test:
    // SchemeTablesFeedTheThemeAndUseThePalette pairs NV::Theme with the four appearance tables by
    // index alone, so a role added to one table has to go into the others at the same place.
    const char* roles = "canvas surface raised hairline control text text2 text3 time money moneyHi "
                        "moneyLine hatch hatchFaint meterGone focus buttonBg buttonText scrim cardHi cardLo";
    expectNames(namesOf(NV::Dark::all), roles, "NV::Dark");
    expectNames(namesOf(NV::Light::all), roles, "NV::Light");
    expectNames(namesOf(NV::DarkContrast::all), roles, "NV::DarkContrast");
    expectNames(namesOf(NV::LightContrast::all), roles, "NV::LightContrast");
    expectNames(namesOf(NV::Theme::all), roles, "NV::Theme");
    // This group holds 12 of the 21 roles, in the same relative order; time, the hatches and the
    // card colours are among those it leaves out.
    expectNames(namesOf(NV::Role::all),
                "canvas surface raised hairline control text text2 text3 money focus buttonBg buttonText",
                "NV::Role");
    expectNames(namesOf(NV::Notice::all),
                "surface text text2 rule safeBg safeText lockedBorder focus perforation", "NV::Notice");
    expectNames(namesOf(NV::CategoryColors::all), "ytIg shorts adult social movies shopping gaming betting news",
                "NV::CategoryColors");

    // The keys are enum values rather than table entries, so their names come from name(key). The
    // comparison therefore covers both the order of kAllRoleKeys and the text returned for each
    // key.
    QStringList keys;
    for (NVRoleKey key : kAllRoleKeys)
        keys << QString::fromLatin1(name(key));
    // Sixteen of the 21 theme roles have a key. The five without one are hatch, hatchFaint,
    // meterGone, cardHi and cardLo.
    expectNames(keys,
                "canvas surface raised hairline control text text2 text3 time money moneyHi moneyLine "
                "focus buttonBg buttonText scrim",
                "NVRoleKey");
}

// Only names and order are compared here, so a changed number passes; a selection of the numbers
// is pinned in MetricValues.
TEST(TokenTablesTest, MetricGroupsAreComplete)
{
    expectNames(namesOf(QuobiTokens::Space::all), "xxs xs sm md lg page xl xl2 xl3", "Quobi Space");
    expectNames(namesOf(QuobiTokens::Size::all),
                "tapMin switchWidth switchHeight switchKnob iconPlate listIcon avatar appTile sceneWidth "
                "heroHeight sceneHeight glowBlur buttonPadV borderCard borderThin borderFocus",
                "Quobi Size");
    expectNames(namesOf(QuobiTokens::Radius::all),
                "segment buttonSm field button row tile card notice sheet pill chip", "Quobi Radius");
    expectNames(namesOf(QuobiTokens::Depth::all), "btn btnPressed lift round", "Quobi Depth");
    expectNames(namesOf(QuobiTokens::Life::all),
                "breathX breathY breathCalm breathAlt breathAltDelay breathSleep shiver shiverShift lurk "
                "lurkX lurkRotate run runY runRotate flap flapY swing swingRotate floaty floatyAlt "
                "floatyAltDelay floatyY floatyRotate sway swayRotate glow idleMin idleMax responseMax",
                "Quobi Life");

    expectNames(namesOf(NV::Space::all),
                "xxs xs s m l xl xl2 xl3 xl4 xl5 xl6 xl7 xl8 gutterPhone gutterPhoneWide gutterTablet "
                "gutterDesktop cardPadding cardPaddingCompact",
                "NV::Space");
    expectNames(namesOf(NV::Size::all),
                "touchMin touchMinAndroid buttonHeight buttonHeightCompact noticeButtonHeight iconS iconM "
                "iconL glyphMenubar sidebarWidth menubarPanelWidth windowMinWidth windowMinHeight "
                "windowDefaultWidth windowDefaultHeight contentMaxWidth miniWidgetWidth miniWidgetHeight "
                "blockPageNarrow blockPageWide shareCardWidth shareCardHeight emailWidth sidebarRow "
                "sidebarRowTouch layoutThreeColumn layoutStack blockPageCompact blockPageTwoColumn "
                "blockPageUseFour noticeSheetBottomInset walletCardRatio",
                "NV::Size");
    expectNames(namesOf(NV::Radius::all), "none tag s m l xl sheet widgetIos pill cardRatio", "NV::Radius");
    expectNames(namesOf(NV::Border::all), "hairline rule focus focusNotice noticeLocked", "NV::Border");
    expectNames(namesOf(NV::Meter::all),
                "segmentGap segmentRadius heightS heightM heightL outlineWidth ringTickWidth heightDay "
                "groupGap pendingDash perMinuteMax groupMinutes ringSweep ringTickRatio ringGoneRatio "
                "glyphBars",
                "NV::Meter");
    expectNames(namesOf(NV::Texture::all),
                "hatchPitch hatchLine guillochePitch guillocheAmplitude guillocheStroke grainOpacity "
                "grainOpacityPaper guillocheOpacity brushedOpacity hatchAngle guillocheLines guillocheLobes",
                "NV::Texture");
    expectNames(namesOf(NV::Z::all), "base raised sticky menu sheet notice toast blockScreen", "NV::Z");
}

TEST(TokenTablesTest, MotionShadowAndTypeGroupsAreComplete)
{
    expectNames(namesOf(QuobiTokens::durations),
                "touch quick overlay sheet notice fade bubble bubbleDelay bar theme pop drop slide tabIcon "
                "exitUp exitSide exitShrink kenburns storyBar",
                "Quobi Duration");
    expectNames(namesOf(QuobiTokens::Easing::all),
                "bounce pop slide bar track ease easeIn easeOut easeInOut linear", "Quobi Easing");
    expectNames(namesOf(QuobiTokens::Motion::all), "pop drop slideL slideR fade rise", "Quobi Motion");
    expectNames(namesOf(QuobiTokens::Shadow::all),
                "bubble toast glass popover sheet knob btnQuobi btnLeaf btnGold btnDanger btnViolet btnDark "
                "phone",
                "Quobi Shadow");
    expectNames(namesOf(NV::durations),
                "instant press hover tick detent state sheet settle shutter odometer inkIn stop lockSecond "
                "doorArm toast markBreak doorArmAssistive segmentEscape",
                "NV::Duration");
    expectNames(namesOf(NV::Easing::all), "settle detent standard vault exit linear", "NV::Easing");
    expectNames(namesOf(NV::Shadow::all), "e1 e2 e3 card press e2Light e3Light", "NV::Shadow");
    expectNames(namesOf(NV::FontFamily::all), "serif sans mono", "NV::FontFamily");
    expectNames(namesOf(NV::FontFace::all),
                "serifLight serifRegular serifLightItalic serifItalic sansRegular sansMedium sansSemibold "
                "monoRegular monoMedium",
                "NV::FontFace");
    expectNames(namesOf(NV::Typography::all),
                "numeralHero numeralXl numeralL numeralM numeralS displayXl displayL displayM title titleS "
                "headline body bodyDesktop callout label eyebrow button buttonDesktop figure figureL ref",
                "NV::Typography");

    // The moods are expected in an order that is not alphabetical, so moods() has to hand them out
    // in a fixed order of its own. A container sorted by key would start with "caged" and fail.
    QStringList moods;
    for (const auto& [mood, motions] : QuobiTokens::Life::moods())
        moods << mood;
    expectNames(moods, "free watching creeping chase caged hooked focus", "Life moods");
    // Order within a mood's list counts as well, since two lists are equal only when each position
    // matches.
    EXPECT_EQ(QuobiTokens::Life::motionsOf(QStringLiteral("watching")),
              split("lurk sway shiver"));
    // Motions are spelled here with hyphens, "breath-calm" and "floaty-alt", while the Life table
    // above names its entries breathCalm and floatyAlt. The two spellings are not interchangeable
    // in a lookup.
    EXPECT_EQ(QuobiTokens::Life::motionsOf(QStringLiteral("hooked")),
              split("breath-calm swing floaty floaty-alt"));
    // The lookup is case-sensitive: "free" is a mood, "Free" is not, and an unknown mood gives an
    // empty list.
    EXPECT_TRUE(QuobiTokens::Life::motionsOf(QStringLiteral("Free")).isEmpty());
}

// A dozen roles across the four appearances, against the product tables.
TEST(TokenTablesTest, ThemeRolesResolvePerAppearance)
{
    // One row of expectations: the theme colour and what it must resolve to in each appearance. A
    // brace with a single number, such as {0x0B0B0C}, leaves the alpha to HexColor's default.
    struct Case {
        const char* role;
        Color color;
        HexColor dark, light, darkContrast, lightContrast;
    };
    // The rows cover different ways a role can react to contrast. canvas ignores it, hairline has
    // four separate values, and hatch keeps its rgb while its alpha rises from 0.3 to 0.55 in
    // dark. hatchFaint stays at 0.07 there, and cardHi is the same in all four. Some contrast
    // values are another role's ordinary ones: text3 in darkContrast is 0xB4B0A7, which is text2
    // in dark.
    const Case cases[] = {
        {"canvas", NV::Theme::canvas, {0x0B0B0C}, {0xF4F1EA}, {0x0B0B0C}, {0xF4F1EA}},
        {"raised", NV::Theme::raised, {0x1D1D20}, {0xEAE6DC}, {0x1D1D20}, {0xEAE6DC}},
        {"hairline", NV::Theme::hairline, {0x2B2B2F}, {0xD9D4C8}, {0x46464C}, {0xADA79B}},
        {"control", NV::Theme::control, {0x6E6B65}, {0x858076}, {0x9A968D}, {0x5F5B52}},
        {"text2", NV::Theme::text2, {0xB4B0A7}, {0x4A463F}, {0xD3CFC6}, {0x3A3731}},
        {"text3", NV::Theme::text3, {0x928E85}, {0x5F5B52}, {0xB4B0A7}, {0x4A463F}},
        {"money", NV::Theme::money, {0xCDAA68}, {0x735826}, {0xDDBF83}, {0x5C4519}},
        {"moneyHi", NV::Theme::moneyHi, {0xEBD7A6}, {0x9C7B3E}, {0xEBD7A6}, {0x9C7B3E}},
        {"moneyLine", NV::Theme::moneyLine, {0x8F7444}, {0x8F7444}, {0xCDAA68}, {0x735826}},
        {"hatch", NV::Theme::hatch, {0xEDEAE3, 0.3}, {0x16150F, 0.35}, {0xEDEAE3, 0.55}, {0x16150F, 0.6}},
        {"hatchFaint", NV::Theme::hatchFaint, {0xEDEAE3, 0.07}, {0x16150F, 0.06}, {0xEDEAE3, 0.07},
         {0x16150F, 0.06}},
        {"meterGone", NV::Theme::meterGone, {0xEDEAE3, 0.16}, {0x16150F, 0.2}, {0xEDEAE3, 0.45},
         {0x16150F, 0.5}},
        {"buttonText", NV::Theme::buttonText, {0x0B0B0C}, {0xF4F1EA}, {0x0B0B0C}, {0xF4F1EA}},
        {"scrim", NV::Theme::scrim, {0x0B0B0C, 0.72}, {0x16150F, 0.4}, {0x0B0B0C, 0.72}, {0x16150F, 0.4}},
        {"cardHi", NV::Theme::cardHi, {0x34343A}, {0x34343A}, {0x34343A}, {0x34343A}},
    };
    for (const Case& c : cases) {
        // The system setting does not move a theme colour: only the appearance does.
        for (bool systemContrast : {false, true}) {
            // With systemContrast true and Scheme::dark, hairline must still give 0x2B2B2F and not
            // the contrast value 0x46464C. The 15 rows, two settings and four appearances make 120
            // comparisons.
            EXPECT_EQ(c.color.pick(Scheme::dark, systemContrast), c.dark) << c.role;
            EXPECT_EQ(c.color.pick(Scheme::light, systemContrast), c.light) << c.role;
            EXPECT_EQ(c.color.pick(Scheme::darkContrast, systemContrast), c.darkContrast) << c.role;
            EXPECT_EQ(c.color.pick(Scheme::lightContrast, systemContrast), c.lightContrast) << c.role;
        }
    }
}

TEST(TokenTablesTest, SchemeTablesFeedTheThemeAndUseThePalette)
{
    // Binding by reference keeps the array type, which std::size needs below; a plain auto would
    // decay to a pointer.
    const auto& theme = NV::Theme::all;
    // These are bare pointers without a length, so the loop relies on each table being at least as
    // long as the theme. The order must also follow kAllSchemes, because tables[t] is compared
    // with the theme at kAllSchemes[t].
    const Token<Color>* tables[] = {NV::Dark::all, NV::Light::all, NV::DarkContrast::all,
                                    NV::LightContrast::all};
    // Holds rgb only, without alpha. A translucent role such as hatch, 0xEDEAE3 at 0.3, is thus
    // looked up by its base colour.
    QSet<quint32> palette;
    for (const auto& entry : NV::Palette::all) {
        // Palette entries must be constant, which is why reading them under one scheme is enough
        // for the lines below.
        EXPECT_TRUE(entry.value.isConstant());
        EXPECT_EQ(entry.value.value(Scheme::dark).alpha, 1.0) << entry.name;
        palette.insert(entry.value.value(Scheme::dark).rgb());
    }
    // Two palette names may share one colour; only the names have to be unique. The set then holds
    // the value once, which does no harm to the lookups.
    EXPECT_EQ(NV::Palette::paperGrey, NV::Palette::hcPaperSteel);
    for (size_t i = 0; i < std::size(theme); ++i) {
        for (size_t t = 0; t < 4; ++t) {
            // Entries of the appearance tables are constant too, so Scheme::dark is used to read
            // them even when the table is a light one. For hairline in LightContrast, the theme's
            // value at lightContrast, 0xADA79B, must equal what the table's entry gives for dark.
            const Color& fixed = tables[t][i].value;
            EXPECT_TRUE(fixed.isConstant()) << theme[i].name;
            EXPECT_EQ(theme[i].value.value(kAllSchemes[t]), fixed.value(Scheme::dark)) << theme[i].name;
            const quint32 rgb = fixed.value(Scheme::dark).rgb();
            // The one colour allowed outside the palette; moneyHi takes it in both light
            // appearances. Any other stray value fails with the role's name.
            if (rgb != 0x9C7B3E) {
                EXPECT_TRUE(palette.contains(rgb)) << theme[i].name << " is no palette colour";
            }
        }
    }
    // Keeps the exception above honest: once this colour joins the palette, this line fails and
    // the special case can go.
    EXPECT_FALSE(palette.contains(0x9C7B3E));
}

TEST(TokenTablesTest, NoticeAndCategoryColours)
{
    // Notice colours do not follow the appearance, unlike the theme roles.
    for (const auto& entry : NV::Notice::all)
        EXPECT_TRUE(entry.value.isConstant()) << entry.name;
    EXPECT_EQ(NV::Notice::surface, NV::Palette::caution);
    EXPECT_EQ(NV::Notice::safeText, NV::Palette::inkPaper);
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping,
    // and the comma inside them would split the macro's arguments.
    EXPECT_EQ(NV::Notice::perforation.value(Scheme::light), (HexColor{0x15120C, 0.08}));

    for (const auto& [name, category] : NV::CategoryColors::all) {
        // The ramp and the hue are stored separately but must agree: index 5, the sixth step, is
        // the category's own hue. A new hue therefore means changing that step as well.
        EXPECT_EQ(category.ramp[5], category.hue) << name;
        // Categories have no contrast variants of hue and chip; each contrast appearance gives the
        // same colour as its ordinary counterpart. The ramp is not covered by this loop.
        for (const Color& c : {category.hue, category.chip}) {
            EXPECT_EQ(c.value(Scheme::lightContrast), c.value(Scheme::light)) << name;
            EXPECT_EQ(c.value(Scheme::darkContrast), c.value(Scheme::dark)) << name;
        }
    }
    // The u suffix matches the unsigned rgb() result, so the comparison does not mix signed and
    // unsigned numbers.
    EXPECT_EQ(NV::CategoryColors::gaming.hue.value(Scheme::light).rgb(), 0x047743u);
    EXPECT_EQ(NV::CategoryColors::news.chip.value(Scheme::dark).rgb(), 0x023538u);
    EXPECT_EQ(NV::CategoryColors::ytIg.ramp[0].value(Scheme::dark).rgb(), 0x7F6F69u);
    EXPECT_EQ(NV::CategoryColors::betting.ramp[2].value(Scheme::light).rgb(), 0x94664Cu);
}

TEST(TokenTablesTest, MetricValues)
{
    // Equality is exact, for fractions such as 1.586 and 0.037 too. A token that came to be
    // computed rather than written out could miss by a rounding step and would need a tolerance
    // here.
    EXPECT_EQ(NV::Radius::pill, 999);
    EXPECT_EQ(QuobiTokens::Radius::pill, 999);
    EXPECT_EQ(QuobiTokens::Radius::chip, 999);
    // Three separate tokens that hold the same 900. Each is pinned on its own, so moving one
    // leaves the others in place.
    EXPECT_EQ(NV::Size::layoutThreeColumn, 900);
    EXPECT_EQ(NV::Size::blockPageTwoColumn, 900);
    EXPECT_EQ(NV::Size::windowMinWidth, 900);
    EXPECT_EQ(NV::Size::windowDefaultWidth, 1180);
    EXPECT_EQ(NV::Size::walletCardRatio, 1.586);
    // Only the equality is pinned, so both gutters can change as long as they change together.
    EXPECT_EQ(NV::Space::gutterTablet, NV::Space::gutterDesktop);
    EXPECT_EQ(NV::Space::m, 12);
    EXPECT_EQ(NV::Radius::cardRatio, 0.037);
    EXPECT_EQ(NV::Meter::ringSweep, 270);
    EXPECT_EQ(NV::Texture::guillochePitch, 2.2);
    EXPECT_EQ(NV::Z::blockScreen, 500);
    EXPECT_EQ(QuobiTokens::Space::page, 18);
    EXPECT_EQ(QuobiTokens::Size::borderThin, 1.5);
    EXPECT_EQ(QuobiTokens::Depth::btn, 4);
    EXPECT_EQ(QuobiTokens::Life::responseMax, 0.1);
}

TEST(TokenTablesTest, TypeScale)
{
    int upper = 0;
    for (const auto& [name, style] : NV::Typography::all) {
        // The bool adds 0 or 1, which makes this a count of the uppercase styles.
        upper += style.uppercase;
        // The expected family is worked out from the start of the face name: NotoSerif means
        // serif, Inter means sans, and whatever is left is taken as mono. A face with a new prefix
        // would be expected to be mono until a case is added here.
        const bool serif = style.face.startsWith(QLatin1String("NotoSerif"));
        EXPECT_EQ(style.family, serif ? NV::FontFamily::serif
                                      : style.face.startsWith(QLatin1String("Inter")) ? NV::FontFamily::sans
                                                                                      : NV::FontFamily::mono)
            << name;
    }
    // Together with the next line this makes eyebrow the sole uppercase style: the count allows
    // one, and eyebrow is it.
    EXPECT_EQ(upper, 1);
    EXPECT_TRUE(NV::Typography::eyebrow.uppercase);
    EXPECT_EQ(NV::Typography::eyebrow.trackingEm, 0.14);
    // maxScale is optional, and an unset one equals no number, so these lines also prove that a
    // limit is present. displayM is the contrasting case, with none set.
    EXPECT_EQ(NV::Typography::numeralHero.maxScale, 1.0);
    EXPECT_EQ(NV::Typography::numeralS.maxScale, 1.6);
    EXPECT_FALSE(NV::Typography::displayL.tabular);
    EXPECT_EQ(NV::Typography::displayL.maxScale, 1.5);
    EXPECT_FALSE(NV::Typography::displayM.maxScale.has_value());
    EXPECT_EQ(NV::Typography::figure.face, NV::FontFace::sansMedium);
    EXPECT_EQ(NV::Typography::figure.weight, 500);
    EXPECT_EQ(NV::Typography::ref.relativeTo, FontTextStyle::caption);
    EXPECT_EQ(NV::Typography::ref.family, NV::FontFamily::mono);
    // The face name has 16 characters, while the spelling ruled out on the next line has 18, so
    // using that longer form would fail both checks.
    EXPECT_EQ(NV::FontFace::monoMedium.size(), 16);
    EXPECT_NE(NV::FontFace::monoMedium, QLatin1String("IBMPlexMono-Medium"));
}

} // namespace
} // namespace nv
