// Which language's letters each view's mascot styles follow, with the chosen,
// the interface and the mascot's language all apart (Japanese picked in beta,
// Hindi shown, Hinglish spoken): the skin's type drawn directly follows the
// chosen language, the scene's type the mascot's.
#include "core/display/NVDoorStatus.h"
#include "core/display/NVSector.h"
#include "core/display/NVWalletSlot.h"
#include "core/l10n/L10nFixture.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/SceneInputs.h"
#include "core/todaydesks/FreeStep.h"
#include "gui/design/AppFonts.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/display/NVDoorCard.h"
#include "gui/display/NVSectorCard.h"
#include "gui/focus/FocusChoiceCard.h"
#include "gui/focus/FocusLockSheet.h"
#include "gui/mascot/SceneDriver.h"
#include "gui/mascot/SettingsPeek.h"
#include "gui/mascot/StreakMinutesChart.h"
#include "gui/mascot/StreakPageView.h"
#include "gui/mascot/TodaySceneView.h"
#include "gui/today/FreeStepView.h"
#include "gui/today/TodayDay.h"
#include "support/Screens.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

namespace {

namespace T = QuobiTokens::Typography;

// The family a style should be drawn in for a script. Only the family is compared, never the point
// size, so resolving at the large size serves the rounds at the bigger text size as well.
QString family(const QuobiTextStyle& style, QuobiScript script)
{
    return style.macSetting(DynamicTypeSize::large, script).font().family();
}

// One JSON object with three entries, each holding its text in English, Hindi and Hinglish. The
// braces and the commas between entries are put in by hand, so a further entry needs its own
// comma.
QByteArray strings()
{
    const auto texts = [](const char* key, const char* en, const char* hi, const char* hinglish) -> QByteArray {
        return QByteArray("\"") + key + "\":" + test::L10nFixture::translated({{"en", en}, {"hi", hi}, {"hi-Latn", hinglish}});
    };
    return "{" + texts("settings.boo", "Boo!", "भाउ!", "Bhau!") + ","
           + texts("free.confirm.nowTitle", "Open it now?", "अभी खोलें?", "Abhi kholein?") + ","
           + texts("free.confirm.nowLine", "Three minutes, once.", "तीन मिनट, एक बार।", "Teen minute, ek baar.") + "}";
}

} // namespace

TEST(TextLanguageTest, EachViewSetsItsMascotTypeInItsLanguagesScript)
{
    AppFonts::registerAll();
    test::L10nFixture l10n;
    // Set before any view is made, so that each is built with the three languages already apart.
    l10n.threeLanguagesApart(strings());
    // The comparisons below tell something only if the scripts really give different families.
    // Devanagari, the script of the language shown, must differ from both expected ones, or a view
    // that wrongly followed the interface language would pass.
    for (const QuobiTextStyle& style : {T::label, T::row, T::doorTitle, T::sheetTitle, T::numberLg}) {
        ASSERT_NE(family(style, QuobiScript::latn), family(style, QuobiScript::deva));
        ASSERT_NE(family(style, QuobiScript::jpan), family(style, QuobiScript::deva));
    }

    test::guard::Store store;
    GuardState& g = test::writeDay(store, test::TodayDay::underway);
    QuobiMemory memory(nullptr);
    test::SceneDriver driver;

    for (const auto& [size, name] : {std::pair{DynamicTypeSize::large, "text-languages-100"},
                                     std::pair{DynamicTypeSize::accessibility2, "text-languages-200"}}) {
        SCOPED_TRACE(name);
        // The text size is shared by the whole process, so it is set before the round's views are
        // made and put back to large after the last round.
        NVAppearance::shared().setTextSize(size);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* door = new NVDoorCard(NVDoorKind::now, NVDoorStatus::available(QStringLiteral("3 min")));
        NVSector sector;
        sector.key = NVSector::Key::yt;
        sector.state = NVSector::State::open(600);
        sector.allowanceSeconds = 900;
        auto* card = new NVSectorCard({sector, {}, {}, NVWalletSlot::hidden(), false});
        SceneInputs day;
        day.hour = 12;
        day.minutesLeft = 7;
        auto* scene = new TodaySceneView(day, [] {});
        scene->setFixedSize(TodaySceneView::kIdealWidth, TodaySceneView::kIdealHeight);
        auto* steps = new FreeStepView(QStringLiteral("youtube.com"), g, test::idleDoors(), {});
        steps->setStep(FreeStep::confirm(NVDoorKind::now));
        auto* peek = new SettingsPeek(false, nullptr, driver.timing(), &memory);
        // The layout already belongs to the window, so adding a view hands it over and the window
        // deletes it at the end of the round. The casts give the list the one element type it
        // needs.
        for (QWidget* w : {static_cast<QWidget*>(door), static_cast<QWidget*>(card), static_cast<QWidget*>(scene),
                           static_cast<QWidget*>(steps), static_cast<QWidget*>(peek)})
            column->addWidget(w);
        column->addStretch(1);
        nvRoot(&window);
        // A layout whose height does not depend on its width answers with -1 here; the size hint
        // then gives the height.
        const int tall = window.heightForWidth(520);
        window.resize(520, tall > 0 ? tall : window.sizeHint().height());
        window.show();
        QApplication::processEvents();
        peek->tap();
        // The peek runs on the driver's time, not the real clock, so the bubble's delay is passed
        // by hand, with 0.6 to spare, before its type is read.
        driver.advance(SettingsPeek::kBooDelay + 0.6);
        // The sheet has the window as parent yet lives on the stack. Declared after the window, it
        // is destroyed first and takes itself off the window's children; the other way round, the
        // window would delete it.
        FocusLockSheet lock(g, {}, &window);
        lock.open();
        QApplication::processEvents();
        // The table below takes the first tile, which an empty list does not have.
        ASSERT_FALSE(lock.tiles().isEmpty());
        StreakPageView page(g, {}, nullptr, {{}, &memory, nullptr});
        nvRoot(&page);
        page.resize(600, 1900);
        page.show();
        QApplication::processEvents();

        const auto labelFont = [](const QWidget* root, const char* path) {
            const QWidget* at = root;
            for (const QString& part : QString::fromLatin1(path).split(u'/'))
                at = at ? at->findChild<QWidget*>(part) : nullptr;
            return at ? at->font().family() : QStringLiteral("<none>");
        };
        struct Row {
            const char* view;
            QString drawn;
            QuobiTextStyle style;
            QuobiScript script;
        };
        // The door card and the lock tile are drawn in the chosen language's Japanese type, the
        // other views in the Latin letters of Hinglish. The drawn families are read here, while
        // all the views are still alive.
        const Row rows[] = {
            {"door badge", door->badgeSetting().font().family(), T::doorTitle, QuobiScript::jpan},
            {"door pill", door->pillSetting().font().family(), T::label, QuobiScript::jpan},
            {"focus lock tile time", lock.tiles().first()->findChild<QLabel*>()->font().family(), T::numberLg,
             QuobiScript::jpan},
            {"sector figure", labelFont(card, "figure"), T::numberLg, QuobiScript::latn},
            {"sector foot", labelFont(card, "foot"), T::small, QuobiScript::latn},
            {"scene bubble", scene->bubbleSetting().font().family(), T::row, QuobiScript::latn},
            {"scene chip", scene->chipSetting().font().family(), T::label, QuobiScript::latn},
            {"free step title", labelFont(steps, "header/title"), T::sheetTitle, QuobiScript::latn},
            {"free step line", labelFont(steps, "header/line"), T::body, QuobiScript::latn},
            {"peek bubble", peek->booSetting().font().family(), T::label, QuobiScript::latn},
            {"streak day", labelFont(&page, "day.1"), T::label, QuobiScript::latn},
            {"chart values", StreakMinutesChart::valueFont(&page).family(), T::label, QuobiScript::latn},
        };
        for (const Row& row : rows)
            EXPECT_EQ(row.drawn.toStdString(), family(row.style, row.script).toStdString()) << row.view;
        EXPECT_FALSE(test::saveScreen(&window, QString::fromLatin1(name)).isEmpty());
        EXPECT_FALSE(test::saveScreen(&page, QString::fromLatin1(name) + QStringLiteral("-streak")).isEmpty());
        EXPECT_FALSE(test::saveScreen(&lock, QString::fromLatin1(name) + QStringLiteral("-focus-lock")).isEmpty());
    }
    NVAppearance::shared().setTextSize(DynamicTypeSize::large);
}
