/*
 * Puts HTML with its text on the clipboard, then checks that setPlainText replaces both and keeps
 * line breaks and non-ASCII characters as they were.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace nv;

TEST(ClipboardTest, PutsOnlyThePlainTextOnTheClipboard)
{
    // Not deleted here: setMimeData hands it to the clipboard.
    auto* rich = new QMimeData;
    rich->setHtml(QStringLiteral("<b>old</b>"));
    rich->setText(QStringLiteral("old"));
    QGuiApplication::clipboard()->setMimeData(rich);

    platform::Clipboard::shared().setPlainText(QStringLiteral("line 1\nline 2 · x\n"));

    const QMimeData* now = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->text(), QStringLiteral("line 1\nline 2 · x\n"));
    EXPECT_FALSE(now->hasHtml());
}
