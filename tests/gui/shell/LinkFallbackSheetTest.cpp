// An address nothing opened reaches the person through the one handler the
// program sets: a sheet over the window with the address, or the written
// mail's text when it names no one, and Copy puts exactly that on the clipboard.
#include "gui/shell/LinkFallbackSheet.h"

#include "core/shell/NVLinks.h"
#include "gui/design/NVFonts.h"
#include "gui/kit/NVButton.h"
#include "platform/UrlOpener.h"
#include "support/FakeClipboard.h"
#include "support/FakeUrlOpener.h"
#include "support/Patience.h"
#include "support/Screens.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(LinkFallbackSheetTest, AnAddressNothingOpenedComesWithCopyThatHoldsIt)
{
    NVFonts::registerFonts();
    struct Case {
        const char* name;
        QUrl url;
        QString given;
    };
    const QString share = QStringLiteral("Join me on Norvale: https://www.norvale.app/norvale/i/FLY-4821");
    const Case cases[] = {
        {"payment page", QUrl(QStringLiteral("https://pay.example.com/c/pur_1?x=1")),
         QStringLiteral("https://pay.example.com/c/pur_1?x=1")},
        {"mail to us", NVLinks::mail(QStringLiteral("support@norvale.app"), QStringLiteral("Help"), QStringLiteral("Hi")),
         QStringLiteral("support@norvale.app")},
        // A share names no one: the message itself, link and all.
        {"share", NVLinks::mail(QString(), QString(), share), share},
    };
    QWidget window;
    window.resize(900, 700);
    window.show();
    window.activateWindow();
    platform::setOnUnopened([](const QUrl& url) { LinkFallbackSheet::showFor(url); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeUrlOpener opener;
        opener.succeeds = false;
        test::FakeClipboard clipboard;
        ASSERT_TRUE(platform::openOutsideLink(c.url));
        LinkFallbackSheet* sheet = nullptr;
        ASSERT_TRUE(nv::test::waitUntil([&] { return (sheet = window.findChild<LinkFallbackSheet*>()) && sheet->isVisible(); }));
        EXPECT_EQ(sheet->shown(), c.given);
        auto* address = sheet->findChild<QLabel*>(QStringLiteral("nv.link.address"));
        ASSERT_NE(address, nullptr);
        EXPECT_EQ(address->text(), c.given);
        EXPECT_EQ(address->textFormat(), Qt::PlainText);
        // The keys start on Copy, what the person came for.
        QApplication::setActiveWindow(sheet);
        EXPECT_TRUE(nv::test::waitUntil([&] { return QApplication::focusWidget() == sheet->copyButton(); }));
        // Nothing is copied until the person asks; then the clipboard holds it.
        EXPECT_TRUE(clipboard.texts.isEmpty());
        QTest::mouseClick(sheet->copyButton(), Qt::LeftButton);
        EXPECT_EQ(clipboard.plainText(), c.given);
        EXPECT_EQ(sheet->copyButton()->text(), u"Copied");
        // Wholly over its window and on its screen, the address whole.
        EXPECT_TRUE(sheet->screen()->availableGeometry().contains(sheet->frameGeometry()));
        EXPECT_GE(address->height(), address->heightForWidth(address->width()));
        EXPECT_FALSE(test::saveScreen(sheet, QStringLiteral("link-fallback-") + QString::fromLatin1(c.name)).isEmpty());
        QTest::mouseClick(sheet->closeButton(), Qt::LeftButton);
        ASSERT_TRUE(nv::test::waitUntil([&] { return window.findChild<LinkFallbackSheet*>() == nullptr; }));
    }
    platform::setOnUnopened({});
}
