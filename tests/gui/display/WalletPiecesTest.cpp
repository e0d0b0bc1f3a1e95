// The wallet's pieces for other screens: the slot's four cases, the use
// button and its paid-door row, the wallet and month lines, and the ledger
// choosing its columns by the width. With their screenshot sheet.
#include "core/l10n/NVText.h"
#include "gui/design/QuobiTokens.h"
#include "gui/display/NVLedger.h"
#include "gui/display/NVMonthLine.h"
#include "gui/display/NVPaidDoorRow.h"
#include "gui/display/NVUseWalletButton.h"
#include "gui/display/NVWalletLine.h"
#include "gui/display/NVWalletSlotView.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/QuobiText.h"
#include "support/Gallery.h"
#include "support/Pixels.h"
#include "support/ScreenSheet.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

namespace wallet_pieces_test {

// Every kind gets the same price and balance, so a test can tell which of them a view draws and
// which it leaves out.
NVWalletSlot slotOf(NVWalletSlot::Kind kind, QString text = {})
{
    NVWalletSlot s;
    s.kind = kind;
    s.from = QStringLiteral("from ₹20");
    s.balance = QStringLiteral("₹450");
    s.text = std::move(text);
    return s;
}

// The id is new on each call, so two lines with the same words still differ.
NVLedgerLine line(const char* time, const char* entry, const char* amount, NVLedgerLine::Kind kind = NVLedgerLine::Kind::normal,
                  std::optional<QString> ref = std::nullopt)
{
    NVLedgerLine l;
    l.id = QUuid::createUuid();
    l.time = QString::fromUtf8(time);
    l.entry = QString::fromUtf8(entry);
    l.amount = QString::fromUtf8(amount);
    l.kind = kind;
    l.ref = std::move(ref);
    return l;
}

// One line of each kind the ledger tests use, with figures that add up: 15:00 - 4:30 + 0:00 +
// 10:00 = 20:30, the foot's value. Change an amount and the foot has to change too. The amount in
// the second line is written with the real minus sign, U+2212, which the spoken row depends on.
NVLedger::Fields day()
{
    NVLedger::Fields f;
    f.title = QStringLiteral("Today");
    f.titleItalic = QStringLiteral("YouTube");
    f.caption = QStringLiteral("Allowance");
    f.firstColumn = QStringLiteral("Time");
    f.lines = {line("08:00", "Opening allowance", "15:00", NVLedgerLine::Kind::opening),
               line("09:12", "Watched", "\u22124:30", NVLedgerLine::Kind::normal, QStringLiteral("use_1")),
               line("10:40", "Asked for more", "0:00", NVLedgerLine::Kind::refused, QStringLiteral("ask_2")),
               line("12:05", "Paid from the wallet", "+10:00", NVLedgerLine::Kind::money, QStringLiteral("pay_100"))};
    f.footLabel = QStringLiteral("Left today");
    f.footValue = QStringLiteral("20:30");
    f.showRefs = true;
    return f;
}

TEST(WalletPiecesTest, SlotCases)
{
    int uses = 0, signIns = 0;
    NVWalletSlotView hidden(slotOf(NVWalletSlot::Kind::hidden), {}, {});
    // A zero size hint keeps an empty slot from asking for room in the layout around it.
    EXPECT_EQ(hidden.sizeHint(), QSize(0, 0));
    EXPECT_TRUE(hidden.isHidden());

    // Both callbacks are passed to both views. Because signIns is still expected to be 1 after the
    // last click, a use button that ran the wrong callback would show up as 2.
    NVWalletSlotView use(slotOf(NVWalletSlot::Kind::use), [&] { ++uses; }, [&] { ++signIns; });
    auto* button = use.findChild<NVUseWalletButton*>();
    ASSERT_TRUE(button);
    const QString title = nv::tr(QStringLiteral("door.3.title2"));
    const QString sub = nv::tr(QStringLiteral("door.3.subMoney"), QStringLiteral("₹450"));
    EXPECT_EQ(button->accessibleName(), title + QStringLiteral(". ") + sub);
    EXPECT_EQ(button->accessibleDescription(), nv::tr(QStringLiteral("notice.badge")));
    for (const QuobiText* t : use.findChildren<QuobiText*>())
        EXPECT_FALSE(t->text().contains(u"from ₹20")); // the price is kept, not drawn
    button->click();
    EXPECT_EQ(uses, 1);

    NVWalletSlotView signIn(slotOf(NVWalletSlot::Kind::signIn), [&] { ++uses; }, [&] { ++signIns; });
    // Found by object name, so renaming the button breaks this lookup.
    auto* key = signIn.findChild<NVButton*>(QStringLiteral("nv.wallet.slotSignIn"));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->accessibleName(),
              nv::tr(QStringLiteral("wallet.signedOut")) + QStringLiteral(". ") + nv::tr(QStringLiteral("wallet.neverOnly")));
    key->click();
    EXPECT_EQ(signIns, 1);
}

TEST(WalletPiecesTest, PaidDoorRowWrapsAndKeepsItsChipAtTheEnd)
{
    std::unique_ptr<QWidget> canvas(test::galleryCanvas(false));
    auto* row = new NVPaidDoorRow(QStringLiteral("Open with money"),
                                  QStringLiteral("A long line about the balance of ₹450 that has to wrap onto more lines"),
                                  canvas.get());
    (new QVBoxLayout(canvas.get()))->addWidget(row);
    canvas->setFixedWidth(320);
    canvas->show();
    // The width has to be applied first, because the line wraps by it; only then can
    // heightForWidth give the height of the wrapped row.
    QTest::qWait(20);
    canvas->setFixedHeight(canvas->heightForWidth(320));
    QTest::qWait(20);
    // At a width of 10000 the text fits on one line, so heightAt gives the height of a single
    // line. More than one and a half times that means it really wrapped.
    EXPECT_GT(row->lineText()->height(), row->lineText()->heightAt(10000) * 1.5);
    const QRect chip = row->chip()->geometry();
    // QRect::right is the last pixel inside the rectangle: in a row 300 wide, a chip flush with
    // the edge ends at 299 and leaves 1. The extra 2 covers that pixel and rounding.
    EXPECT_LE(row->width() - chip.right(), int(NVPaidDoorRow::kSpacing) + 2);
    // The text's right edge is mapped into the row's coordinates, as the label may sit inside a
    // nested widget while the chip's geometry is already in the row's.
    EXPECT_GE(chip.left() - row->lineText()->mapTo(row, QPoint(row->lineText()->width(), 0)).x(),
              int(NVPaidDoorRow::kChipGap));

    // The coin tile: opaque warm in the light, the translucent tint in the dark.
    for (const bool dark : {false, true}) {
        nvScope(canvas.get(), {.dark = dark});
        QTest::qWait(10);
        const QImage whole = canvas->grab().toImage();
        // Three pixels in from the tile's left edge at half its height: inside the tile's ground,
        // away from the coin in the middle.
        const QPoint inTile = row->coinTile()->mapTo(canvas.get(), QPoint(3, row->coinTile()->height() / 2));
        // The grabbed image is in device pixels, so the point is scaled: at a ratio of 2, (23, 40)
        // is read at (46, 80).
        const QColor corner = whole.pixelColor(inTile * whole.devicePixelRatio());
        if (!dark) {
            EXPECT_EQ(corner.rgb(), QColor(255, 241, 201).rgb());
        } else {
            // The translucent tint over the dark ground stays dark.
            EXPECT_NE(corner.rgb(), QColor(255, 241, 201).rgb());
            // Lightness runs from 0 to 255, so this asks for the darker half.
            EXPECT_LT(corner.lightness(), 128);
        }
    }
}

TEST(WalletPiecesTest, WalletAndMonthLines)
{
    int opens = 0;
    NVWalletLine with(QStringLiteral("₹450"), [&] { ++opens; });
    ASSERT_TRUE(with.openButton());
    with.openButton()->click();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(with.accessibleName(), nv::tr(QStringLiteral("wallet.title")) + QStringLiteral(". ₹450. ")
                                         + nv::tr(QStringLiteral("wallet.neverOnly")));
    // Without an open action the line has no button at all, not a disabled one.
    NVWalletLine without(QStringLiteral("₹450"));
    EXPECT_FALSE(without.openButton());
    NVMonthLine month(QStringLiteral("You spent ₹120 this month."));
    EXPECT_EQ(month.accessibleName(), u"You spent ₹120 this month.");
}

// The wallet line and the ledger head carry an eyebrow: in the accent ink, never grey.
TEST(WalletPiecesTest, TheEyebrowsReadInTheAccentInk)
{
    for (const bool dark : {false, true}) {
        std::unique_ptr<QWidget> canvas(test::galleryCanvas(dark));
        auto* column = new QVBoxLayout(canvas.get());
        column->addWidget(new NVWalletLine(QStringLiteral("\u20B9450"), {}, canvas.get()));
        column->addWidget(new NVLedger(day(), canvas.get()));
        canvas->setFixedWidth(700);
        canvas->show();
        const QList<NVEyebrow*> eyebrows = canvas->findChildren<NVEyebrow*>();
        // One eyebrow from the wallet line and one from the ledger; the exact count keeps the loop
        // below from passing over nothing.
        ASSERT_EQ(eyebrows.size(), 2);
        for (NVEyebrow* eyebrow : eyebrows) {
            // The inks are resolved in the eyebrow's own environment, so each turn compares with
            // the colours of the appearance being drawn.
            const NVViewEnv env = NVViewEnv::of(eyebrow);
            EXPECT_TRUE(test::draws(eyebrow, env.resolve(env.palette.accentInk))) << eyebrow->text().toStdString();
            EXPECT_FALSE(test::draws(eyebrow, env.resolve(env.palette.text3))) << eyebrow->text().toStdString();
        }
    }
}

TEST(WalletPiecesTest, LedgerColumnsByWidth)
{
    // day() asks for references in both turns, so the difference comes from the width alone: 700
    // has room for that column and 420 does not.
    for (const auto& [width, refs] : {std::pair{700, true}, std::pair{420, false}}) {
        std::unique_ptr<QWidget> canvas(test::galleryCanvas(false));
        auto* ledger = new NVLedger(day(), canvas.get());
        (new QVBoxLayout(canvas.get()))->addWidget(ledger);
        canvas->setFixedWidth(width);
        canvas->show();
        QTest::qWait(20);
        EXPECT_EQ(ledger->refsShown(), refs) << width;
    }
    std::unique_ptr<QWidget> canvas(test::galleryCanvas(false));
    // The canvas here is 900 wide, more than the 700 that showed references above, so only the
    // text size can be what removes them.
    nvScope(canvas.get(), {.textSize = DynamicTypeSize::accessibility2});
    auto* ledger = new NVLedger(day(), canvas.get());
    (new QVBoxLayout(canvas.get()))->addWidget(ledger);
    canvas->setFixedWidth(900);
    canvas->show();
    QTest::qWait(20);
    EXPECT_FALSE(ledger->refsShown()); // an accessibility size keeps three columns

    // The minus sign U+2212 is spoken as a word, while the plain hyphen in the next case is left
    // as it stands. The reference, use_1, is not spoken.
    EXPECT_EQ(NVLedger::spokenRow(day().lines[1]), u"09:12, Watched, minus 4:30");
    NVLedgerLine plain = day().lines[1];
    plain.amount = QStringLiteral("-4:30");
    EXPECT_EQ(NVLedger::spokenRow(plain), u"09:12, Watched, -4:30");
    EXPECT_EQ(ledger->spokenFoot(), u"Left today: 20:30");
}

TEST(WalletPiecesTest, Pictures)
{
    test::ScreenSheet sheet;
    // Builds the piece anew for light and for dark, sets its width, lets it lay out and then fits
    // the height. The canvas is deleted at the end of each turn, so the sheet has to have its
    // picture by the time add returns.
    const auto snap = [&](const QString& caption, const std::function<QWidget*(QWidget*)>& make, int width) {
        for (const bool dark : {false, true}) {
            std::unique_ptr<QWidget> canvas(test::galleryCanvas(dark));
            auto* column = new QVBoxLayout(canvas.get());
            column->setContentsMargins(16, 16, 16, 16);
            column->addWidget(make(canvas.get()));
            canvas->setFixedWidth(width);
            canvas->show();
            QTest::qWait(20);
            // heightForWidth gives -1 for a widget whose height does not depend on its width, so
            // such a canvas takes the height of its size hint.
            canvas->setFixedHeight(canvas->hasHeightForWidth() ? canvas->heightForWidth(width) : canvas->sizeHint().height());
            QTest::qWait(10);
            sheet.add(canvas.get(), QStringLiteral("%1 (%2)").arg(caption, dark ? "dark" : "light"));
        }
    };
    snap("slot: use", [](QWidget* p) { return new NVWalletSlotView(slotOf(NVWalletSlot::Kind::use), {}, {}, p); }, 380);
    snap("slot: message", [](QWidget* p) {
        return new NVWalletSlotView(slotOf(NVWalletSlot::Kind::message,
                                           QStringLiteral("The wallet opens YouTube only on this computer's browsers.")),
                                    {}, {}, p);
    }, 380);
    snap("slot: sign in", [](QWidget* p) { return new NVWalletSlotView(slotOf(NVWalletSlot::Kind::signIn), {}, {}, p); }, 380);
    snap("paid-door row, long line", [](QWidget* p) {
        return new NVPaidDoorRow(QStringLiteral("Open with money"),
                                 QStringLiteral("A long line about the balance of ₹450 that has to wrap onto more lines"), p);
    }, 320);
    // The empty lambda still counts as an action and brings the button; the next picture passes no
    // action and has none.
    snap("wallet line with its button", [](QWidget* p) { return new NVWalletLine(QStringLiteral("₹450"), [] {}, p); }, 420);
    snap("wallet line", [](QWidget* p) { return new NVWalletLine(QStringLiteral("₹450"), {}, p); }, 420);
    snap("month line", [](QWidget* p) { return new NVMonthLine(QStringLiteral("You spent ₹120 this month, ₹30 less than last."), p); }, 420);
    snap("ledger with references", [](QWidget* p) { return new NVLedger(day(), p); }, 700);
    snap("ledger, narrow", [](QWidget* p) { return new NVLedger(day(), p); }, 420);
    EXPECT_FALSE(sheet.save(QStringLiteral("wallet-pieces")).isEmpty());
}

} // namespace wallet_pieces_test
