// The whole window as start-up wires it, over the engine stand-in: every page
// of the sidebar and of settings at 100 % and 200 % text, light and dark, at
// the window's first size, its narrowest and maximised on a 1600-px screen,
// in a build without the maker's keys and in one signed in with a wallet to
// spend from. A control hidden or cut, a text cut or laid over another, a
// painted text beyond its box, a Tab stop without a whole ring, and a part of
// a page shown as a window of its own before the page held it fail it; its
// pictures (the window, and each page whole) go to screens/walk-*.png.
#include "WiredApp.h"
#include "core/focus/FocusDesk.h"
#include "core/install/Updater.h"
#include "core/shell/AppRouter.h"
#include "core/shell/NVSettingsPage.h"
#include "core/todaydesks/DoorDesk.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVFonts.h"
#include "gui/design/QuobiFonts.h"
#include "gui/shell/MenuBarPanel.h"
#include "gui/shell/MenuBarPanelWindow.h"
#include "support/LayoutFaults.h"
#include "support/PaintedFaults.h"
#include "support/Screens.h"
#include "support/StrayWindows.h"

#include <QApplication>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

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

} // namespace

namespace {

// Walks every place in every look and size; `day` names the pictures.
QStringList walkFaults(const test::WiredApp::Day& start, const QString& day)
{
    // A part of a page shown as a window of its own before the page held it.
    test::StrayWindows strays;
    test::WiredApp app(QStringLiteral("norvale-walk-test-") + day, start);
    MainWindow& window = *app.window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {QStringLiteral("the window never showed")};
    QList<test::WiredApp::Look> looks = test::WiredApp::looks();
    // Back at 100 % every page lays out again, as if it had never been larger.
    looks << test::WiredApp::Look{DynamicTypeSize::large, NVAppearance::Mode::light, "100-again"};
    // Maximised on a 1600 x 1000 screen, the widest a page is laid out in two columns.
    const QSize sizes[] = {MainWindow::kDefaultSize, MainWindow::kMinimumSize, QSize(1600, 960)};
    QStringList faults;
    for (const test::WiredApp::Look& look : looks) {
        look.apply();
        for (const QSize& size : sizes) {
            window.resize(size);
            for (const Place& place : everyPlace()) {
                AppRouter::shared().setTab(place.tab);
                if (place.page)
                    AppRouter::shared().setSettingsPage(*place.page);
                test::WiredApp::settle();
                const QString where = day + u'-' + place.name + u'-' + QLatin1String(look.name) + u'-'
                    + QString::number(size.width());
                for (const QString& f : test::layoutFaults(&window))
                    faults << where + QStringLiteral(": ") + f;
                // The page whole, scrolled-out parts too, and the window round it.
                QStringList painted = test::paintedFaults(&window);
                if (QScrollArea* page = shownPage(window))
                    for (const QString& f : test::paintedFaults(page->widget()))
                        if (!painted.contains(f))
                            painted << f;
                for (const QString& f : painted)
                    faults << where + QStringLiteral(": ") + f;
                // Focus is the same at both widths: looked at once per look.
                if (size == MainWindow::kDefaultSize)
                    for (const QString& f : test::focusFaults(&window) + test::nameFaults(&window))
                        faults << where + QStringLiteral(": ") + f;
                test::saveScreen(&window, QStringLiteral("walk-") + where);
                if (QScrollArea* page = shownPage(window))
                    test::saveScreen(page->widget(), QStringLiteral("walk-") + where + QStringLiteral("-page"));
            }
        }
    }
    for (const QString& f : strays.faults())
        faults << day + QStringLiteral(": ") + f;
    // The panel window (Ctrl+Shift+M) is reached by the same people.
    MenuBarPanel::Sources sources;
    sources.deep = [] { return FocusDesk::shared().deep(); };
    MenuBarPanelWindow panel(MenuBarPanelWindow::Mode::window, app.guard, DoorDesk::shared(), Updater::shared(), sources);
    panel.showScene();
    if (!QTest::qWaitForWindowExposed(&panel))
        return faults << QStringLiteral("the panel window never showed");
    test::WiredApp::settle();
    for (const QString& f : test::nameFaults(&panel))
        faults << day + QStringLiteral("-panel: ") + f;
    return faults;
}

} // namespace

// The walks' pictures draw in the faces the program has, the mascot's among them,
// so a wrong face or a cut shows in them as it would on the screen.
TEST(TextSizeWalkTest, ThePicturesDrawInEveryFaceTheProgramHas)
{
    test::WiredApp app(QStringLiteral("norvale-walk-test-faces"));
    QStringList missing;
    const QMap<QString, bool> product = NVFonts::status();
    const QMap<QString, bool> mascot = QuobiFonts::status();
    for (const QString& face : NVFonts::tokenFaces())
        if (!product.value(face))
            missing << face;
    for (const QString& face : QuobiFonts::faces())
        if (!mascot.value(face))
            missing << face;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

TEST(TextSizeWalkTest, EveryPageHoldsAtEveryTextSizeAndShowsItsFocus)
{
    const QStringList faults = walkFaults({}, QStringLiteral("keyless"));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

// Signed in with a wallet: the wallet page's statement and spending, the account's rows.
TEST(TextSizeWalkTest, EveryPageHoldsWithAWalletToSpendFrom)
{
    test::WiredApp::Day day;
    day.wallet = true;
    const QStringList faults = walkFaults(day, QStringLiteral("wallet"));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}
