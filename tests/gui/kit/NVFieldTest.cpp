/*
 * Drives a field with key presses in a shown window and reads back both its text and the painted
 * colour of its box. Further tests look at the labels and echo mode of fields that are never
 * shown, and at the height a column gives a field whose hint wraps. The box is reached as the
 * parent of the field's line edit, so these tests depend on that nesting.
 */
#include "gui/kit/NVField.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "support/LayoutFaults.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace nv {
namespace {

// The border colour in the middle of the box's top edge.
QColor borderOf(NVField* field)
{
    QWidget* box = field->input()->parentWidget();
    const QImage shot = box->grab().toImage();
    // pixelColor counts device pixels while width() counts logical ones, so both coordinates are
    // scaled: at a ratio of 2, a box 320 wide is read at (320, 2).
    const qreal r = shot.devicePixelRatio();
    return shot.pixelColor(int(box->width() / 2 * r), int(1 * r));
}

TEST(NVFieldTest, TypedTextReachesTheCallerAndTheBorderShowsKeyboardFocus)
{
    QWidget window;
    window.resize(400, 240);
    auto* before = new QPushButton(QStringLiteral("Before"), &window);
    before->move(10, 10);
    auto* field = new NVField(QStringLiteral("E-mail"), QStringLiteral("you@example.com"),
                              QStringLiteral("We send the code here."), false, &window);
    field->setGeometry(10, 50, 320, field->sizeHint().height());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy typed(field, &NVField::textChanged);
    const NVViewEnv env = NVViewEnv::of(field);

    EXPECT_EQ(borderOf(field), env[NVRoleKey::hairline]);
    // Focus starts on the button so that the Tab key itself carries it into the field. The button
    // was made first, which puts the field after it in the tab order.
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(field->focused());
    EXPECT_EQ(borderOf(field), env.resolve(env.palette.accent));
    QTest::keyClicks(field->input(), QStringLiteral("ana@norvale.app"));
    EXPECT_EQ(field->text(), QStringLiteral("ana@norvale.app"));
    // The keys arrive one at a time, so an earlier emission may carry only part of the address;
    // the last one must hold all of it.
    EXPECT_EQ(typed.last().at(0).toString(), QStringLiteral("ana@norvale.app"));
    EXPECT_EQ(field->input()->accessibleName(), QStringLiteral("E-mail"));
    EXPECT_GE(field->input()->parentWidget()->height(), NVField::kMinHeight);

    QTest::keyClick(field->input(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());
    EXPECT_EQ(borderOf(field), env[NVRoleKey::hairline]);
}

TEST(NVFieldTest, ASecureFieldHidesWhatIsTypedAndAFieldWithoutHintHasNoThirdRow)
{
    NVField secure(QStringLiteral("Password"), QString(), std::nullopt, true);
    EXPECT_EQ(secure.input()->echoMode(), QLineEdit::Password);
    // The title is the one label here. A hint adds a second, as the field below shows.
    EXPECT_EQ(secure.findChildren<QLabel*>().size(), 1);

    NVField hinted(QStringLiteral("Name"), QString(), QStringLiteral("<b>shown as typed</b>"));
    const auto labels = hinted.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    // Left to detect the format itself, a QLabel would take the tags for markup and show bold text
    // without them.
    EXPECT_EQ(labels.at(1)->textFormat(), Qt::PlainText);
    EXPECT_GT(hinted.sizeHint().height(), secure.sizeHint().height());
}

} // namespace
} // namespace nv

namespace nv {
namespace {

// A field capped narrower than its column, its hint wrapping over more lines
// there than at the hint's own width: the column gives it all of them.
TEST(NVFieldTest, AHintWrappedAtTheFieldsWidthIsWhole)
{
    QWidget window;
    auto* column = nvVStack(12, {16, 16, 16, 16}, &window);
    auto* field = new NVField(QStringLiteral("This account's phone or email"), QStringLiteral("you@example.com"),
                              QStringLiteral("We send a fresh code there. Type it in full: this computer knows it only as "
                                             "a•••@example.com, and the code goes nowhere else."),
                              false, &window);
    // The margins leave the column 640 - 2 * 16 = 608, so it is the cap of 260 that sets the width
    // and forces the extra lines.
    nvAddCapped(column, field, 260);
    column->addStretch(1);
    window.resize(640, 480);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QLabel* hint = field->hint();
    ASSERT_TRUE(hint);
    EXPECT_EQ(field->width(), 260);
    // The label is asked what it needs at the width it really got; any less height would cut off
    // its last lines.
    EXPECT_GE(hint->height(), hint->heightForWidth(hint->width()));
    EXPECT_GE(field->input()->parentWidget()->height(), NVField::kMinHeight);
    const QStringList faults = test::layoutFaults(&window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
} // namespace nv
