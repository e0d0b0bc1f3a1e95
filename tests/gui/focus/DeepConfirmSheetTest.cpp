// The Deep Focus confirm sheet against the engine stand-in: keyboard only,
// sites added with Return and removed, an installed app added through the
// chooser, a goal typed, and the start that runs the session at the engine;
// a typed site the engine refuses stops the start; a signed-out answer goes
// back to the focus page in Deep mode, with no length picked. Signed out, Start
// is dimmed and the reason closes the scrolling content. Then its pictures.
#include "gui/focus/DeepConfirmSheet.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/focus/NVFocusGoals.h"
#include "core/kit/V3Clock.h"
#include "gui/focus/DeepConfirmContent.h"
#include "gui/focus/FlowChips.h"
#include "gui/focus/FocusGoalsEditor.h"
#include "gui/focus/FocusPageSheet.h"
#include "gui/focus/FocusSheetsHost.h"
#include "gui/focus/FocusPageLive.h"
#include "gui/focus/FocusText.h"
#include "gui/design/NVAppearance.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVUnsentText.h"
#include "gui/kit/QuobiWait.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Theme.h"
#include "support/Screens.h"
#include "support/XdgHome.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace nv;

namespace {

const QString kEditor = QStringLiteral("org.example.Editor");

struct Confirm {
    test::FocusPageLive l;
    test::XdgHome home;
    int closed = 0;
    DeepConfirmSheet* sheet = nullptr;

    explicit Confirm(qint64 minutes = 25, bool signIn = true, QuobiMode mode = QuobiMode::light)
    {
        home.entry("system", "us.zoom.Zoom", "[Desktop Entry]\nType=Application\nName=Zoom\n");
        home.entry("home", kEditor, "[Desktop Entry]\nType=Application\nName=Editor\n");
        if (signIn) {
            EXPECT_TRUE(l.signIn());
        }
        sheet = new DeepConfirmSheet(minutes, [this] { ++closed; }, *l.state, *l.s.desk, l.router,
                                     [](QWidget*) { return std::optional<QString>(kEditor); }, {}, &l.window);
        v3Theme(sheet, QuobiWorld::free, mode, QString("en"));
        sheet->open();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
        QApplication::setActiveWindow(sheet);
    }
    ~Confirm() { delete sheet; }
    DeepConfirmContent* c() const { return sheet->content(); }
    QString t(const char* key) const { return V3Words{"en"}.t(QString::fromLatin1(key)); }
    void typeSite(const QString& site)
    {
        c()->siteField()->setFocus();
        QTest::keyClicks(c()->siteField(), site);
    }
    bool sitesAre(const QStringList& sites)
    {
        return nv::test::waitUntil([&] { return l.s.desk->deep().allowedSites == sites; }, 10000);
    }
};

} // namespace

TEST(DeepConfirmSheetTest, KeyboardOnlyToARunningSession)
{
    Confirm f;
    // The stored list is empty: the installed call apps come first.
    EXPECT_EQ(f.sheet->apps(), QStringList{"us.zoom.Zoom"});
    ASSERT_TRUE(f.sheet->model().canStart);

    f.typeSite("https://www.News.example.org/today");
    QTest::keyClick(f.c()->siteField(), Qt::Key_Return);
    ASSERT_TRUE(f.sitesAre({"news.example.org"}));
    EXPECT_TRUE(f.c()->siteField()->text().isEmpty());
    f.typeSite("docs.example.com");
    QTest::keyClick(f.c()->siteField(), Qt::Key_Return);
    ASSERT_TRUE(f.sitesAre({"news.example.org", "docs.example.com"}));
    // An already listed site clears the field with no command.
    const int sets = f.l.s.sent("deep", "allow-set");
    f.typeSite("news.example.org");
    QTest::keyClick(f.c()->siteField(), Qt::Key_Return);
    EXPECT_TRUE(f.c()->siteField()->text().isEmpty());
    EXPECT_EQ(f.l.s.sent("deep", "allow-set"), sets);

    // Remove the first site from its chip's button.
    ASSERT_TRUE(nv::test::waitUntil([&] { return f.c()->siteChips()->chips().size() == 2; }));
    QAbstractButton* remove = f.c()->siteChips()->removeButton(0);
    EXPECT_EQ(remove->accessibleName(), "Remove news.example.org");
    remove->setFocus(Qt::TabFocusReason);
    QTest::keyClick(remove, Qt::Key_Space);
    ASSERT_TRUE(f.sitesAre({"docs.example.com"}));

    // Add an app from the chooser.
    f.c()->addAppButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.c()->addAppButton(), Qt::Key_Space);
    EXPECT_EQ(f.sheet->apps(), (QStringList{"us.zoom.Zoom", kEditor}));
    EXPECT_EQ(f.c()->appChips()->items().last().text, "Editor");

    // A goal, then Start.
    QLineEdit* goal = f.c()->goalsEditor()->fields()[0]->input();
    goal->setFocus();
    QTest::keyClicks(goal, "Finish the report");
    f.c()->startButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.c()->startButton(), Qt::Key_Space);
    EXPECT_TRUE(f.sheet->starting());
    EXPECT_FALSE(f.c()->startButton()->isEnabled());
    ASSERT_TRUE(f.c()->waitLine());
    ASSERT_TRUE(nv::test::waitUntil([&] { return f.closed == 1; }, 10000));

    EXPECT_EQ(f.l.s.sent("deep", "start"), 1);
    ASSERT_TRUE(f.l.s.desk->deep().session);
    const QDateTime end = *f.l.s.desk->deep().session->endsAt;
    EXPECT_EQ(f.l.s.toast(),
              V3Words{"en"}.t("toast.deepPaused", {QuobiStrings::Arg::text(V3Clock::hhmm(end, QTimeZone::systemTimeZone()))}));
    EXPECT_EQ(Prefs::shared().list(FocusDesk::kAppAllowKey), QJsonArray({"us.zoom.Zoom", kEditor}));
    ASSERT_EQ(NVFocusGoals::shared().goals().size(), 1);
    EXPECT_EQ(NVFocusGoals::shared().goals()[0].text, "Finish the report");
    EXPECT_EQ(NVFocusGoals::shared().until(), end);
}

// A goal typed for a session not started yet is lost by a quit: a quit asked
// for (a later launch's, the updater's) finds it among the text typed and not
// sent, which the person is asked about first, whichever line holds it.
TEST(DeepConfirmSheetTest, ATypedGoalIsTextAQuitAsksAbout)
{
    Confirm f;
    EXPECT_EQ(NVUnsentText::first(), nullptr) << "no goal typed";
    for (NVField* field : f.c()->goalsEditor()->fields()) {
        SCOPED_TRACE(field->input()->accessibleName().toStdString());
        field->input()->setFocus();
        QTest::keyClicks(field->input(), "read chapter 4");
        EXPECT_EQ(NVUnsentText::first(), field);
        field->setText({});
    }
    EXPECT_EQ(NVUnsentText::first(), nullptr) << "blank goals hold nothing";
}

// The end the title names moves with the clock while the sheet stays open,
// so it is the end the session then gets.
TEST(DeepConfirmSheetTest, TheEndItNamesMovesWithTheClock)
{
    Confirm f;
    const auto title = [&f] {
        const QDateTime end = f.l.s.clock.now().addSecs(25 * 60);
        return f.t("deep.confirmTitle").replace(QStringLiteral("%1$@"), V3Clock::hhmm(end, QTimeZone::systemTimeZone()));
    };
    EXPECT_EQ(f.c()->title()->text(), title());
    f.l.s.clock.advance(61);
    EXPECT_TRUE(nv::test::waitUntil([&] { return f.c()->title()->text() == title(); }, 5000))
        << f.c()->title()->text().toStdString();
}

TEST(DeepConfirmSheetTest, ARefusedTypedSiteStopsTheStartAndASignedOutAnswerGoesBack)
{
    {
        Confirm f;
        f.l.s.world.failAllowSets(0, 1);
        f.typeSite("blocked.example.org");
        f.sheet->start();
        ASSERT_TRUE(nv::test::waitUntil([&] { return !f.sheet->starting(); }, 10000));
        EXPECT_EQ(f.sheet->failure(), f.t("deep.allowBad"));
        EXPECT_EQ(f.c()->notes(), QStringList{f.t("deep.allowBad")});
        EXPECT_EQ(f.c()->siteField()->text(), "blocked.example.org");
        EXPECT_EQ(f.l.s.sent("deep", "start"), 0);
        EXPECT_EQ(f.closed, 0);

        // An invalid typed site stops it at once.
        f.c()->siteField()->clear();
        f.typeSite("not a site");
        f.sheet->start();
        EXPECT_FALSE(f.sheet->starting());
        EXPECT_EQ(f.sheet->failure(), f.t("deep.allowBad"));
    }
    {
        Confirm f;
        // The engine says the account is gone; a build with accounts sends
        // the person back to sign in, one without says the start failed.
        f.l.s.desk->setDeepSend([](const QString&, const QMap<QString, QString>&) {
            FocusReply r;
            r.code = QStringLiteral("signed_out");
            r.message = QStringLiteral("Sign in first.");
            return r;
        });
        f.sheet->start();
        ASSERT_TRUE(nv::test::waitUntil([&] { return !f.sheet->starting(); }, 10000));
        EXPECT_FALSE(f.l.router.sheet());
        EXPECT_EQ(f.sheet->failure(), V3Words{"en"}.t("deep.startFailed", {QuobiStrings::Arg::text("Sign in first.")}));
    }
}

TEST(DeepConfirmSheetTest, ASignedOutStartInABuildWithAccountsReturnsToTheFocusPage)
{
    test::FocusPageLive l(true);
    ASSERT_TRUE(l.signIn());
    DeepConfirmSheet sheet(25, {}, *l.state, *l.s.desk, l.router, {}, {}, &l.window);
    l.s.desk->setDeepSend([](const QString&, const QMap<QString, QString>&) {
        FocusReply r;
        r.code = QStringLiteral("signed_out");
        return r;
    });
    sheet.start();
    ASSERT_TRUE(nv::test::waitUntil([&] { return l.router.sheet().has_value(); }, 10000));
    EXPECT_EQ(l.router.sheet()->kind, FocusSheet::Kind::focusPageDeep);
    EXPECT_FALSE(sheet.failure());
}

// Signed out, the reason why Start is off closes the scrolling content, after
// the lists; the pinned foot holds only the buttons.
TEST(DeepConfirmSheetTest, SignedOutTheReasonClosesTheScrollingContent)
{
    Confirm f(25, false);
    V3Button* start = f.c()->startButton();
    ASSERT_FALSE(start->isEnabled());
    QTest::qWait(50);
    // Its face, above the label, keeps its own colour at half opacity, as every disabled key does.
    const QImage face = start->grab().toImage();
    for (int x = 20; x < face.width() - 20; x += 10) {
        EXPECT_NEAR(face.pixelColor(x, 6).alphaF(), 0.5, 0.03) << x;
        EXPECT_GT(face.pixelColor(x, 6).hsvSaturation(), 40) << x;
    }
    auto* reason = f.sheet->findChild<FocusText*>("nv.deep.needsOnline");
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->text(), f.t("deep.needsSignIn"));
    EXPECT_TRUE(reason->isVisibleTo(f.sheet));
    bool scrolled = false;
    for (QScrollArea* scroll : f.sheet->findChildren<QScrollArea*>())
        scrolled = scrolled || scroll->isAncestorOf(reason);
    EXPECT_TRUE(scrolled) << "in the scrolling content";
    EXPECT_FALSE(start->parentWidget()->isAncestorOf(reason)) << "not in the foot with the buttons";
    auto* field = f.c()->siteField();
    EXPECT_GT(reason->mapTo(f.sheet, QPoint(0, 0)).y(), field->mapTo(f.sheet, QPoint(0, 0)).y()) << "after the lists";
    EXPECT_FALSE(test::saveScreen(f.sheet, "deep-confirm-signed-out").isEmpty());
}

// Back (Escape) brings up the focus page in Deep mode, fresh: no length picked.
TEST(DeepConfirmSheetTest, EscapeGoesBackToTheChooserWithNoLengthPicked)
{
    test::FocusPageLive l;
    ASSERT_TRUE(l.signIn());
    FocusSheetsHost host(l.router, *l.state, &l.window);
    l.router.setSheet(FocusSheet::deepConfirm(25));
    QDialog* confirm = host.current();
    ASSERT_TRUE(qobject_cast<DeepConfirmSheet*>(confirm));
    QApplication::setActiveWindow(confirm);
    ASSERT_TRUE(QTest::qWaitForWindowActive(confirm));
    QTest::keyClick(confirm, Qt::Key_Escape);
    auto* page = qobject_cast<FocusPageSheet*>(host.current());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->mode(), FocusPageModel::Mode::deep);
    EXPECT_EQ(page->picked(), std::nullopt);
}

// A build without the server's keys sells no break: its sheet names no price
// and no paid break, where a build with them names the break's price. At
// every text size the keyless sheet's pictures are kept.
TEST(DeepConfirmSheetTest, ABuildWithoutTheServersKeysNamesNoPrice)
{
    const DynamicTypeSize before = NVAppearance::shared().textSize();
    const struct {
        const char* name;
        bool keys;
        DynamicTypeSize size;
        const char* picture;
    } builds[] = {
        {"with keys", true, DynamicTypeSize::large, nullptr},
        {"keyless, 100 %", false, DynamicTypeSize::large, "deep-confirm-keyless-100"},
        {"keyless, 200 %", false, DynamicTypeSize::accessibility2, "deep-confirm-keyless-200"},
    };
    for (const auto& c : builds) {
        SCOPED_TRACE(c.name);
        NVAppearance::shared().setTextSize(c.size);
        test::FocusPageLive l(c.keys, !c.keys);
        ASSERT_TRUE(l.signIn());
        ASSERT_EQ(l.state->walletRuns(), c.keys);
        ASSERT_TRUE(l.s.desk->pricing());
        DeepConfirmSheet sheet(25, {}, *l.state, *l.s.desk, l.router, {}, {}, &l.window);
        v3Theme(&sheet, QuobiWorld::free, QuobiMode::light, QString("en"));
        sheet.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        QTest::qWait(50);
        QStringList shown;
        for (const QLabel* label : sheet.findChildren<QLabel*>())
            if (label->isVisibleTo(&sheet))
                shown << label->text();
        const QString all = shown.join(u'\n');
        EXPECT_EQ(all.contains(u'₹'), c.keys) << all.toStdString();
        EXPECT_EQ(all.contains(V3Words{"en"}.t("deep.r.computerExit")), c.keys) << "no paid way out where none is sold";
        if (!c.keys) {
            EXPECT_TRUE(all.contains(V3Words{"en"}.t("deep.noBreakHere"))) << all.toStdString();
            EXPECT_FALSE(test::saveScreen(&sheet, QLatin1String(c.picture)).isEmpty());
        }
    }
    NVAppearance::shared().setTextSize(before);
}

TEST(DeepConfirmSheetTest, Screens)
{
    QWidget board;
    auto* row = new QHBoxLayout(&board);
    int oneSiteGap = 0;
    for (const QuobiMode mode : {QuobiMode::light, QuobiMode::dark}) {
        for (int shot = 0; shot < 4; ++shot) {
            Confirm f(shot == 1 ? 0 : 25, shot != 3, mode);
            if (shot == 1) {
                QStringList sites;
                for (int i = 0; i < 20; ++i)
                    sites << QStringLiteral("site%1.example.com").arg(i);
                test::Answered done;
                f.l.s.desk->replaceSites(sites, done.done());
                ASSERT_TRUE(done.wait());
                EXPECT_FALSE(f.c()->siteField()->isEnabled());
            }
            if (shot == 2) {
                f.l.s.desk->setDeepSend([](const QString&, const QMap<QString, QString>&) {
                    QThread::msleep(800);
                    return FocusReply::unreachable();
                });
                f.sheet->start();
                ASSERT_TRUE(f.c()->waitLine());
            }
            QTest::qWait(80);
            if (shot < 2) {
                // One leading column 12 apart, every part as tall as it draws, with one site or twenty.
                FocusGoalsEditor* goals = f.c()->goalsEditor();
                ASSERT_TRUE(goals);
                const auto top = [&](QWidget* w) { return w->mapTo(f.c(), QPoint(0, 0)).y(); };
                const int labelGap = top(goals->fields().first()) - top(goals->findChild<FocusText*>());
                if (shot == 0)
                    oneSiteGap = labelGap;
                EXPECT_EQ(labelGap, oneSiteGap);
                EXPECT_EQ(top(goals) - (top(f.c()->rowsCard()) + f.c()->rowsCard()->height()), 12);
                QWidget* lists = f.c()->findChild<QWidget*>("nv.deep.allowLists");
                EXPECT_EQ(top(lists) - (top(goals) + goals->height()), 12);
                EXPECT_LE(goals->height(), goals->sizeHint().height());
                // Every site's chip stands inside the list, which is as tall as its rows.
                FlowChips* sites = f.c()->siteChips();
                if (!sites->chips().isEmpty()) {
                    EXPECT_EQ(sites->height(), sites->heightForWidth(sites->width()));
                }
                for (QWidget* chip : sites->chips())
                    EXPECT_TRUE(sites->rect().contains(chip->geometry())) << chip->accessibleName().toStdString();
            }
            for (QWidget* part : {static_cast<QWidget*>(f.sheet), static_cast<QWidget*>(f.c())}) {
                auto* label = new QLabel(&board);
                label->setPixmap(part->grab());
                row->addWidget(label, 0, Qt::AlignTop);
            }
            if (shot == 2) {
                ASSERT_TRUE(nv::test::waitUntil([&] { return !f.sheet->starting(); }, 10000));
            }
        }
    }
    board.adjustSize();
    EXPECT_FALSE(test::saveScreen(&board, "deep-confirm").isEmpty());
}
