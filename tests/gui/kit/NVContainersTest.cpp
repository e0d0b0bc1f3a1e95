// The kit's containers and rows as real widgets on the offscreen platform.
#include "core/diagnostics/AppDiagnostics.h"
#include "core/base/Async.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVAlertBanner.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVCardTitle.h"
#include "gui/kit/NVEmptyState.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/kit/NVLinkRow.h"
#include "gui/kit/NVPageHeader.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScreen.h"
#include "gui/kit/NVSentence.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVTextLink.h"
#include "gui/kit/NVTitleRuns.h"
#include "gui/kit/QuobiArt.h"
#include "gui/kit/QuobiRowsCard.h"
#include "gui/kit/QuobiSheetHead.h"
#include "support/Patience.h"

#include "support/FakeUrlOpener.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QThreadPool>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace nv {
namespace {

// A fixed block standing in for content of a known height.
QWidget* block(int width, int height)
{
    // Minimum and maximum height are equal, so a layout can neither stretch nor squeeze the block,
    // while its width may grow. It has no parent yet: whoever receives it must take it over.
    auto* w = new QWidget;
    w->setMinimumSize(width, height);
    w->setMaximumHeight(height);
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return w;
}

// Lays a widget out at a width, at the height it asks for there.
void layAt(QWidget& w, int width)
{
    // A widget whose height depends on its width is asked for that width; the others give the
    // height of their hint.
    w.resize(width, w.hasHeightForWidth() ? w.heightForWidth(width) : w.sizeHint().height());
    w.show();
    QCoreApplication::processEvents();
    // Asked a second time because showing the widget and running its layout can change the height
    // it wants.
    w.resize(width, w.hasHeightForWidth() ? w.heightForWidth(width) : w.sizeHint().height());
    QCoreApplication::processEvents();
}

TEST(NVRunsTextTest, ShowsOutsideTextAsItIsAndWrapsAsOneParagraph)
{
    // Looks like rich text, with a tag, an entity and a link, and must come out letter for letter.
    const QString markup = QStringLiteral("<b>Alice</b> &amp; <a href='http://x'>co</a>");
    NVRunsText text(NVSentence::make({NVSentence::Run::plain(QStringLiteral("You saved ")),
                                      NVSentence::Run::money(QStringLiteral("€4.00")),
                                      NVSentence::Run::strong(QStringLiteral(" today, ")),
                                      NVSentence::Run::plain(markup)}));
    EXPECT_EQ(text.text(), QStringLiteral("You saved €4.00 today, ") + markup);
    // 4000 is far wider than the sentence, so this is the height of a single line.
    const int oneLine = text.heightForWidth(4000);
    EXPECT_GT(text.heightForWidth(120), 2 * oneLine); // the whole sentence wraps, not each run
    EXPECT_NEAR(text.idealWidth(), text.sizeHint().width(), 1);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&text);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), text.text());
    EXPECT_TRUE(NVSentence::make({}).isEmpty());

    // The space between the parts comes from the first one; nothing is put in when they are
    // joined.
    NVTitleRuns title(QStringLiteral("Your "), QStringLiteral("day"), NV::Typography::title);
    EXPECT_EQ(title.text(), QStringLiteral("Your day"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&title)->role(), QAccessible::Heading);
    // An empty second part adds no run of its own.
    EXPECT_EQ(NVTitleRuns::runs(QStringLiteral("Only"), QString()).size(), 1);
    NVRunsText dot(QStringLiteral("\u00B7"));
    // A decorative text reports itself as invisible to screen readers, so a separating dot is not
    // read out.
    dot.setDecorative(true);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&dot)->state().invisible);

    // A plain label marked as a heading is one to a screen reader, read by its words.
    for (const auto& [text, format, said] : std::initializer_list<std::tuple<const char*, Qt::TextFormat, const char*>>{
             {"Your receipt", Qt::AutoText, "Your receipt"}, {"<b>Bold</b> start", Qt::RichText, "Bold start"},
             {"a <b> b", Qt::PlainText, "a <b> b"}}) {
        QLabel heading(QString::fromUtf8(text));
        heading.setTextFormat(format);
        // The format decides what the name becomes. In rich text the tags are dropped, while in
        // plain text the same characters are words on the screen and stay in the name.
        NVAccessible::markHeading(&heading);
        QAccessibleInterface* h = QAccessible::queryAccessibleInterface(&heading);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->role(), QAccessible::Heading) << text;
        EXPECT_EQ(h->text(QAccessible::Name), QString::fromUtf8(said));
    }
}

TEST(NVSettingsRowTest, StacksTheControlUnderTheWordsWhenTheyWouldBeTooNarrow)
{
    auto* control = block(120, 30);
    // A block may grow in width, and the sums below need exactly 120.
    control->setFixedSize(120, 30);
    NVSettingsRow row(QStringLiteral("Weekly report"), QStringLiteral("Sent every Monday"), true, std::nullopt,
                      control);
    // 600 − 120 − 16 leaves 464 for the words, well over the 200 they claim at the default text
    // size.
    layAt(row, 600);
    EXPECT_TRUE(row.trailingBeside());
    EXPECT_GE(row.height(), NVSettingsRow::kMinHeight);
    // QRect's right() is x + width − 1, so 599 is flush with the edge of a row 600 wide.
    EXPECT_EQ(control->geometry().right(), 599);

    layAt(row, 300); // 300 − 120 − 16 leaves the words less than 200
    EXPECT_FALSE(row.trailingBeside());
    EXPECT_EQ(control->x(), 0);
    EXPECT_GT(control->y(), row.words()->geometry().bottom());

    // At an accessibility size the words claim 400 points.
    nvScope(&row, {.textSize = DynamicTypeSize::accessibility3});
    // 500 − 120 − 16 = 364 would do at the default text size, but not against a claim of 400.
    layAt(row, 500);
    EXPECT_FALSE(row.trailingBeside());
    // The claim grows in steps with the text size: 200 by default, 224 and 330 here, 400 at
    // accessibility3.
    EXPECT_EQ(NVSettingsRow::minWords(DynamicTypeSize::xLarge), 224);
    EXPECT_EQ(NVSettingsRow::minWords(DynamicTypeSize::accessibility1), 330);

    // With a title alone, the words would be lower than the minimum, so the minimum has to hold
    // the row open.
    NVSettingsRow bare(QStringLiteral("Sounds"));
    layAt(bare, 400);
    EXPECT_GE(bare.height(), NVSettingsRow::kMinHeight);
}

TEST(NVRowSwitchTest, ShowsNoWordsAndIsNamedForScreenReaders)
{
    NVSettingsRow row(QStringLiteral("Sounds"), std::nullopt, false, std::nullopt,
                      new NVRowSwitch(QStringLiteral("Play sounds"), true));
    layAt(row, 500);
    auto* toggle = qobject_cast<NVRowSwitch*>(row.trailing());
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isChecked());
    // The row's own words stand beside the switch. Its label lives in the accessible name, which
    // may differ from the row's title, as it does here.
    EXPECT_TRUE(toggle->text().isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(toggle)->text(QAccessible::Name), QStringLiteral("Play sounds"));
    EXPECT_TRUE(row.trailingBeside());
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_FALSE(toggle->isChecked());
}

TEST(NVSettingsSectionTest, ReadsTheTitleWithCommasWhereItShowsDots)
{
    // With false the title is not drawn, yet the card still carries it as its name, the middle dot
    // turned into a comma.
    NVSettingsSection section(QStringLiteral("Account · Security"), false);
    EXPECT_EQ(section.card()->accessibleName(), QStringLiteral("Account, Security"));
    section.addRow(new NVSettingsRow(QStringLiteral("Password")));
    layAt(section, 400);
    EXPECT_EQ(section.card()->y(), 0); // no title drawn

    QuobiRowsCard empty;
    layAt(empty, 300);
    // Without rows nothing is left but the padding above and below.
    EXPECT_EQ(empty.height(), 2 * QuobiRowsCard::kPadV);
}

TEST(NVPageHeaderTest, ActionDropsUnderTheWordsWhenTheyLackRoom)
{
    auto* action = new NVButton(QStringLiteral("Add site"));
    NVPageHeader header(QStringLiteral("Today"), QStringLiteral("Your "), QStringLiteral("day"),
                        NVSentence::make({NVSentence::Run::plain(QStringLiteral("Three sites left."))}), action);
    layAt(header, 900);
    EXPECT_TRUE(header.actionBeside());
    // One point short of what a single row takes: 320 for the words, 20 of spacing and the
    // button's hint. With a button 90 wide the limit is 430 and the header is laid out at 429.
    layAt(header, 320 + 20 + action->sizeHint().width() - 1);
    EXPECT_FALSE(header.actionBeside());
    EXPECT_EQ(action->x(), 0);
    // bottom() is the last row the words cover, so + 1 gives the first free one, and the spacing
    // comes on top of that.
    EXPECT_EQ(action->y(), header.words()->geometry().bottom() + 1 + int(NVPageHeader::kStackSpacing));
    // The eyebrow only leads the spoken heading: the title is the first line drawn.
    const QList<NVRunsText*> drawn = header.words()->findChildren<NVRunsText*>();
    // Stops the test on an empty list, since first() below needs an entry.
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(drawn.first()->text(), QStringLiteral("Your day"));
    EXPECT_EQ(drawn.first()->y(), 0);
    for (const NVRunsText* text : drawn)
        EXPECT_FALSE(text->text().contains(QStringLiteral("Today"))) << text->text().toStdString();
    EXPECT_EQ(header.words()->accessibleName(), QStringLiteral("Today, Your day"));

    EXPECT_EQ(NVPageHeader::spokenLabel(QStringLiteral("Today"), QStringLiteral("Your "), QStringLiteral("day")),
              QStringLiteral("Today, Your day"));
    // An empty eyebrow leaves no comma at the front, and an absent second part adds nothing.
    EXPECT_EQ(NVPageHeader::spokenLabel(QString(), QStringLiteral("Blocks"), std::nullopt), QStringLiteral("Blocks"));
    // The width scales from the 320 used above: twice that is 640, and 1.24 times is 396.8.
    EXPECT_EQ(NVPageHeader::wordsWidth(DynamicTypeSize::accessibility2), 640);
    EXPECT_EQ(NVPageHeader::wordsWidth(DynamicTypeSize::xxLarge), 396.8);
}

TEST(NVCardTitleTest, JoinsTheRunsWithAMiddleDotAndMovesTheChipUnderWhenNarrow)
{
    EXPECT_EQ(NVCardTitle::heading(QStringLiteral("Spent"), QStringLiteral("this week")),
              QStringLiteral("Spent \u00B7 this week"));
    NVCardTitle title(QStringLiteral("Spent"), QStringLiteral("this week"), QStringLiteral("New"));
    layAt(title, 800);
    EXPECT_TRUE(title.eyebrowBeside());
    // The same widget is laid out again, so the chip has to move below the heading without being
    // rebuilt.
    layAt(title, 160);
    EXPECT_FALSE(title.eyebrowBeside());
    EXPECT_EQ(title.eyebrow()->x(), 0);
}

TEST(NVLinkRowTest, OpensOnlySafeAddressesAndWrapsAfterTheDots)
{
    // Made before the row; the addresses that get through are collected in opened, in the order of
    // the clicks.
    test::FakeUrlOpener opener;
    NVLinkRow row({{QStringLiteral("Terms"), QUrl(QStringLiteral("https://norvale.app/terms"))},
                   {QStringLiteral("Privacy"), QUrl(QStringLiteral("http://norvale.app/privacy"))},
                   {QStringLiteral("Write to us"), QUrl(QStringLiteral("mailto:help@norvale.app"))}});
    layAt(row, 600);
    ASSERT_EQ(row.links().size(), 3);
    for (NVTextLink* link : row.links())
        QTest::mouseClick(link, Qt::LeftButton);
    // The plain-http address from a server is refused, the others open.
    ASSERT_EQ(opener.opened.size(), 2);
    // The refused address leaves no entry, so the mail address, third in the row, is second in the
    // list.
    EXPECT_EQ(opener.opened[0].host(), QStringLiteral("norvale.app"));
    EXPECT_EQ(opener.opened[1].scheme(), QStringLiteral("mailto"));

    // Keyboard: Space and Return activate a link too.
    row.links()[0]->setFocus();
    QTest::keyClick(row.links()[0], Qt::Key_Return);
    EXPECT_EQ(opener.opened.size(), 3);

    // Narrow: every link on its own line, each with its dot beside it.
    layAt(row, 60);
    // Mapped to the row, because a link may sit in a holder together with its dot, and y() would
    // then count from that holder.
    EXPECT_LT(row.links()[0]->mapTo(&row, QPoint()).y(), row.links()[1]->mapTo(&row, QPoint()).y());
    EXPECT_EQ(row.links()[1]->accessibleDescription(), row.links()[0]->accessibleDescription());

    NVLinkRow one({{QStringLiteral("Help"), QUrl(QStringLiteral("https://norvale.app/help"))}});
    EXPECT_TRUE(one.findChildren<NVRunsText*>().isEmpty()); // no separator
}

TEST(NVAlertBannerTest, ButtonFollowsTheSentenceOrGoesUnderIt)
{
    // The callback refers to this counter, which is declared before the banner and so outlives it.
    int taps = 0;
    NVAlertBanner banner(QStringLiteral("Engine stopped."), QStringLiteral("Limits are not kept."),
                         QStringLiteral("Restart"), [&taps] { ++taps; });
    layAt(banner, 900);
    EXPECT_TRUE(banner.buttonInline());
    EXPECT_LT(banner.button()->x(), 700); // right after the sentence, not at the far edge
    layAt(banner, 300);
    EXPECT_FALSE(banner.buttonInline());
    EXPECT_GT(banner.button()->y(), banner.sentence()->y());
    // Clicked while the button stands under the sentence, which shows that the callback still
    // works after the move.
    QTest::mouseClick(banner.button(), Qt::LeftButton, {}, banner.button()->faceRect().center().toPoint());
    EXPECT_EQ(taps, 1);

    // Without a button label and callback no button is made, and button() returns null.
    NVAlertBanner plain(QStringLiteral("Offline."), QStringLiteral("Changes are saved when you are back."));
    layAt(plain, 200);
    EXPECT_EQ(plain.button(), nullptr);
    // The height for a width of 4000 is one line, so a taller sentence at 200 has wrapped.
    EXPECT_GT(plain.sentence()->height(), plain.sentence()->heightForWidth(4000));
}

TEST(NVEmptyStateTest, KeepsItsActionNarrowAndCentred)
{
    // The last style flag makes the button full width, so in a state 900 wide it is the cap that
    // holds it back.
    auto* action = new NVButton(QStringLiteral("Add the first site"), {NVButtonStyle::Kind::primary,
                                                                        NVButtonStyle::Size::regular, true});
    NVEmptyState empty(QStringLiteral("Nothing blocked yet"), QStringLiteral("Sites you block appear here."), action);
    layAt(empty, 900);
    EXPECT_LE(action->width(), NVEmptyState::kActionMax);
    // 450 is the middle of 900; the slack covers whole-pixel centres and an odd remainder.
    EXPECT_NEAR(action->geometry().center().x(), 450, 2);
}

// A card in a column is held to its hint; at a width where its wrapped
// lines need more than a wider width would, the column still gives it them,
// and the rest of the column keeps to the top with no gaps.
TEST(NVCardTest, AColumnGivesACardOfWrappedLinesItsHeightAtItsWidth)
{
    QWidget column;
    auto* rows = new QVBoxLayout(&column);
    // Margins and spacing are zero, so the card's bottom edge can be compared exactly with the top
    // of the block under it.
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* card = new NVCard(NVCardStyle::plain, 16, 14, false, &column);
    auto* words = new QLabel(QString(QStringLiteral("A line that wraps at a narrow width. ")).repeated(12), card);
    words->setWordWrap(true);
    card->content()->addWidget(words);
    rows->addWidget(card);
    QWidget* below = block(10, 40);
    rows->addWidget(below);
    layAt(column, 240);
    // The label has to get at least the height its text needs at the width it really received, or
    // the last lines would be cut.
    EXPECT_GE(words->height(), words->heightForWidth(words->width()));
    // A gap under the card or an overlap with the block would both break this equality.
    EXPECT_EQ(below->y(), card->geometry().bottom() + 1);
}

TEST(NVFitSheetTest, GrowsToItsPartsUpToTheCapAndThenScrollsTheBody)
{
    // Head, foot, margins and spacing stay the same, so the cases differ in body height, in
    // whether the sheet is shown whole, and in the callback.
    const auto sheet = [](int bodyHeight, bool whole, NVFitSheet::OnMeasure onMeasure = {}) {
        return std::make_unique<NVFitSheet>(480, 24, 16, whole, std::move(onMeasure), block(10, 60),
                                            block(10, bodyHeight), block(10, 50));
    };
    auto shortSheet = sheet(200, false);
    // 60 + 200 + 50 + 32 + 48 makes 390, which is under the cap.
    EXPECT_EQ(shortSheet->height(), 60 + 200 + 50 + 2 * 16 + 2 * 24);
    EXPECT_EQ(shortSheet->width(), 480);

    // Declared before the sheet, since the callback writes to it by reference.
    NVSheetFrames reported;
    auto longSheet = sheet(2000, false, [&reported](const NVSheetFrames& f) { reported = f; });
    longSheet->show();
    QCoreApplication::processEvents();
    // The parts ask for 60 + 2000 + 50 + 32 + 48 = 2190, so the cap decides and the body scrolls
    // the rest.
    EXPECT_EQ(longSheet->height(), NVFitSheet::kMaxHeight);
    EXPECT_GT(longSheet->scroller()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(reported.value(QStringLiteral("head")).top(), 24);
    // The foot ends exactly one margin of 24 above the sheet's lower edge. These frames give the
    // true edge, without the − 1 of a QRect.
    EXPECT_EQ(reported.value(QStringLiteral("foot")).bottom(), NVFitSheet::kMaxHeight - 24);

    // Shown whole, the sheet takes the full 2190 past the cap and has no scroll area at all.
    auto wholeSheet = sheet(2000, true);
    EXPECT_EQ(wholeSheet->height(), 60 + 2000 + 50 + 2 * 16 + 2 * 24);
    EXPECT_EQ(wholeSheet->scroller(), nullptr);

    // Over a small window the window's height is the cap.
    QWidget window;
    window.resize(600, 400);
    NVFitSheet over(480, 24, 16, false, {}, block(10, 60), block(10, 2000), block(10, 50), &window);
    // The parent's height already counts when the sheet is made, before either is shown.
    EXPECT_EQ(over.height(), 400);
    window.show();
    // Qt holds back a hidden widget's resize event until it is shown, so the window is shown
    // before it shrinks.
    window.resize(600, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(over.height(), 300);
}

// Head and foot that would leave the body less than a third of the sheet
// (large text in a small window) scroll with it, so each part can be
// scrolled to whole; with room again they stay put above and below it.
TEST(NVFitSheetTest, HeadAndFootTooTallForTheBodyScrollWithIt)
{
    QWidget window;
    window.resize(600, 300);
    // Of the 300, margins take 48, spacing 32, and head and foot 220, which leaves nothing for the
    // body.
    QWidget* head = block(10, 120);
    QWidget* foot = block(10, 100);
    QWidget* body = block(10, 400);
    // Gives the head a Tab stop inside it, while body and foot are stops themselves. The order of
    // the three is checked below.
    auto* headButton = new QPushButton(QStringLiteral("Back"), head);
    for (QWidget* w : {static_cast<QWidget*>(headButton), body, foot})
        w->setFocusPolicy(Qt::StrongFocus);
    NVFitSheet over(480, 24, 16, false, {}, head, body, foot, &window);
    window.show();
    over.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(over.spilled());
    EXPECT_EQ(over.height(), 300);
    for (QWidget* part : {head, foot}) {
        EXPECT_TRUE(over.scroller()->widget()->isAncestorOf(part));
        // Giving a widget a new parent hides it in Qt, so being in the right place is not enough:
        // each part must also have been shown again.
        EXPECT_TRUE(part->isVisible());
    }
    QScrollBar* bar = over.scroller()->verticalScrollBar();
    // The content is 120 + 400 + 100 + 32 = 652 high and the view 300 − 48 = 252, so the bar runs
    // to 400.
    EXPECT_EQ(bar->maximum(), 120 + 400 + 100 + 2 * 16 - (300 - 2 * 24));
    // Tab still goes from the top down: head, body, foot.
    QList<QWidget*> stops;
    // The focus chain is a ring, so the walk ends when it comes back to the head; the limit of 20
    // stops bounds it otherwise.
    for (QWidget* w = head->nextInFocusChain(); w != head && stops.size() < 20; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(&over) && over.isAncestorOf(w))
            stops << w;
    // A new parent can also change a widget's place in the focus chain, so the order has to be put
    // right after the parts have moved.
    EXPECT_EQ(stops, (QList<QWidget*>{headButton, body, foot})) << stops.size();

    window.resize(600, 900);
    QCoreApplication::processEvents();
    EXPECT_FALSE(over.spilled());
    EXPECT_EQ(over.height(), NVFitSheet::kMaxHeight);
    // Both are children of the sheet itself again, no longer of the scrolled content.
    EXPECT_EQ(head->parentWidget(), &over);
    EXPECT_EQ(foot->parentWidget(), &over);
    EXPECT_TRUE(head->isVisible() && foot->isVisible());
    EXPECT_EQ(over.frames().value(QStringLiteral("foot")).bottom(), NVFitSheet::kMaxHeight - 24);
}

// A sheet over a window that reaches past the screen's bottom, whose body
// grows once it shows, opens wholly on that screen; one taller than the
// screen is sized down to it and scrolls.
TEST(NVFitSheetTest, OpensWhollyOnItsWindowsScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.resize(900, 780);
    // The window's top is about 300 above the screen's bottom and the window is 780 high, so some
    // 480 of it hang below. A sheet centred on the window alone would run off the screen.
    window.move(area.left() + 40, area.bottom() - 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->addWidget(block(10, 120));
    NVFitSheet sheet(480, 24, 16, false, {}, block(10, 60), body, block(10, 50), &window);
    // Runs once events are handled, so the sheet first opens short and then has to find its place
    // again. With the body as context, the call is dropped if the body is gone.
    QTimer::singleShot(0, body, [rows] { rows->addWidget(block(10, 300)); });
    sheet.show();
    // At first the parts add up to about 310 and the body's own layout margins; 300 more carries
    // the sheet past 400, so this waits until the growth has been taken in.
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet.height() > 400; }, 2000)) << sheet.height() << " on " << area.height() << " cap " << sheet.heightCap();
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(sheet.frameGeometry())) << sheet.frameGeometry().y() << "+" << sheet.frameGeometry().height();
    sheet.close();

    // 400 taller than the usable screen, so the sheet cannot fit; release() then hands the block
    // over to the sheet.
    std::unique_ptr<QWidget> tall(block(10, area.height() + 400));
    NVFitSheet whole(480, 24, 16, false, {}, block(10, 60), tall.release(), block(10, 50));
    // Lifts the sheet's own maximum to 4000, so that it is the screen that limits the height here.
    whole.setHeightRange(0, 4000);
    whole.show();
    QCoreApplication::processEvents();
    EXPECT_LE(whole.height(), area.height());
    EXPECT_TRUE(area.contains(whole.frameGeometry()));
    EXPECT_GT(whole.scroller()->verticalScrollBar()->maximum(), 0);
}

// The body's scroll area is no Tab stop of its own (it would show no ring):
// the sheet opens with the keys on its first control, Tab goes from control
// to control, and one far down the body comes into view as Tab reaches it.
TEST(NVFitSheetTest, TabReachesOnlyTheControlsAndScrollsTheBodyToThem)
{
    auto* head = new QPushButton(QStringLiteral("Back"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    // Filler that puts the button far below the visible part of the body.
    column->addWidget(block(10, 1500));
    auto* far = new QPushButton(QStringLiteral("Far down"), body);
    column->addWidget(far);
    auto* foot = new QPushButton(QStringLiteral("Done"));
    NVFitSheet sheet(480, 24, 16, false, {}, head, body, foot);
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    // The application has a focus widget while one of its windows is active, so the test waits for
    // that before asking.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    EXPECT_EQ(QApplication::focusWidget(), head);
    QList<QWidget*> stops;
    for (int i = 0; i < 3; ++i) {
        // The key goes to whichever widget has the focus, so each step starts where the last one
        // ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget();
        if (stops.last() == far) {
            // In viewport coordinates, so lying inside its rectangle means the whole button can be
            // seen.
            const QRect seen(far->mapTo(sheet.scroller()->viewport(), QPoint()), far->size());
            EXPECT_TRUE(sheet.scroller()->viewport()->rect().contains(seen)) << seen.y();
        }
    }
    // From the foot Tab goes round to the head. Three presses for three controls leave no place
    // for the scroll area.
    EXPECT_EQ(stops, (QList<QWidget*>{far, foot, head}));
}

TEST(NVFitSheetTest, ReportsMarkedViewsAsTheBodyScrolls)
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(block(10, 300));
    QWidget* first = block(10, 40);
    QWidget* main = block(10, 40);
    column->addWidget(first);
    column->addWidget(main);
    column->addWidget(block(10, 900));
    // Two widgets share one key. One stands below the other, so the reported top tells which of
    // them was taken.
    nvSheetMeasure(first, QStringLiteral("main"));
    nvSheetMeasure(main, QStringLiteral("main")); // the later one wins
    NVSheetFrames reported;
    int calls = 0;
    NVFitSheet sheet(480, 20, 10, false, [&](const NVSheetFrames& f) { reported = f; ++calls; }, block(10, 40),
                     body, block(10, 40));
    sheet.show();
    QCoreApplication::processEvents();
    const qreal before = reported.value(QStringLiteral("main")).top();
    // Reported frames are in the sheet's coordinates, the same as mapTo gives.
    EXPECT_EQ(before, main->mapTo(&sheet, QPoint()).y());
    const int callsBefore = calls;
    sheet.scroller()->verticalScrollBar()->setValue(100);
    QCoreApplication::processEvents();
    // Scrolling down by 100 moves the content up by the same amount. The body is at least 300 + 40
    // + 40 + 900 = 1280 high, so there is room to scroll that far.
    EXPECT_EQ(reported.value(QStringLiteral("main")).top(), before - 100);
    EXPECT_GT(calls, callsBefore);
}

// A page longer than its window, whether its column stands centred at its own
// width or from the leading edge, gives each wrapped line its whole height.
TEST(NVScreenTest, APageThatScrollsGivesEveryWrappedLineItsHeight)
{
    for (const bool leading : {false, true}) {
        SCOPED_TRACE(leading ? "leading" : "centred");
        NVScreen page(QStringLiteral("Page"));
        if (leading)
            page.alignLeading();
        QList<QLabel*> lines;
        // Twelve wrapped paragraphs are more than a page 400 high can show.
        for (int i = 0; i < 12; ++i) {
            auto* line = new QLabel(QStringLiteral("A line of words long enough to wrap once the column is narrower "
                                                   "than this whole sentence, as a page's paragraphs are. ")
                                        .repeated(2));
            line->setWordWrap(true);
            page.content()->addWidget(line);
            lines << line;
        }
        page.resize(1000, 400);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        QCoreApplication::processEvents();
        ASSERT_GT(page.verticalScrollBar()->maximum(), 0) << "the page scrolls";
        // Each label is asked about the width it was given, so the check holds for both
        // alignments.
        for (QLabel* line : lines)
            EXPECT_GE(line->height(), line->heightForWidth(line->width())) << "at " << line->width();
    }
}

// Lines put in the column after the page is made (as every page fills its own)
// are placed at their width as the page comes up, not at the empty column's.
TEST(NVScreenTest, AColumnFilledAfterThePageIsMadeComesUpAtItsLinesWidth)
{
    NVScreen page(QStringLiteral("Page"));
    auto* line = new QLabel(QStringLiteral("A short line"));
    page.content()->addWidget(line);
    page.resize(1000, 400);
    page.show();
    // No events are handled between show() and this check, so the column must have its width by
    // the time show() returns.
    EXPECT_EQ(page.column()->width(), page.column()->sizeHint().width());
    EXPECT_EQ(line->width(), line->sizeHint().width());
}

TEST(NVScreenTest, TimesAPageOnceARunUnderItsKey)
{
    // One object serves the whole process, so it is reset before the test and again after it.
    AppDiagnostics& diag = AppDiagnostics::shared();
    diag.reset();
    QMutex lock;
    QList<NVAppDiagEvent> events;
    // The recorder may be called from a background thread, so the list is guarded by the mutex.
    diag.setRecorder([&](const NVAppDiagEvent& e) {
        QMutexLocker locker(&lock);
        events << e;
        return true;
    });
    diag.setAllowed(true);
    // The key is the title in lower case with the space turned into an underscore.
    EXPECT_EQ(NVScreen::timingKey(QStringLiteral("Block list")), QStringLiteral("block_list"));
    {
        NVScreen page(QStringLiteral("Block list"));
        page.show();
        page.hide();
        // With the second page below, that makes three shows under one title, and a single event
        // may come of them.
        page.show();
        NVScreen again(QStringLiteral("Block list"));
        again.show();
        EXPECT_EQ(page.accessibleName(), QStringLiteral("Block list"));
    }
    // The list is read after the pool has run dry; an event still on its way would otherwise be
    // missed.
    nv::backgroundPool().waitForDone();
    {
        QMutexLocker locker(&lock);
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events[0].name, QStringLiteral("screen.render"));
        EXPECT_EQ(events[0].attrs.value(QStringLiteral("screen")).toString(), QStringLiteral("block_list"));
        EXPECT_GE(*events[0].ms, 0);
    }
    diag.reset();
    // The recorder refers to the list and the mutex on this stack, so it is taken out before they
    // are destroyed.
    diag.setRecorder({});
}

TEST(QuobiSheetHeadTest, AMissingPictureKeepsItsSquare)
{
    QuobiSheetHead head(QStringLiteral("no-such-picture"), QStringLiteral("Choose a language"), std::nullopt,
                        std::nullopt, 72);
    layAt(head, 480);
    EXPECT_FALSE(head.art()->hasPicture());
    EXPECT_EQ(head.art()->size(), QSize(72, 72));
    // The title starts after the 72 of the square and 14 more, picture or not.
    EXPECT_GE(head.title()->x(), 72 + 14);

    QuobiArt loose(QStringLiteral("no-such-picture"), std::nullopt, std::nullopt, false);
    // With no size given, a missing picture has no square to keep and takes no room.
    EXPECT_EQ(loose.sizeHint(), QSize(0, 0));

    // A known picture fills the square, its aspect kept.
    QuobiArt known(QStringLiteral("quobi_07_proud"), 64, 64, false);
    // The size is compared where the picture was found.
    if (known.hasPicture()) {
        EXPECT_EQ(known.sizeHint(), QSize(64, 64));
    }
}

// Beside a picture taller than its words, the chip keeps its own height and
// the words stand together, centred on the picture.
TEST(QuobiSheetHeadTest, TheChipAndTitleStandTogetherBesideATallerPicture)
{
    QuobiSheetHead head(QStringLiteral("quobi_24_sleepy"), QStringLiteral("Lock everything until…"), std::nullopt,
                        QStringLiteral("Focus Lock"), 96);
    layAt(head, 480);
    auto* chip = head.findChild<NVEyebrow*>();
    ASSERT_TRUE(chip);
    // The picture is 96 high, and the spare height beside it must not go into the chip.
    EXPECT_EQ(chip->height(), chip->sizeHint().height());
    // The title begins 4 below the first free row under the chip, so none of the spare height
    // falls between them.
    EXPECT_EQ(head.title()->y(), chip->geometry().bottom() + 1 + 4);
    // The middle between the chip's top and the title's bottom, compared with the picture's
    // centre; the slack of 2 covers halves lost in whole numbers.
    const int wordsMiddle = (chip->y() + head.title()->geometry().bottom()) / 2;
    EXPECT_NEAR(wordsMiddle, head.art()->geometry().center().y(), 2);
}

} // namespace
} // namespace nv
