/*
 * Checks which addresses a link passes on when activated, and how it looks and reads inside a
 * parent. FakeUrlOpener is not handed to the link, so it has to exist before the link is clicked;
 * what it caught is then counted in its opened list. The look is checked by drawing the link and
 * searching the pixels.
 */
#include "gui/kit/QuobiLink.h"

#include "core/l10n/NVText.h"
#include "gui/kit/NVScope.h"

#include "support/FakeUrlOpener.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(QuobiLinkTest, OnlyHttpsAndMailtoAddressesFromOutsideOpen)
{
    test::FakeUrlOpener opener;
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://norvale.example/help", true},
        {"mailto:help@norvale.example", true},
        {"http://norvale.example/help", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"norvale://wallet", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // One opener serves the whole table, so its list is emptied per row; otherwise earlier
        // openings would add to the count.
        opener.opened.clear();
        QuobiLink link(QStringLiteral("Help"), QUrl(QString::fromLatin1(c.url)));
        link.show();
        QTest::mouseClick(&link, Qt::LeftButton);
        QTest::keyClick(&link, Qt::Key_Return);
        // An accepted address is opened twice, once by the click and once by Return. A refused or
        // empty one must leave the list empty both times.
        EXPECT_EQ(opener.opened.size(), c.opens ? 2 : 0) << c.url;
    }
}

TEST(QuobiLinkTest, UnderlinedInTheWorldsAccentInkInTheSurroundingFontWithAHint)
{
    QWidget top;
    QFont big = top.font();
    big.setPointSizeF(21);
    top.setFont(big);
    nvScope(&top, {.dark = true, .world = QuobiWorld::trapped});
    auto* link = new QuobiLink(QStringLiteral("Terms"), QUrl(QStringLiteral("https://norvale.example/terms")), &top);
    EXPECT_EQ(link->font().pointSizeF(), 21);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(link)->text(QAccessible::Name), QStringLiteral("Terms"));
    EXPECT_EQ(link->accessibleDescription(), tr(QStringLiteral("mac.link.opensBrowser")));
    top.show();
    const QImage image = link->grab().toImage();
    const QColor ink = QuobiColors::trappedDark.accentInk.resolve(Scheme::dark);
    bool found = false;
    // Glyph edges blend with what is behind them, so a single pixel of the exact ink is enough and
    // the search stops there.
    for (int y = 0; y < image.height() && !found; ++y)
        for (int x = 0; x < image.width() && !found; ++x)
            found = image.pixelColor(x, y) == ink;
    EXPECT_TRUE(found);
}

} // namespace
} // namespace nv
