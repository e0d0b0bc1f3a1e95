// What a new account keeps and why: the test edition's diagnostics line,
// the choice links as the stand-in's legal view gives them, and lines that
// wrap in their own column beside a dot the screen reader passes by.
#include "gui/account/SignUpNotice.h"
#include "support/Patience.h"

#include "core/accountdesks/SupportDesk.h"
#include "gui/kit/NVLinkRow.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVTextLink.h"
#include "support/FakeUrlOpener.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/DeskEngine.h"

#include <QApplication>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

// blocks() is asked without building a widget. Index 8 is the ninth line of the first block, so a
// line added or taken out ahead of it moves the diagnostics line and fails both checks.
TEST(SignUpNoticeTest, TheTestEditionSaysItsDiagnosticsAreAlwaysOn)
{
    EXPECT_TRUE(SignUpNotice::blocks(false)[0].lines[8].startsWith(u"Technical diagnostics (errors and self-checks)"));
    EXPECT_TRUE(SignUpNotice::blocks(true)[0].lines[8].startsWith(u"Detailed technical diagnostics, always on in "
                                                                   u"Norvale Test"));
}

TEST(SignUpNoticeTest, ChoiceLinksFollowTheLegalView)
{
    for (const bool board : {true, false}) {
        SCOPED_TRACE(board);
        test::SimEngine engine;
        sim::DeskEngine desks(engine.sim());
        QJsonObject links{{"complaint_form_url", "https://example.com/complain"}};
        if (board)
            links.insert(QStringLiteral("board_url"), QStringLiteral("https://example.com/board"));
        desks.setLegal({{"links", links}});
        SupportDesk support;
        test::FakeUrlOpener opener;
        SignUpNotice notice(false, support);
        notice.resize(520, 900);
        notice.show(); // asks for the legal view
        // Both halves are needed: the URL shows that an answer came in, and the flag shows that no
        // fetch is still under way when the links are counted.
        ASSERT_TRUE(nv::test::waitUntil([&] { return support.complaintFormURL() && !support.fetchingLegal(); }, 10'000));
        const QList<NVTextLink*> shown = notice.linkRow()->links();
        // The complaint link stands at index 1 in both passes, because the board link comes after
        // it: three links with a board, two without.
        ASSERT_EQ(shown.size(), board ? 3 : 2);
        if (board) {
            EXPECT_EQ(shown[2]->text(), u"Data Protection Board of India");
        }
        shown[1]->click();
        EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/complain"))});
    }
}

TEST(SignUpNoticeTest, AWrappedLineKeepsToItsOwnColumn)
{
    SupportDesk support;
    SignUpNotice notice(false, support);
    // heightForWidth() is -1 for a widget whose height does not depend on its width; 1600 then
    // stands in.
    notice.resize(320, notice.heightForWidth(320) > 0 ? notice.heightForWidth(320) : 1600);
    notice.show();
    QApplication::processEvents();
    int wrapped = 0;
    for (NVRunsText* line : notice.findChildren<NVRunsText*>("nv.signup.noticeLine")) {
        const QList<NVRunsText*> texts = line->parentWidget()->findChildren<NVRunsText*>(Qt::FindDirectChildrenOnly);
        const qsizetype at = texts.indexOf(line);
        // indexOf() gives -1 for a line that is no direct child and 0 for one with nothing before
        // it; either would make the lookup of the dot below invalid.
        ASSERT_GT(at, 0);
        NVRunsText* dot = texts[at - 1]; // each dot is made just before its line
        EXPECT_EQ(dot->text(), u"·");
        EXPECT_TRUE(dot->isDecorative());
        // QRect::right() is left + width - 1, so a dot at x 0 that is 6 wide ends at 5, and the
        // line may begin at 5 plus the gap at the earliest.
        EXPECT_GE(line->x(), dot->geometry().right() + int(SignUpNotice::kDotGap));
        // The dot is the measure of one line: beside a dot 20 high, a line of 40 does not count as
        // wrapped and one of 41 does.
        wrapped += line->height() > 2 * dot->height() ? 1 : 0;
    }
    EXPECT_GT(wrapped, 3);
}
