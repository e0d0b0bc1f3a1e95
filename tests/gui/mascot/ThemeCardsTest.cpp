/*
 * Clicks the theme cards and the button that switches between day and night, and follows each
 * choice into the shared appearance, the stored preference, the window's colours and the sound.
 * Cards and button both work on NVAppearance::shared(), which is why a click on the button also
 * moves the selected card. Sounds end up in a list of names through a clip that plays nothing. The
 * appearance, the preferences and the picked language outlive a widget, so the fixture resets the
 * first around every test and the language tests write the others themselves. The later tests
 * check texts, fonts, the symbol's weight and the fit of the titles.
 */
#include "gui/mascot/ThemeCards.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/l10n/L10nFixture.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/QuobiButton.h"
#include "gui/kit/QuobiWait.h"
#include "core/l10n/NVText.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSymbols.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/mascot/ThemeCard.h"
#include "gui/mascot/ThemeHalf.h"
#include "gui/mascot/ThemeToggleButton.h"
#include "support/TextSizeLooks.h"

#include <QAccessible>
#include <QLabel>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv {
namespace {

// A clip that only notes which effect was played, and how loud.
class NotedClip : public AudioClip {
public:
    // The list is not owned and must outlive the clip, which writes to it on every play.
    NotedClip(QString name, QStringList* played) : m_name(std::move(name)), m_played(played) {}
    // One entry is the effect's name and the volume at that moment, for example "sfx_trill@1".
    void play() override { *m_played << m_name + QStringLiteral("@%1").arg(m_volume); }
    void stop() override {}
    // The clip never counts as busy, so a second play straight after the first is noted as well.
    bool isPlaying() const override { return false; }
    void setVolume(double v) override { m_volume = v; }
    double volume() const override { return m_volume; }
    // A fade goes to its final level at once, since no time passes for this clip.
    void fadeTo(double v, double) override { m_volume = v; }
    void setLooping(bool) override {}

private:
    QString m_name;
    QStringList* m_played;
    // Starts at 0, so an entry ending in "@1" shows that the volume was set before the clip was
    // played.
    double m_volume = 0;
};

// Gives each test the default appearance and a player whose sounds can be read back from a list.
// The reset comes both before and after, so a test neither inherits a mode nor leaves one behind.
class ThemeCardsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NVAppearance::resetSharedToDefaultsForTests();
    }
    void TearDown() override
    {
        NVAppearance::resetSharedToDefaultsForTests();
    }

    // Declared before the player, whose clips point to it. Members are destroyed in reverse order,
    // so the list is still there when the clips go.
    QStringList played;
    // The folder need not exist: the function given here makes every clip and uses the path only
    // for its name. baseName() drops the folder and everything from the first dot on.
    QuobiSoundPlayer player{nullptr, QStringLiteral("/nonexistent"),
                            [this](const QString& path) -> std::unique_ptr<AudioClip> {
                                return std::make_unique<NotedClip>(QFileInfo(path).baseName(), &played);
                            },
                            true};
};

TEST_F(ThemeCardsTest, ThemesMapOneToOneOntoTheStoresModes)
{
    // Each theme has to survive the way to the store's mode and back, and to its text and back.
    // Two themes sharing one mode or one text would fail here.
    for (QuobiTheme theme : QuobiThemes::all()) {
        EXPECT_EQ(QuobiThemes::of(QuobiThemes::mode(theme)), theme);
        EXPECT_EQ(QuobiThemes::from(QuobiThemes::rawValue(theme)), theme);
    }
    EXPECT_EQ(QuobiThemes::mode(QuobiTheme::automatic), NVAppearance::Mode::system);
    EXPECT_EQ(QuobiThemes::of(NVAppearance::Mode::dark), QuobiTheme::night);
    // The text has to match exactly: a capital letter or a shortened word gives no theme, not a
    // nearby one.
    EXPECT_FALSE(QuobiThemes::from(QStringLiteral("Day")));
    EXPECT_FALSE(QuobiThemes::from(QStringLiteral("auto")));
    EXPECT_EQ(QuobiThemes::art(QuobiTheme::night), QStringList{"bg_13_home_branch_night"});

    // The two halves meet on the top-right to bottom-left diagonal.
    const QRectF r(0, 0, 40, 30);
    // The diagonal runs from (40, 0) to (0, 30), so a point lies in the upper half when x/40 +
    // y/30 is below 1. For (5, 5) the sum is about 0.29, for (35, 25) about 1.71.
    const QPainterPath upper = ThemeHalf{true}.path(r), lower = ThemeHalf{false}.path(r);
    EXPECT_TRUE(upper.contains(QPointF(5, 5)));
    EXPECT_FALSE(upper.contains(QPointF(35, 25)));
    EXPECT_TRUE(lower.contains(QPointF(35, 25)));
    // The upper half has its corners at three of the rectangle's corners, so its bounds are the
    // whole rectangle.
    EXPECT_EQ(upper.boundingRect(), r);
}

TEST_F(ThemeCardsTest, ACardChoiceChangesTheAppearanceStoresItAndSounds)
{
    // Written before the shared appearance is made anew, because the new one takes its mode from
    // the preferences. That is why the night card is selected without a click.
    Prefs::shared().setText(QStringLiteral("nv.appearance"), QStringLiteral("dark"));
    NVAppearance::resetSharedForTests();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* cards = new ThemeCards(&window, &player);
    layout->addWidget(cards);
    nvRoot(&window);
    window.resize(560, 300);
    window.show();
    EXPECT_TRUE(cards->card(QuobiTheme::night)->selected());
    EXPECT_FALSE(cards->card(QuobiTheme::day)->selected());
    EXPECT_TRUE(NVViewEnv::of(cards).dark);
    EXPECT_EQ(cards->accessibleName(), tr(QStringLiteral("settings.appearance")));

    QTest::mouseClick(cards->card(QuobiTheme::day), Qt::LeftButton);
    EXPECT_EQ(NVAppearance::shared().mode(), NVAppearance::Mode::light);
    EXPECT_FALSE(NVViewEnv::of(cards).dark) << "the window follows at once";
    EXPECT_TRUE(cards->card(QuobiTheme::day)->selected());
    EXPECT_FALSE(cards->card(QuobiTheme::night)->selected());
    EXPECT_EQ(Prefs::shared().text(QStringLiteral("nv.appearance")), QStringLiteral("light"));
    // A second appearance built on the same preferences plays the part of the next start.
    EXPECT_EQ(NVAppearance(Prefs::shared()).mode(), NVAppearance::Mode::light) << "read back after a restart";
    EXPECT_EQ(played, QStringList{"sfx_chirp2@1"});

    // Night trills; the chosen card again still sounds and stores.
    QSignalSpy told(&NVAppearance::shared(), &NVAppearance::modeChanged);
    QTest::mouseClick(cards->card(QuobiTheme::night), Qt::LeftButton);
    QTest::mouseClick(cards->card(QuobiTheme::night), Qt::LeftButton);
    EXPECT_EQ(told.size(), 2);
    EXPECT_EQ(played, (QStringList{"sfx_chirp2@1", "sfx_trill@1", "sfx_trill@1"}));

    QTest::mouseClick(cards->card(QuobiTheme::automatic), Qt::LeftButton);
    // The automatic theme is stored under the mode's name, "system", and not under its own.
    EXPECT_EQ(Prefs::shared().text(QStringLiteral("nv.appearance")), QStringLiteral("system"));
    EXPECT_TRUE(cards->card(QuobiTheme::automatic)->selected());
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(cards->card(QuobiTheme::automatic));
    // The accessible name joins the card's title and its second line with a comma, so a screen
    // reader hears both in one go.
    EXPECT_EQ(a11y->text(QAccessible::Name),
              tr(QStringLiteral("theme.auto")) + ", " + tr(QStringLiteral("theme.autoText.mac")));
    EXPECT_TRUE(a11y->state().selected);
    EXPECT_EQ(a11y->role(), QAccessible::Button);
}

TEST_F(ThemeCardsTest, SoundIsSilentWhenInactiveOrEffectsAreOffButTheModeIsSetAllTheSame)
{
    QWidget window;
    auto* cards = new ThemeCards(&window, &player);
    cards->resize(480, 220);
    window.show();
    // Two separate switches are tried in turn: first a player that is not active, then an active
    // one with its effects off. Either is enough for silence.
    player.setActive(false);
    QTest::mouseClick(cards->card(QuobiTheme::night), Qt::LeftButton);
    player.setActive(true);
    player.setEffects(false);
    QTest::mouseClick(cards->card(QuobiTheme::day), Qt::LeftButton);
    EXPECT_TRUE(played.isEmpty());
    // Only the second click can have set light, so the mode was changed with the effects off.
    EXPECT_EQ(NVAppearance::shared().mode(), NVAppearance::Mode::light);
}

TEST_F(ThemeCardsTest, AHopGoesUpAndBackAndASecondClickDropsItAtOnce)
{
    QWidget window;
    auto* cards = new ThemeCards(&window, &player);
    cards->resize(480, 220);
    window.show();
    ThemeCard* day = cards->card(QuobiTheme::day);
    QTest::mouseClick(day, Qt::LeftButton);
    // hop() counts steps, not clicks: 1 when the picture is sent up, 2 when it is sent down again.
    EXPECT_EQ(day->hop(), 1);
    // Up on its way, however late the frames come; then back down.
    EXPECT_EQ(day->pictureGoal(), ThemeCard::kHop);
    // No second click comes here; the card itself takes the step down. These waits run in real
    // time, with up to a second for the turn and another for the picture to settle.
    ASSERT_TRUE(nv::test::waitUntil([&] { return day->hop() == 2; }, 1000));
    ASSERT_TRUE(nv::test::waitUntil([&] { return std::abs(day->pictureLift()) < 0.01; }, 1000));

    ThemeCard* night = cards->card(QuobiTheme::night);
    // The second click takes the step down that was still pending from the first. When the time
    // for it comes the count is already 2, and it must not become 3.
    QTest::mouseClick(night, Qt::LeftButton);
    QTest::mouseClick(night, Qt::LeftButton);
    EXPECT_EQ(night->hop(), 2);
    QTest::qWait(400);
    EXPECT_EQ(night->hop(), 2) << "the pending check finds a later hop and does nothing";

    // Under reduced motion the picture stays and the check badge comes at once.
    nvScope(&window, {.forceReduceMotion = true});
    ThemeCard* automatic = cards->card(QuobiTheme::automatic);
    // The checks follow with no wait in between, which is what shows that nothing is animated: the
    // lift is 0 and the badge is full straight away.
    QTest::mouseClick(automatic, Qt::LeftButton);
    EXPECT_EQ(automatic->pictureLift(), 0);
    EXPECT_EQ(automatic->checkShown(), 1);
    EXPECT_EQ(cards->card(QuobiTheme::night)->checkShown(), 0);
}

TEST_F(ThemeCardsTest, TheToggleFlipsTheLookInEffectAndNeverChoosesAutomatic)
{
    for (bool systemDark : {true, false}) {
        // Set in each pass, because the click of the pass before left a fixed mode behind.
        NVAppearance::shared().setMode(NVAppearance::Mode::system);
        QWidget window;
        nvScope(&window, {.dark = systemDark}); // the desktop's own look
        auto* toggle = new ThemeToggleButton(&window, &player);
        auto* cards = new ThemeCards(&window, &player);
        // There is no layout in this window, so the cards are moved below the toggle to keep them
        // from covering it and taking its click.
        cards->move(0, 60);
        cards->resize(480, 220);
        window.show();
        EXPECT_TRUE(cards->card(QuobiTheme::automatic)->selected());
        // Symbol and name tell where a click leads, not what is on now: a dark desktop shows the
        // sun and the words for day.
        EXPECT_EQ(toggle->symbol(), systemDark ? "sun.max" : "moon");
        EXPECT_EQ(toggle->accessibleName(),
                  tr(systemDark ? QStringLiteral("today.a11y.day") : QStringLiteral("today.a11y.night")));
        EXPECT_EQ(toggle->toolTip(), toggle->accessibleName());
        // Both passes write to the same list, so it is emptied before the click that counts.
        played.clear();
        QTest::mouseClick(toggle, Qt::LeftButton);
        // From system mode the click goes to the opposite of the look on screen as a fixed mode. A
        // dark desktop gives light, a light one gives dark, and neither gives system again.
        EXPECT_EQ(NVAppearance::shared().mode(), systemDark ? NVAppearance::Mode::light : NVAppearance::Mode::dark);
        EXPECT_TRUE(cards->card(systemDark ? QuobiTheme::day : QuobiTheme::night)->selected());
        EXPECT_EQ(played, QStringList{systemDark ? "sfx_chirp2@1" : "sfx_trill@1"});
    }
}

TEST_F(ThemeCardsTest, ALanguageChangeRedrawsEveryTextInTheNewLanguageAndScript)
{
    test::L10nFixture fixture;
    // Builds one catalogue entry with an English and a Hindi value. The texts go into the JSON as
    // they are, so they may hold no quotation marks or backslashes.
    const auto both = [](const char* en, const char* hi) -> QByteArray {
        return QByteArray(R"({"localizations":{"en":{"stringUnit":{"state":"translated","value":")") + en
               + R"("}},"hi":{"stringUnit":{"state":"translated","value":")" + hi + R"("}}}})";
    };
    fixture
        .registry(R"({"languages":[
            {"code":"en","name":"English","native":"English","script":"latn","dir":"ltr","tier":1,"status":"ready","plurals":["one","other"]},
            {"code":"hi","name":"Hindi","native":"Hindi","script":"deva","dir":"ltr","tier":1,"status":"ready","plurals":["one","other"]}]})")
        .main(QByteArray("{\"theme.day\":") + both("Day", "दिन") + ",\"theme.auto\":" + both("Automatic", "अपने आप")
              + ",\"theme.autoText.mac\":" + both("Follows your desktop", "सिस्टम के साथ")
              + ",\"settings.appearance\":" + both("Appearance", "रूप")
              + ",\"today.a11y.night\":" + both("Switch to night", "रात")
              + ",\"wait.mac.stillWorking\":" + both("Still working", "अभी चल रहा है")
              + ",\"common.try_again\":" + both("Try again", "फिर से") + QByteArray("}"))
        .load();
    // The choice and the stored preference are set before raise(), which tells the widgets to read
    // their texts again. Raised any earlier, they would still find the old language.
    const auto choose = [](const char* code) {
        QuobiLocale::setChoice(QString::fromLatin1(code), false);
        Prefs::shared().setText(QStringLiteral("nv.language"), QString::fromLatin1(code));
        QuobiLocaleStore::shared().raise();
    };
    choose("en");
    QWidget window;
    nvScope(&window, {.dark = false});
    auto* layout = new QVBoxLayout(&window);
    auto* cards = new ThemeCards(&window, &player);
    auto* toggle = new ThemeToggleButton(&window, &player);
    auto* wait = new QuobiWait(QStringLiteral("…"), {std::nullopt, [] {}, false, std::nullopt, true}, &window);
    layout->addWidget(cards);
    layout->addWidget(toggle);
    layout->addWidget(wait);
    nvRoot(&window);
    window.show();
    ThemeCard* day = cards->card(QuobiTheme::day);
    EXPECT_EQ(day->title(), "Day");
    // Only the first four letters of the face are compared, so the check tells the two font
    // families apart without depending on the rest of the name.
    EXPECT_EQ(quobiSetting(QuobiTokens::Typography::row, day).face.left(4), "Nuni");

    // The widgets are the ones built in English, so every check from here on shows that they
    // renewed themselves.
    choose("hi");
    EXPECT_EQ(day->title(), QString::fromUtf8("दिन"));
    EXPECT_EQ(day->accessibleName(), QString::fromUtf8("दिन"));
    EXPECT_EQ(cards->card(QuobiTheme::automatic)->accessibleName(),
              QString::fromUtf8("अपने आप, सिस्टम के साथ"));
    EXPECT_EQ(cards->accessibleName(), QString::fromUtf8("रूप"));
    EXPECT_EQ(toggle->accessibleName(), QString::fromUtf8("रात"));
    EXPECT_EQ(wait->retryButton()->text(), QString::fromUtf8("फिर से"));
    // The wait may hold several labels, so one that is visible and carries the new words is
    // enough.
    bool stillShown = false;
    for (QLabel* label : wait->findChildren<QLabel*>())
        stillShown |= label->text() == QString::fromUtf8("अभी चल रहा है") && label->isVisible();
    EXPECT_TRUE(stillShown);
    // The mascot styles are set in the Devanagari faces.
    EXPECT_EQ(quobiSetting(QuobiTokens::Typography::row, day).face.left(4), "Hind");
    // The language goes back to English and the stored pick is removed, so the next test does not
    // start out in Hindi.
    choose("en");
    Prefs::shared().remove(QStringLiteral("nv.language"));
}

// The theme controls speak the language the person picked, else the
// automatic one, even where the interface language differs (a beta pick, a
// regional code of the desktop's), and draw their words in its letters.
TEST_F(ThemeCardsTest, TextsComeInThePickedElseTheAutomaticLanguageAndItsScript)
{
    const auto texts = [](const char* en, const char* hi, const char* hinglish, const char* ja) {
        return test::L10nFixture::translated({{"en", en}, {"hi", hi}, {"hi-Latn", hinglish}, {"ja", ja}});
    };
    test::L10nFixture l10n;
    // Sets three languages apart, as the checks below show: the interface speaks Hindi, the picked
    // language is Japanese and the automatic one is Hinglish. A text from the wrong source can
    // then be told by its letters.
    l10n.threeLanguagesApart("{\"theme.day\":" + texts("Day", "दिन", "Din", "昼")
                             + ",\"theme.night\":" + texts("Night", "रात", "Raat", "夜")
                             + ",\"theme.auto\":" + texts("Automatic", "अपने आप", "Apne aap", "自動")
                             + ",\"theme.autoText.mac\":" + texts("Follows your desktop", "डेस्कटॉप के साथ", "Desktop ke saath", "デスクトップに合わせる")
                             + ",\"settings.appearance\":" + texts("Appearance", "रूप", "Roop", "外観")
                             + ",\"today.a11y.night\":" + texts("Switch to night", "रात", "Raat", "夜にする") + "}");
    // If the interface did not speak Hindi, a title in another language would not show that the
    // cards go their own way.
    ASSERT_EQ(tr(QStringLiteral("theme.day")), QString::fromUtf8("दिन")) << "the interface speaks Hindi";
    QWidget window;
    nvScope(&window, {.dark = false});
    auto* layout = new QVBoxLayout(&window);
    auto* cards = new ThemeCards(&window, &player);
    auto* toggle = new ThemeToggleButton(&window, &player);
    layout->addWidget(cards);
    layout->addWidget(toggle);
    nvRoot(&window);
    window.show();
    // Works out the font family a style has in a given script, to compare with what the card says
    // it uses.
    const auto family = [](const QuobiTextStyle& style, QuobiScript script) {
        return style.macSetting(DynamicTypeSize::large, script).font().family();
    };
    namespace Q = QuobiTokens::Typography;
    ThemeCard* day = cards->card(QuobiTheme::day);
    ThemeCard* automatic = cards->card(QuobiTheme::automatic);

    EXPECT_EQ(day->title(), QString::fromUtf8("昼"));
    EXPECT_EQ(automatic->accessibleName(), QString::fromUtf8("自動, デスクトップに合わせる"));
    EXPECT_EQ(cards->accessibleName(), QString::fromUtf8("外観"));
    EXPECT_EQ(toggle->accessibleName(), QString::fromUtf8("夜にする"));
    EXPECT_EQ(toggle->toolTip(), toggle->accessibleName());
    EXPECT_EQ(day->titleSetting().font().family(), family(Q::row, QuobiScript::jpan));
    EXPECT_EQ(automatic->secondLineSetting().font().family(), family(Q::small, QuobiScript::jpan));
    // The helper builds the cards itself for each look, so it is handed a function and not the
    // cards above. It runs at a width of 480 and returns the faults it found, so an empty list
    // means that all fits.
    const auto allInside = [this](const char* picture) {
        return test::faultsInEveryLook([this](QWidget* w) { return new ThemeCards(w, &player); }, 480,
                                       QString::fromLatin1(picture));
    };
    EXPECT_EQ(allInside("theme-cards-picked-language"), QStringList{});

    // Nothing picked: the automatic language, Hinglish by the desktop's own code.
    QuobiLocale::setChoice(std::nullopt, false);
    Prefs::shared().remove(QStringLiteral("nv.language"));
    // Raised only after both the choice and the stored pick are gone, so the widgets fall through
    // to the automatic language.
    QuobiLocaleStore::shared().raise();
    EXPECT_EQ(day->title(), "Din");
    EXPECT_EQ(cards->accessibleName(), "Roop");
    EXPECT_EQ(toggle->accessibleName(), "Raat");
    // The interface's own text stays Hindi although the cards have changed, so the two languages
    // really are kept apart.
    EXPECT_EQ(tr(QStringLiteral("theme.day")), QString::fromUtf8("दिन"));
    // Hinglish is Hindi in Latin letters, so the title goes back to the Latin font and does not
    // take the Devanagari one.
    EXPECT_EQ(day->titleSetting().font().family(), family(Q::row, QuobiScript::latn));
    EXPECT_EQ(allInside("theme-cards-automatic-language"), QStringList{});
}

// The toggle's symbol is 17 points across at the medium stroke: as much ink
// as the medium symbol of that size holds, clearly less than the semibold's.
TEST_F(ThemeCardsTest, TheTogglesSymbolIsSeventeenPointsMedium)
{
    QWidget window;
    nvScope(&window, {.dark = false});
    auto* toggle = new ThemeToggleButton(&window, &player);
    window.resize(80, 80);
    window.show();
    ASSERT_EQ(toggle->symbol(), "moon");
    const NVViewEnv env = NVViewEnv::of(toggle);
    const QColor ink = env[NVRoleKey::text], surface = env[NVRoleKey::surface];
    const QImage shown = toggle->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // How much of the symbol's ink each pixel of the disc shows, by the channel that tells them apart most.
    const auto channel = [](const QColor& c, int i) { return i == 0 ? c.red() : i == 1 ? c.green() : c.blue(); };
    // Starts with red and moves to green or blue only where ink and surface lie further apart. A
    // wide distance makes the share of ink in a half-covered pixel more exact.
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(channel(ink, i) - channel(surface, i)) > std::abs(channel(ink, best) - channel(surface, best)))
            best = i;
    // The sign is kept, so the division below works for dark ink on a light surface as well as the
    // reverse. With ink at 40 and surface at 240 the span is -200, and a pixel of 140 gives -100 /
    // -200 = 0.5.
    const double span = channel(ink, best) - channel(surface, best);
    // A 24 by 24 box around the middle of the disc. It leaves room on every side of a 17-point
    // symbol and keeps the disc's edge out of the sum.
    const QRect mark(QPoint(int(ThemeToggleButton::kSide / 2 - 12), int(ThemeToggleButton::kSide / 2 - 12)), QSize(24, 24));
    double drawn = 0;
    // bottom() and right() name the last row and column inside the box, so the loops include them.
    for (int y = mark.top(); y <= mark.bottom(); ++y)
        for (int x = mark.left(); x <= mark.right(); ++x)
            drawn += std::clamp((channel(shown.pixelColor(x, y), best) - channel(surface, best)) / span, 0.0, 1.0);
    // Adds up the opacity of the bare symbol. A fully covered pixel counts as 1 here as it does in
    // the sum above, so the two totals can be compared directly.
    const auto inkOf = [&](NVSymbols::Weight weight) {
        const QImage symbol = NVSymbols::image(QStringLiteral("moon"), int(ThemeToggleButton::kSymbol), ink, weight)
                                  .convertToFormat(QImage::Format_ARGB32);
        double sum = 0;
        for (int y = 0; y < symbol.height(); ++y)
            for (int x = 0; x < symbol.width(); ++x)
                sum += symbol.pixelColor(x, y).alphaF();
        return sum;
    };
    const double medium = inkOf(NVSymbols::Weight::medium), semibold = inkOf(NVSymbols::Weight::semibold);
    ASSERT_GT(medium, 0);
    EXPECT_NEAR(drawn, medium, medium * 0.03) << "semibold would be " << semibold;
    // Shows that the 3 percent allowed above is narrow enough to tell the weights apart. If medium
    // holds 100, the toggle may hold 97 to 103, while semibold has to be over 105.
    EXPECT_GT(semibold - medium, medium * 0.05);
}

// Three cards across a narrow column: at twice the text a title is wider
// than its card, and breaks inside its word rather than spilling past it.
TEST_F(ThemeCardsTest, EveryTitleStaysInsideItsCardAtEveryTextSize)
{
    // The cards are made without a player here, since only their drawing is looked at. At 380
    // across, each of the three gets less than 127 points, which is what forces long titles to
    // break.
    const QStringList faults = test::faultsInEveryLook([](QWidget* w) { return new ThemeCards(w); }, 380,
                                                       QStringLiteral("theme-cards-narrow"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
} // namespace nv
