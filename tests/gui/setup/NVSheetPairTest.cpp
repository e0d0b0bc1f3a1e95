// A sheet whose Return presses its main button from anywhere, even from its
// cancel button, as its keys are given: only a link with the keys (a text
// link, a link inside a sentence) keeps Return, and opens.
#include "gui/setup/NVSheetPair.h"

#include "gui/design/NVColors.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVLinkedText.h"
#include "gui/kit/NVTextLink.h"
#include "support/FakeUrlOpener.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// A dialog with three things that can take the keys above the pair of buttons, and counters for
// what the buttons did. The dialog is declared first because the initialisers below pass its
// address as parent; it deletes those children when the sheet goes.
struct Sheet {
    QDialog dialog;
    QLineEdit* field = new QLineEdit(&dialog);
    NVTextLink* link = new NVTextLink(QStringLiteral("How it works"), QUrl(QStringLiteral("https://example.org/how")),
                                      NVInk(NV::Role::text2), NV::Typography::callout, {}, {}, &dialog);
    NVLinkedText* sentence = new NVLinkedText(QStringLiteral("I agree to the Terms."),
                                              {{QStringLiteral("Terms"), QUrl(QStringLiteral("https://example.org/terms"))}},
                                              NV::Typography::callout, &dialog);
    NVSheetPair pair = nvSheetPair(&dialog, QStringLiteral("Cancel"), QStringLiteral("Save"), 380);
    int saved = 0, cancelled = 0;

    Sheet()
    {
        auto* column = new QVBoxLayout(&dialog);
        for (QWidget* w : {static_cast<QWidget*>(field), static_cast<QWidget*>(link), static_cast<QWidget*>(sentence),
                           pair.widget})
            column->addWidget(w);
        // The lambdas capture this, so the sheet must not be moved once built. They count clicks
        // however they come about, by mouse or by Return.
        QObject::connect(pair.main, &QAbstractButton::clicked, [this] { ++saved; });
        QObject::connect(pair.cancel, &QAbstractButton::clicked, [this] { ++cancelled; });
        dialog.resize(480, 320);
        dialog.show();
        // Focus, and so QApplication::focusWidget(), depends on an active window; without this the
        // keys would have no receiver.
        QApplication::setActiveWindow(&dialog);
        // EXPECT and not ASSERT, since a googletest ASSERT returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
};

} // namespace

TEST(NVSheetPairTest, ReturnIsTheMainButtonsUnlessALinkHasTheKeys)
{
    enum class Focus { field, cancel, link, sentenceLink };
    // opened is null where no link may open. In the cancel row Return still gives saved 1 and
    // cancelled 0.
    const struct {
        Focus focus;
        Qt::Key key;
        int saved, cancelled;
        const char* opened;
    } cases[] = {
        {Focus::field, Qt::Key_Return, 1, 0, nullptr},
        {Focus::field, Qt::Key_Enter, 1, 0, nullptr},
        {Focus::cancel, Qt::Key_Return, 1, 0, nullptr},
        {Focus::link, Qt::Key_Return, 0, 0, "https://example.org/how"},
        {Focus::sentenceLink, Qt::Key_Return, 0, 0, "https://example.org/terms"},
        {Focus::sentenceLink, Qt::Key_Space, 0, 0, "https://example.org/terms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.focus) << " " << c.key);
        // A new opener and a new sheet for each case, so counts and opened links start empty. The
        // opener comes first and so outlives the sheet.
        test::FakeUrlOpener opener;
        Sheet sheet;
        switch (c.focus) {
        case Focus::field: sheet.field->setFocus(Qt::TabFocusReason); break;
        case Focus::cancel: sheet.pair.cancel->setFocus(Qt::TabFocusReason); break;
        case Focus::link: sheet.link->setFocus(Qt::TabFocusReason); break;
        case Focus::sentenceLink:
            // Tab reaches the sentence, then its link.
            sheet.link->setFocus(Qt::TabFocusReason);
            // Stops as soon as the link inside the sentence has the keys, and gives up after three
            // Tabs so that a broken focus order cannot loop forever.
            for (int i = 0; i < 3 && sheet.sentence->focusedLink().isEmpty(); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Ends the test on failure, because the key below would otherwise go to the wrong
            // widget.
            ASSERT_EQ(sheet.sentence->focusedLink(), QStringLiteral("Terms"));
            break;
        }
        // Sent to the widget that holds the focus and not to the dialog, so that the widget gets
        // the first say over Return, as it would from a keyboard.
        QTest::keyClick(QApplication::focusWidget(), c.key);
        // Lets queued work finish before the counters are read.
        QApplication::processEvents();
        EXPECT_EQ(sheet.saved, c.saved);
        EXPECT_EQ(sheet.cancelled, c.cancelled);
        // Compares the whole list, so a link opened twice fails just as one not opened does.
        EXPECT_EQ(opener.opened, c.opened ? QList<QUrl>{QUrl(QString::fromLatin1(c.opened))} : QList<QUrl>{});
    }
}
