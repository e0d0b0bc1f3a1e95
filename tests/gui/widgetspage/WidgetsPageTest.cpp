#include "gui/widgetspage/WidgetsPage.h"
#include "support/Patience.h"

#include "core/l10n/L10nFixture.h"
#include "core/l10n/QuobiLocale.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVScrollBarStyle.h"
#include "gui/today/TodayDay.h"
#include "gui/widgets/NVWidgetFrame.h"
#include "gui/widgets/NVWidgetLabel.h"
#include "support/Gallery.h"
#include "support/LayoutFaults.h"
#include "support/PaintedFaults.h"
#include "support/Screens.h"
#include "support/SimDay.h"
#include "support/TabFocus.h"
#include "support/VisibleTexts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QProcess>
#include <QRegularExpression>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

#include <algorithm>


using namespace nv;
using test::TodayDay;

namespace {

// The page over a day of the stand-in's, shown.
struct ShownPage {
    test::guard::Store store;
    GuardState& guard;
    WidgetsPage page;

    explicit ShownPage(TodayDay day) : guard(test::writeDay(store, day)), page(guard, {})
    {
        page.show();
        QTest::qWait(10);
    }
};

} // namespace

TEST(WidgetsPageTest, PreviewsFollowTheStateAndReturnCloses)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::underway);
    QList<QUrl> opened;
    WidgetsPage page(g, [&](const QUrl& u) { opened << u; });
    page.show();
    QTest::qWait(10);
    EXPECT_EQ(page.size(), QSize(WidgetsPage::kWidth, WidgetsPage::kHeight));
    ASSERT_TRUE(page.preview(0) && page.preview(1));
    EXPECT_EQ(page.preview(0)->size(), QSize(170, 170));
    EXPECT_EQ(page.preview(1)->size(), QSize(364, 170));
    ASSERT_TRUE(page.preview(0)->view()->input().snapshot);
    EXPECT_EQ(page.preview(0)->view()->input().snapshot->setup, NVWidgetSnapshot::Setup::ready);
    // The engine stops answering: both previews say so at once.
    *s.ping.ok = false;
    s.ping.gate->release(10);
    g.refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !g.engineRunning(); }, 5000));
    QTest::qWait(10);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(page.preview(i)->view()->input().snapshot->setup, NVWidgetSnapshot::Setup::engineStopped);
        EXPECT_TRUE(test::visibleTexts(page.preview(i)).contains(page.preview(i)->view()->input().snapshot->improvement->words.notAnswering));
    }
    // "Add to desktop" under each preview hands the widget program its family.
    QList<QStringList> runs;
    page.setAddToDesktop([&](const QStringList& arguments) {
        runs << arguments;
        return true;
    });
    for (const char* family : {"small", "medium"}) {
        auto* add = page.findChild<QAbstractButton*>(QStringLiteral("add-") + QLatin1String(family));
        ASSERT_TRUE(add) << family;
        add->click();
    }
    EXPECT_EQ(runs, (QList<QStringList>{{"--add", "small"}, {"--add", "medium"}}));
    QSignalSpy closed(&page, &QDialog::accepted);
    QTest::keyClick(&page, Qt::Key_Return);
    EXPECT_EQ(closed.count(), 1);
}

// Both previews are drawn at 0.86 about the centre of their stage, which
// keeps its full size in the band: the band shows its own meadow where a
// full-size preview would reach, and the preview's own face a little inside.
TEST(WidgetsPageTest, ThePreviewsAreDrawnSmallerAboutTheirCentre)
{
    ShownPage shown(TodayDay::underway);
    WidgetsPage& page = shown.page;
    auto* band = page.findChild<QWidget*>("previews");
    ASSERT_TRUE(band);
    const QImage drawn = band->grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    const auto inBand = [&](QPoint atPage) {
        return drawn.pixelColor((QPointF(band->mapFrom(&page, atPage)) * ratio).toPoint());
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        NVWidgetFrame* frame = page.preview(i);
        const QRect full(frame->mapTo(&page, QPoint(0, 0)), frame->size());
        const QRect small = page.drawnPreview(i);
        EXPECT_NEAR(small.width(), full.width() * 0.86, 1);
        EXPECT_NEAR(small.height(), full.height() * 0.86, 1);
        // Inside the band, with all of the smaller drawing in sight.
        EXPECT_TRUE(QRect(band->mapTo(&page, QPoint(0, 0)), band->size()).contains(small));
        // The face's own colour under the middle of its top edge, where it is drawn.
        const QImage face = frame->grab().toImage();
        const QColor own = face.pixelColor((QPointF(face.width() / ratio / 2, 8) * ratio).toPoint());
        const QColor at = inBand(QPoint(small.center().x(), small.top() + 7));
        EXPECT_LE(std::abs(at.red() - own.red()) + std::abs(at.green() - own.green()) + std::abs(at.blue() - own.blue()), 24)
            << at.name().toStdString() << " " << own.name().toStdString();
        // Where the full-size face would start, the band shows through.
        const QColor outside = inBand(QPoint(full.center().x(), full.top() + 3));
        EXPECT_GT(std::abs(outside.red() - own.red()) + std::abs(outside.green() - own.green())
                      + std::abs(outside.blue() - own.blue()), 24)
            << outside.name().toStdString();
    }
    // The space between them shrinks with them.
    EXPECT_NEAR(page.drawnPreview(1).left() - page.drawnPreview(0).right(), 16 * 0.86, 1.5);
}

// Each "Add to desktop" stands under its own preview and says which size it
// adds; a widget program that cannot start is named in a line under them.
TEST(WidgetsPageTest, EachAddButtonStandsUnderItsPreviewAndSaysWhenNothingStarted)
{
    ShownPage shown(TodayDay::underway);
    WidgetsPage& page = shown.page;
    QStringList names;
    for (int i = 0; i < 2; ++i) {
        const char* family = i == 0 ? "small" : "medium";
        auto* add = page.findChild<QAbstractButton*>(QStringLiteral("add-") + QLatin1String(family));
        ASSERT_TRUE(add) << family;
        const QRect preview = page.drawnPreview(i);
        const QPoint centre = add->mapTo(&page, add->rect().center());
        EXPECT_LE(std::abs(centre.x() - preview.center().x()), 1) << family;
        EXPECT_GT(centre.y(), preview.bottom()) << family;
        names << QAccessible::queryAccessibleInterface(add)->text(QAccessible::Name);
        EXPECT_TRUE(names.last().contains(QLatin1String(family))) << qPrintable(names.last());
    }
    EXPECT_NE(names[0], names[1]);

    auto* failure = page.findChild<QLabel*>("addFailed");
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->isVisible());
    QList<QStringList> runs;
    page.setAddToDesktop([&](const QStringList& arguments) {
        runs << arguments;
        return QProcess::startDetached(QStringLiteral("/nonexistent/norvale-widgets"), arguments);
    });
    page.findChild<QAbstractButton*>("add-medium")->click();
    EXPECT_EQ(runs, (QList<QStringList>{{"--add", "medium"}}));
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->text(), "The widget program could not be started, so no widget was added.");
    page.setAddToDesktop([](const QStringList&) { return true; });
    page.findChild<QAbstractButton*>("add-small")->click();
    EXPECT_FALSE(failure->isVisible());
}

// A screen reader meets a heading, the band as one element named "Widgets"
// and each how-to row as one element; a change of language redraws every text.
TEST(WidgetsPageTest, ReadsAsWholeElementsAndFollowsTheLanguage)
{
    test::L10nFixture fixture;
    const auto both = [](const char* key, const char* en, const char* hi) -> QByteArray {
        return QByteArray("\"") + key + R"(":{"localizations":{"en":{"stringUnit":{"state":"translated","value":")" + en
               + R"("}},"hi":{"stringUnit":{"state":"translated","value":")" + hi + R"("}}}})";
    };
    const struct {
        const char* key;
        const char* en;
        const char* hi;
    } texts[] = {
        {"settings.widgets", "Widgets", "विजेट"},
        {"widgets.sub.mac", "Quobi lives here too.", "क्वोबी यहाँ भी है।"},
        {"widgets.addToDesktop", "Add to desktop", "डेस्कटॉप पर लगाएँ"},
        {"widgets.addToDesktop.small", "Add the small widget", "छोटा विजेट लगाएँ"},
        {"widgets.addToDesktop.medium", "Add the medium widget", "मध्यम विजेट लगाएँ"},
        {"widgets.addFailed", "Could not start.", "शुरू नहीं हुआ।"},
        {"widgets.how.linux", "Choose Add to desktop.", "डेस्कटॉप पर लगाएँ चुनें।"},
        {"widgets.sizes.mac", "Four sizes.", "चार आकार।"},
        {"widgets.note.improve", "No buy buttons.", "कोई खरीद बटन नहीं।"},
        {"common.done", "Done", "हो गया"},
    };
    QByteArray strings = "{";
    for (const auto& t : texts)
        strings += (strings.size() > 1 ? "," : "") + both(t.key, t.en, t.hi);
    fixture.languages({"en:ready", "hi:ready"}).main(strings + "}").load();
    test::L10nFixture::choose("en");
    ShownPage opened(TodayDay::underway);
    WidgetsPage& page = opened.page;

    QAccessibleInterface* title = QAccessible::queryAccessibleInterface(page.findChild<QWidget*>("title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->role(), QAccessible::Heading);
    QAccessibleInterface* band = QAccessible::queryAccessibleInterface(page.findChild<QWidget*>("previews"));
    ASSERT_TRUE(band);
    EXPECT_EQ(band->text(QAccessible::Name), "Widgets");
    EXPECT_EQ(band->childCount(), 0);
    // Each how-to text is read once, by its row.
    const QStringList names = test::spokenNames(&page);
    for (const char* how : {"Choose Add to desktop.", "Four sizes."})
        EXPECT_EQ(names.count(QString::fromUtf8(how)), 1) << how << "\n" << qPrintable(names.join(u'\n'));

    // The failure line is shown, to be redrawn too.
    page.setAddToDesktop([](const QStringList&) { return false; });
    page.findChild<QAbstractButton*>("add-small")->click();
    test::L10nFixture::choose("hi");
    QStringList shown = test::visibleTexts(&page);
    for (const QAbstractButton* b : page.findChildren<QAbstractButton*>())
        shown << b->text();
    for (const auto& t : texts) {
        const QString hi = QString::fromUtf8(t.hi);
        if (QByteArray(t.key).startsWith("widgets.addToDesktop."))
            continue;
        EXPECT_TRUE(shown.contains(hi)) << t.key << "\n" << qPrintable(shown.join(u'\n'));
    }
    EXPECT_EQ(page.windowTitle(), QString::fromUtf8("विजेट"));
    EXPECT_EQ(band->text(QAccessible::Name), QString::fromUtf8("विजेट"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(page.findChild<QWidget*>("add-medium"))->text(QAccessible::Name),
              QString::fromUtf8("मध्यम विजेट लगाएँ"));
    test::L10nFixture::choose("en");
}

TEST(WidgetsPageTest, OnlyTheMiddleScrollsUnderALongText)
{
    ShownPage shown(TodayDay::morning);
    WidgetsPage& page = shown.page;
    auto* note = page.findChild<QLabel*>("note");
    ASSERT_TRUE(note);
    QString longer;
    for (int i = 0; i < 30; ++i)
        longer += note->text() + u' ';
    note->setText(longer);
    QTest::qWait(10);
    EXPECT_GT(page.middle()->verticalScrollBar()->maximum(), 0);
    auto* done = page.findChild<QAbstractButton*>("done");
    auto* title = page.findChild<QLabel*>("title");
    ASSERT_TRUE(done && title);
    EXPECT_TRUE(page.rect().contains(done->geometry()));
    EXPECT_TRUE(page.rect().contains(title->geometry()));
    QSignalSpy closed(&page, &QDialog::accepted);
    QTest::mouseClick(done, Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
}

// The middle's scroll area is no Tab stop of its own (it would show no
// ring): with a text long enough to scroll it, and scrolled to its end, Tab
// goes round the controls and brings the add buttons back into sight.
TEST(WidgetsPageTest, TabReachesOnlyControlsEachInSight)
{
    ShownPage shown(TodayDay::underway);
    WidgetsPage& page = shown.page;
    auto* note = page.findChild<QLabel*>("note");
    ASSERT_TRUE(note);
    note->setText(QStringList(30, note->text()).join(u' '));
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    ASSERT_TRUE(nv::test::waitUntil([&] { return test::scrollToTheEnd(&page); }));
    const test::TabRound round = test::tabRound(&page);
    EXPECT_TRUE(round.faults.isEmpty()) << round.said();
    EXPECT_TRUE(round.stops.contains(page.findChild<QAbstractButton*>("done")));
    for (QAbstractButton* add : page.findChildren<QAbstractButton*>(QRegularExpression(QStringLiteral("^add-"))))
        EXPECT_TRUE(round.stops.contains(add)) << add->objectName().toStdString();
}

// Light and dark side by side, at the default text size and at twice it;
// nothing on the page is cut or laid past its edge, the previews' big numbers
// included.
TEST(WidgetsPageTest, Screens)
{
    NVScrollBarStyle::install(); // as the application does, so the dark picture shows its bars
    const DynamicTypeSize before = NVAppearance::shared().textSize();
    for (const DynamicTypeSize size : {DynamicTypeSize::large, DynamicTypeSize::accessibility2}) {
        // The previews take the person's text size, as the widgets on the desktop do.
        NVAppearance::shared().setTextSize(size);
        QList<QImage> shots;
        for (const bool dark : {false, true}) {
            test::guard::Store s;
            GuardState& g = test::writeDay(s, TodayDay::underway);
            std::unique_ptr<QWidget> canvas(test::galleryCanvas(dark));
            auto* box = new QVBoxLayout(canvas.get());
            box->setContentsMargins(0, 0, 0, 0);
            auto* page = new WidgetsPage(g, {}, canvas.get());
            page->setWindowFlags(Qt::Widget);
            nvRoot(page, size);
            box->addWidget(page);
            canvas->show();
            QTest::qWait(20);
            // The previews' own texts are the widget views' to fit, and their tests look at them.
            QStringList inPreviews;
            for (int i = 0; i < 2; ++i)
                for (const QWidget* w : page->preview(i)->findChildren<QWidget*>())
                    inPreviews << test::faultName(w);
            QStringList faults;
            for (const QString& fault : test::layoutFaults(canvas.get()) + test::paintedFaults(canvas.get()))
                if (std::none_of(inPreviews.begin(), inPreviews.end(), [&](const QString& n) {
                        return fault.endsWith(QStringLiteral(": ") + n) || fault.contains(QStringLiteral(": ") + n + QStringLiteral(" \""));
                    }))
                    faults << fault;
            // At twice the text the previews run out of height as a whole, the
            // number with the rest.
            for (int i = 0; size == DynamicTypeSize::large && i < 2; ++i) {
                auto* numeral = page->preview(i)->findChild<NVWidgetLabel*>(QStringLiteral("numeral"));
                if (!numeral) {
                    faults << QStringLiteral("no numeral in preview %1").arg(i);
                    continue;
                }
                const NVWidgetLabel::Drawn drawn = numeral->drawnIn(numeral->contentsRect().size());
                if (drawn.lines != QStringList{numeral->text()}
                    || QFontMetrics(drawn.font).height() > numeral->contentsRect().height() + 1)
                    faults << QStringLiteral("cut numeral: preview %1 draws \"%2\"").arg(i).arg(drawn.lines.join(u' '));
            }
            EXPECT_TRUE(faults.isEmpty()) << int(size) << dark << "\n" << qPrintable(faults.join(u'\n'));
            // However narrow, an add button never breaks a word of its label.
            for (NVButton* add : page->findChildren<NVButton*>(QRegularExpression(QStringLiteral("^add-"))))
                EXPECT_GE(add->width(), add->unbrokenWidth()) << add->objectName().toStdString() << " at " << int(size);
            shots << canvas->grab().toImage();
        }
        QImage sheet(shots[0].width() * 2 + 16, shots[0].height(), QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(0x80, 0x80, 0x80));
        QPainter p(&sheet);
        p.drawImage(QPoint(0, 0), shots[0]);
        p.drawImage(QPoint(shots[0].width() + 16, 0), shots[1]);
        p.end();
        QLabel shown;
        shown.setPixmap(QPixmap::fromImage(sheet));
        shown.resize(sheet.size());
        const QString name = size == DynamicTypeSize::large ? QStringLiteral("widgets-page") : QStringLiteral("widgets-page-200");
        EXPECT_FALSE(test::saveScreen(&shown, name).isEmpty());
    }
    NVAppearance::shared().setTextSize(before);
}

// With YouTube used up to its minute, as the run script's day starts, both
// previews say today's limit is reached; neither promises minutes that are gone.
TEST(WidgetsPageTest, AnAreaUsedUpToItsCapSaysItsLimitIsReached)
{
    test::SimDay day;
    ASSERT_TRUE(day.engine.started());
    const std::unique_ptr<GuardState> read = day.youTubeUsedUp();
    ASSERT_TRUE(read);
    GuardState& g = *read;
    WidgetsPage page(g, {});
    page.show();
    QTest::qWait(10);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(page.preview(i));
        const auto& mood = page.preview(i)->view()->input().snapshot->improvement->mood;
        EXPECT_TRUE(mood && mood->id == "limit-reached") << i;
        const QString shown = test::visibleTexts(page.preview(i)).join(u'|');
        EXPECT_TRUE(shown.contains("Limit reached") || shown.contains("Time's up") || shown.contains("today's limit")
                    || shown.contains("used up"))
            << i << ": " << shown.toStdString();
        EXPECT_FALSE(shown.contains("left today") || shown.contains("Nearly out") || shown.contains("Almost there"))
            << i << ": " << shown.toStdString();
    }
    EXPECT_FALSE(test::saveScreen(&page, QStringLiteral("widgets-page-limit-reached")).isEmpty());
}
