// The whole window as start-up wires it, over the engine stand-in: every page
// of the sidebar and of settings at 100 % and 200 % text, light and dark, at
// the window's first size and its narrowest. A control hidden or cut, a text
// cut or laid over another, and a Tab stop without a whole ring fail it; its
// pictures (the window, and each page whole) go to screens/walk-*.png.
#include "app/AccountWiring.h"
#include "app/AppParts.h"
#include "app/DiagnosticsWiring.h"
#include "app/FocusWiring.h"
#include "app/GrowthWiring.h"
#include "app/MainWindow.h"
#include "app/ProtectionWiring.h"
#include "app/RulesWiring.h"
#include "app/SettingsWiring.h"
#include "app/StudyWiring.h"
#include "app/SupportWiring.h"
#include "app/TodayWiring.h"
#include "app/WalletWiring.h"
#include "app/WidgetsWiring.h"
#include "core/base/Async.h"
#include "core/base/Prefs.h"
#include "core/shell/AppRouter.h"
#include "core/shell/NVSettingsPage.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVFonts.h"
#include "gui/design/NVRootModifier.h"
#include "gui/settings/SettingsSections.h"
#include "gui/settings/SettingsSheet.h"
#include "gui/shell/AppDelegate.h"
#include "gui/shell/NVPages.h"
#include "platform/SingleInstance.h"
#include "support/LayoutFaults.h"
#include "support/Screens.h"
#include "support/SimDay.h"

#include <QApplication>
#include <QJsonObject>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace nv;

namespace {

// Start-up's wiring in this process, in start-up's order, over a healthy day.
struct WiredApp {
    test::SimDay day;
    GuardState guard{GuardState::Backend::live(), {}, test::SimDay::lookWhenAsked()};
    platform::SingleInstance instance{QStringLiteral("norvale-walk-test")};
    AppDelegate delegate;
    AppParts parts{*qApp, instance, delegate, guard};
    std::unique_ptr<MainWindow> window;

    WiredApp()
    {
        NVFonts::registerFonts();
        nvRootEveryWindow();
        day.world.setAccount(QJsonObject{{QStringLiteral("linked"), true}, {QStringLiteral("device_id"), QStringLiteral("d1")},
                                         {QStringLiteral("user"), QJsonObject{{QStringLiteral("email_masked"), QStringLiteral("a•••@example.com")}}}});
        guard.refresh();
        ProtectionWiring::wire(parts);
        DiagnosticsWiring::wire(parts);
        RulesWiring::wire(parts);
        TodayWiring::wire(parts);
        WalletWiring::wire(parts);
        SettingsWiring::wire(parts);
        StudyWiring::wire(parts);
        GrowthWiring::wire(parts);
        window = std::make_unique<MainWindow>(guard);
        parts.window = window.get();
        FocusWiring::wire(parts);
        AccountWiring::wire(parts);
        WidgetsWiring::wire(parts);
        SupportWiring::wire(parts);
    }
    ~WiredApp()
    {
        window.reset();
        AppRouter::shared().setSettingsPage(NVSettingsPage::root);
        AppRouter::shared().setTab(NVDestination::today);
        NVPages::resetForTests();
        SettingsSections::resetForTests();
        SettingsSheets::resetForTests();
        day.engine->stop();
        nv::backgroundPool().waitForDone();
        QCoreApplication::processEvents();
        Prefs::shared().remove("nv.appearance");
        Prefs::shared().remove("nv.textSize");
        NVAppearance::resetSharedForTests();
    }
};

struct Place {
    NVDestination tab;
    std::optional<NVSettingsPage> page;
    QString name;
};

QList<Place> everyPlace()
{
    QList<Place> out;
    for (NVDestination d : {NVDestination::today, NVDestination::progress, NVDestination::wallet})
        out << Place{d, std::nullopt, rawValue(d)};
    for (NVSettingsPage p : NVSettingsPages::allCases())
        out << Place{NVDestination::settings, p, QStringLiteral("settings-") + NVSettingsPages::rawValue(p)};
    return out;
}

// The page on screen: the widest scroll area shown (the sidebar's is narrower).
QScrollArea* shownPage(QWidget& window)
{
    QScrollArea* best = nullptr;
    for (QScrollArea* area : window.findChildren<QScrollArea*>())
        if (area->isVisible() && area->widget() && (!best || area->width() > best->width()))
            best = area;
    return best;
}

void settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
}

} // namespace

TEST(TextSizeWalkTest, EveryPageHoldsAtEveryTextSizeAndShowsItsFocus)
{
    WiredApp app;
    MainWindow& window = *app.window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    struct Look {
        DynamicTypeSize size;
        NVAppearance::Mode mode;
        const char* name;
    };
    const Look looks[] = {
        {DynamicTypeSize::large, NVAppearance::Mode::light, "100"},
        {DynamicTypeSize::accessibility2, NVAppearance::Mode::light, "200"},
        {DynamicTypeSize::accessibility2, NVAppearance::Mode::dark, "200-dark"},
        // Back at 100 % every page lays out again, as if it had never been larger.
        {DynamicTypeSize::large, NVAppearance::Mode::light, "100-again"},
    };
    const QSize sizes[] = {MainWindow::kDefaultSize, MainWindow::kMinimumSize};
    QStringList faults;
    for (const Look& look : looks) {
        NVAppearance::shared().setMode(look.mode);
        NVAppearance::shared().setTextSize(look.size);
        for (const QSize& size : sizes) {
            window.resize(size);
            for (const Place& place : everyPlace()) {
                AppRouter::shared().setTab(place.tab);
                if (place.page)
                    AppRouter::shared().setSettingsPage(*place.page);
                settle();
                const QString where = place.name + u'-' + QLatin1String(look.name) + u'-' + QString::number(size.width());
                for (const QString& f : test::layoutFaults(&window))
                    faults << where + QStringLiteral(": ") + f;
                // Focus is the same at both widths: looked at once per look.
                if (size == MainWindow::kDefaultSize)
                    for (const QString& f : test::focusFaults(&window))
                        faults << where + QStringLiteral(": ") + f;
                test::saveScreen(&window, QStringLiteral("walk-") + where);
                if (QScrollArea* page = shownPage(window))
                    test::saveScreen(page->widget(), QStringLiteral("walk-") + where + QStringLiteral("-page"));
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}
