/*
 * Checks a one-time code field from its filter up to what a screen reader is told. Text that is
 * typed or pasted into input() is reduced to number characters and cut to the length, then shows
 * up in code(), caretBox() and the codeChanged signal. A code set by the caller skips that
 * reduction. OTPStage gives the widget tests a shown field with a spy on its signal.
 */
#include "gui/kit/NVOTPField.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace nv {
namespace {

TEST(NVOTPFieldTest, NumberCharactersOfAnyScriptReachTheCodeAsTyped)
{
    struct Case {
        const char16_t* input;
        // The limit counts characters, not UTF-16 units. The digits from U+1D7D9 on take two units
        // each, so a limit of 2 on three of them keeps two digits, which is four units.
        int length;
        const char16_t* code;
    };
    const Case cases[] = {
        {u"123456", 6, u"123456"},
        {u"123 456", 6, u"123456"},
        {u"Your code is 482-913. It expires in 10 minutes.", 6, u"482913"},
        {u"\u0661\u0662\u0663", 6, u"\u0661\u0662\u0663"},               // Arabic-Indic, as typed
        {u"\u06F4\u06F5\u0966\u0967", 6, u"\u06F4\u06F5\u0966\u0967"},  // Persian and Devanagari
        {u"\uFF17\uFF18", 6, u"\uFF17\uFF18"},                            // full-width
        {u"\U0001D7D9\U0001D7DA", 6, u"\U0001D7D9\U0001D7DA"},            // outside the first plane, two characters
        {u"\u00BD\u216B\u2460\u00B2", 6, u"\u00BD\u216B\u2460\u00B2"},  // a half, Roman twelve, circled one, superscript two
        {u"abc-!? ", 6, u""},
        {u"1234567890", 4, u"1234"},
        {u"\U0001D7D9\U0001D7DA\U0001D7DB", 2, u"\U0001D7D9\U0001D7DA"},
        {u"123", 0, u""},
    };
    for (const Case& c : cases) {
        const QString input = QString::fromUtf16(c.input);
        EXPECT_EQ(NVOTPField::filtered(input, c.length), QString::fromUtf16(c.code)) << input.toStdString();
    }
}

// A shown window holding one field. The spy is attached last, so it counts only what a test does
// after the set-up.
struct OTPStage {
    explicit OTPStage(int length = 6)
    {
        window = std::make_unique<QWidget>();
        window->resize(480, 160);
        field = new NVOTPField(length, QStringLiteral("Code from the e-mail"), window.get());
        field->move(10, 10);
        field->resize(field->sizeHint());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        changes = std::make_unique<QSignalSpy>(field, &NVOTPField::codeChanged);
    }
    std::unique_ptr<QWidget> window;
    // A plain pointer, as the window is the field's parent and deletes it.
    NVOTPField* field = nullptr;
    std::unique_ptr<QSignalSpy> changes;
};

TEST(NVOTPFieldTest, AClickBetweenTheBoxesFocusesTheEntryAndTypingFillsThemInOrder)
{
    OTPStage stage;
    // Focus is dropped first, so that the focus found after the click can only have come from the
    // click. Without focus no box is marked, which caretBox() tells as -1.
    stage.field->input()->clearFocus();
    EXPECT_EQ(stage.field->caretBox(), -1);
    const QRectF first = stage.field->boxRect(0);
    const QRectF second = stage.field->boxRect(1);
    const QPoint between((first.right() + second.left()) / 2, first.center().y());
    // A mouse event goes to the widget it is sent to, so the child lying under the gap is looked
    // up and the point is mapped from the field's coordinates into that child's.
    QTest::mouseClick(stage.field->childAt(between), Qt::LeftButton, {},
                      stage.field->childAt(between)->mapFrom(stage.field, between));
    ASSERT_TRUE(stage.field->input()->hasFocus());
    EXPECT_EQ(stage.field->caretBox(), 0);

    // Four keys, two of them digits: the letter, the space and the dash are dropped and do not
    // move the caret on.
    QTest::keyClicks(stage.field->input(), QStringLiteral("4a 2-"));
    EXPECT_EQ(stage.field->code(), QStringLiteral("42"));
    EXPECT_EQ(stage.field->caretBox(), 2);
    QTest::keyClick(stage.field->input(), Qt::Key_Backspace);
    EXPECT_EQ(stage.field->code(), QStringLiteral("4"));
    EXPECT_EQ(stage.field->caretBox(), 1);
    // One digit is there already, so five of these seven fit: 4 and then 12345.
    QTest::keyClicks(stage.field->input(), QStringLiteral("1234567"));
    EXPECT_EQ(stage.field->code(), QStringLiteral("412345"));
    EXPECT_EQ(stage.field->caretBox(), 5); // full: the last box stays marked
    EXPECT_EQ(stage.changes->last().at(0).toString(), QStringLiteral("412345"));
}

TEST(NVOTPFieldTest, APastedCodeWithSpacesAndForeignDigitsArrivesAsTyped)
{
    OTPStage stage;
    stage.field->input()->setFocus(Qt::OtherFocusReason);
    // Seven characters with the space, for a field of six: the space must not use up a place, or
    // the last digit would be lost.
    QApplication::clipboard()->setText(QString::fromUtf16(u"\u0665\u0666\u0667 \u0668\u0669\u0660"));
    QTest::keyClick(stage.field->input(), Qt::Key_V, Qt::ControlModifier);
    const QString typed = QString::fromUtf16(u"\u0665\u0666\u0667\u0668\u0669\u0660");
    EXPECT_EQ(stage.field->code(), typed);
    EXPECT_EQ(stage.field->input()->text(), typed);
    // The paste is one change, not one for each digit, so a listener never sees half a code.
    EXPECT_EQ(stage.changes->count(), 1);
}

TEST(NVOTPFieldTest, AScreenReaderHearsTheLabelAndTheDigitsOneByOne)
{
    OTPStage stage;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(stage.field->input());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::EditableText);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Code from the e-mail"));
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("empty"));
    // A code the caller sets is taken as it is.
    stage.field->setCode(QStringLiteral("12a4567"));
    // Seven characters with a letter in a field of six: neither the filter nor the length is
    // applied to it.
    EXPECT_EQ(stage.field->code(), QStringLiteral("12a4567"));
    // The spaces are only in the spoken value, so that the code is read out character by
    // character; code() has none.
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("1 2 a 4 5 6 7"));
}

TEST(NVOTPFieldTest, WithNoBoxesEveryInputLeavesTheCodeEmpty)
{
    OTPStage stage(0);
    EXPECT_EQ(stage.field->input()->width(), 0);
    stage.field->input()->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(stage.field->input(), QStringLiteral("123"));
    EXPECT_EQ(stage.field->code(), QString());
    // Even with the focus there is no box to mark, so the answer is the same -1 as without focus.
    EXPECT_EQ(stage.field->caretBox(), -1);
}

} // namespace
} // namespace nv
