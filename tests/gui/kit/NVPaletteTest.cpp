/*
 * Checks which colours the palette's roles take and how scope values travel down a widget tree.
 * nvScope puts values on a widget, NVViewEnv::of merges what lies above a view, and the widgets
 * beneath are sent an event of NVScope::changeEventType(). Counter counts those events, while
 * Remaker answers them by replacing its children. The last test reads the outcome from a label's
 * own palette.
 */
#include "gui/kit/NVPalette.h"
#include "gui/kit/NVScope.h"

#include "gui/design/QuobiColors.h"
#include "gui/design/QuobiTokens.h"

#include <QEvent>

#include <QWidget>

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(NVPaletteTest, IncreasedContrastChangesOnlyTheQuietRoles)
{
    const NVPalette normal = NVPalette::quobi(false);
    const NVPalette strong = NVPalette::quobi(true);
    const QuobiColors& c = QuobiColors::free;
    // The loop goes through the palette's own table, so a role added there is held to the rule
    // too: it keeps its colour under increased contrast unless it is one of the four names below.
    for (const auto& f : NVPalette::fields) {
        SCOPED_TRACE(f.name);
        const QString name = QString::fromLatin1(f.name);
        const bool quiet = name == u"hairline" || name == u"control" || name == u"text2" || name == u"text3";
        if (quiet)
            EXPECT_EQ(strong.*f.field, c.ink);
        else
            EXPECT_EQ(strong.*f.field, normal.*f.field);
    }
    EXPECT_EQ(normal.hairline, c.line);
    EXPECT_EQ(normal.text2, c.ink2);
    EXPECT_EQ(normal.moneyHi, QuobiTokens::Palette::gold);
    EXPECT_EQ(normal.scrim, QuobiTokens::Fixed::scrim);
    EXPECT_EQ(normal.soft, c.softBlue);
    // Every role key names the palette field of the same name.
    for (NVRoleKey role : kAllRoleKeys)
        EXPECT_STREQ(NVPalette::fields[std::size_t(role)].name, name(role));
    // The loop above uses a key's number as its index into the table, so keys and fields must stay
    // in the same order.
    EXPECT_EQ(normal[NVRoleKey::scrim], normal.scrim);
}

class Counter : public QWidget {
public:
    using QWidget::QWidget;
    int changes = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == NVScope::changeEventType())
            ++changes;
        return QWidget::event(e);
    }
};

TEST(NVScopeTest, NearestOverrideWinsAndChangesReachTheViewsBeneath)
{
    QWidget top;
    auto* middle = new QWidget(&top);
    auto* leaf = new Counter(middle);
    nvScope(&top, {.dark = true, .forceIncreaseContrast = true});
    // Contrast is left unset here, so the value from top comes through, while the nearer dark =
    // false wins over top's true.
    nvScope(middle, {.dark = false, .world = QuobiWorld::trapped});
    const NVViewEnv env = NVViewEnv::of(leaf);
    EXPECT_FALSE(env.dark);
    EXPECT_TRUE(env.increasedContrast);
    EXPECT_EQ(env.palette, NVPalette::quobi(true));
    EXPECT_EQ(env.quobiColors, QuobiColors::trapped);
    // Increased contrast turns text2 into ink, and dark = false with contrast picks the
    // lightContrast variant. The palette role stays with the free colours although the world is
    // trapped.
    EXPECT_EQ(env[NVRoleKey::text2], QuobiColors::free.ink.resolve(Scheme::lightContrast));
    // One for each nvScope call so far: top's change passes through middle to the leaf.
    EXPECT_EQ(leaf->changes, 2);

    // The new values replace the whole set on top rather than adding to it, which is why the
    // contrast forced earlier is gone below.
    nvScope(&top, {.forceReduceMotion = true});
    EXPECT_EQ(leaf->changes, 3);
    EXPECT_TRUE(NVViewEnv::of(leaf).reduceMotion);
    EXPECT_FALSE(NVViewEnv::of(leaf).increasedContrast);
    nvScope(&top, {.forceReduceMotion = true}); // unchanged: nothing re-applied
    EXPECT_EQ(leaf->changes, 3);
}

// Makes its children again on every change of the scope, as a view that
// lays itself out anew does.
class Remaker : public QWidget {
public:
    // The first set of children is made here, so made is 1 before any scope change.
    explicit Remaker(QWidget* parent) : QWidget(parent) { remake(); }
    int made = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == NVScope::changeEventType())
            remake();
        return QWidget::event(e);
    }

private:
    void remake()
    {
        // The children are destroyed at once, while the change is still being handed round.
        // Whoever delivers it must not go on to use pointers to them gathered beforehand.
        qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        // Each pass makes 20 children with one child each, so there are widgets at two depths to
        // lose.
        for (int i = 0; i < 20; ++i)
            new QWidget(new QWidget(this));
        ++made;
    }
};

// The children a view dropped while taking the change get no change of their
// own after they are gone.
TEST(NVScopeTest, AViewThatMakesItsChildrenAgainTakesTheChangeSafely)
{
    QWidget top;
    auto* remaker = new Remaker(&top);
    for (const bool dark : {true, false, true})
        nvScope(&top, {.dark = dark});
    // One from the constructor and three from the loop, where each value differs from the one
    // before and so counts as a change.
    EXPECT_EQ(remaker->made, 4);
    EXPECT_EQ(remaker->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 20);
}

} // namespace
} // namespace nv

#include "gui/kit/NVRoleInk.h"

#include <QLabel>

namespace nv {
namespace {

TEST(NVRoleInkTest, InkAndFillFollowTheSchemeOfTheirSubtree)
{
    QWidget top;
    auto* label = new QLabel(QStringLiteral("Hello"), &top);
    nvScope(&top, {.dark = false});
    nvInk(label, NVRoleKey::text2);
    nvFill(label, NVRoleKey::scrim);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QuobiColors::free.ink2.resolve(Scheme::light));
    EXPECT_EQ(label->palette().color(QPalette::Window), NVPalette::quobi(false).scrim.resolve(Scheme::light));
    EXPECT_TRUE(label->autoFillBackground());
    // Ink is not asked for again: the label must take its new colour from the scope change alone.
    nvScope(&top, {.dark = true});
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QuobiColors::free.ink2.resolve(Scheme::dark));
}

} // namespace
} // namespace nv
