/*
 * Builds each widget family as a tree of blocks filled from one context. small() and medium() have
 * a single arrangement, while large() and extraLarge() build four versions of their content,
 * levels 0 to 3, and leave the choice to NVWidgetFirstThatFits; the presets and the open button
 * stay outside those levels. The spoken summary is set on the element that holds the headline.
 * message() needs no context and builds its card from messageTexts(). Roots are returned without a
 * parent, so the caller has to take them over.
 */
#include "gui/widgets/NVWidgetLayouts.h"

#include "core/widgets/NVWidgetFallbackText.h"
#include "gui/kit/NVOneElement.h"
#include "gui/kit/NVStack.h"
#include "gui/widgets/NVWidgetBlocks.h"
#include "gui/widgets/NVWidgetFirstThatFits.h"
#include "gui/widgets/NVWidgetLabel.h"
#include "gui/widgets/NVWidgetStrip.h"
#include "gui/widgets/NVWidgetType.h"
#include "gui/widgets/NVWidgetWeekBars.h"

#include <QBoxLayout>
#include <QLocale>

namespace nv::NVWidgetLayouts {

namespace B = NVWidgetBlocks;

namespace {

// Margin of a whole widget. facts() and largeContent() set none, as they sit inside a root that
// has it.
constexpr qreal kPad = 16;

void add(QBoxLayout* box, QWidget* w, int stretch = 0, Qt::Alignment align = {})
{
    // A block with nothing to show comes as null; leaving it out also leaves out the spacing the
    // stack would put beside it.
    if (w)
        box->addWidget(w, stretch, align);
}

// The whole layout speaks as one element with the context's summary.
QWidget* spoken(QWidget* w, const NVWidgetContext& c)
{
    w->setAccessibleName(c.spoken());
    return w;
}

// A flexible space of at least `min` points; the flexible spaces of a column share what is left.
void flexible(QBoxLayout* box, int min)
{
    box->addSpacerItem(new QSpacerItem(0, min, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Equal stretch: the free height is shared alike, not by the minimums.
    box->setStretch(box->count() - 1, 1);
}

QWidget* quobi(const NVWidgetContext& c, qreal height)
{
    return B::quobi(c.moodArt(), height, c.palette.accented, c.palette.text);
}

// Eyebrow, a spacer and the mascot, tops aligned.
QHBoxLayout* headRow(const NVWidgetContext& c, qreal mascot, qreal spacing)
{
    auto* row = nvHStack(spacing);
    row->addWidget(B::eyebrow(c), 0, Qt::AlignTop);
    row->addStretch(1);
    row->addWidget(quobi(c, mascot), 0, Qt::AlignTop);
    return row;
}

NVWidgetWeekBars::Bars scaledBars(const NVWidgetContext& c)
{
    return NVWidgetWeekBars::scaled(c.improvement.thisWeekSeconds, c.improvement.lastWeekSeconds.value_or(0));
}

// The better line when there is one (strong), else this week's (not strong).
QWidget* betterOrThisWeek(const NVWidgetContext& c, int lines)
{
    const auto& w = c.words();
    return B::line(w.better.value_or(w.thisWeek), c, NVWidgetType::line(), w.better.has_value(), lines);
}

} // namespace

QWidget* small(const NVWidgetContext& c)
{
    auto* root = new NVOneElement(QAccessible::StaticText);
    root->setObjectName(QStringLiteral("small"));
    auto* column = nvVStack(0, {kPad, kPad, kPad, kPad}, root);
    // With a start text the picture grows from 40 to 52 and the usual small line is left out: only
    // the not-answering notice may then appear below the headline.
    const bool start = c.words().start.has_value();
    column->addLayout(headRow(c, start ? 52 : 40, 4));
    flexible(column, 2);
    column->addWidget(B::main(c, 46, 3));
    flexible(column, 4);
    std::optional<QString> line;
    if (!start)
        line = c.smallLine();
    else if (c.engineStopped())
        line = c.words().notAnswering;
    if (line) {
        QWidget* l = B::line(*line, c, NVWidgetType::line(), false, 2);
        l->setObjectName(QStringLiteral("smallLine"));
        column->addWidget(l);
    }
    return spoken(root, c);
}

// Both columns get stretch 1 and so share the width. The left holds the headline between two
// flexible spaces; the right gathers its blocks at the top and pushes the foot line to the bottom.
QWidget* medium(const NVWidgetContext& c)
{
    auto* root = new NVOneElement(QAccessible::StaticText);
    root->setObjectName(QStringLiteral("medium"));
    auto* row = nvHStack(16, {kPad, kPad, kPad, kPad}, root);
    auto* left = nvVStack(0);
    left->addLayout(headRow(c, 36, 4));
    flexible(left, 0);
    left->addWidget(B::main(c, 50, 3));
    flexible(left, 4);
    add(left, B::streak(c));
    row->addLayout(left, 1);

    auto* right = nvVStack(8);
    const auto& w = c.words();
    // The bars need a last week to compare with. Without one the day strip takes their place,
    // under the first-week text or else this week's; a start text drops that line and leaves the
    // strip alone.
    if (c.improvement.lastWeekSeconds) {
        right->addWidget(new NVWidgetWeekBars(c, scaledBars(c), false));
        right->addWidget(betterOrThisWeek(c, 1));
    } else {
        if (!w.start)
            right->addWidget(B::line(w.firstWeek.value_or(w.thisWeek), c, NVWidgetType::line(), true, 2));
        right->addWidget(new NVWidgetStrip(c, 15));
    }
    right->addStretch(1);
    add(right, B::footLine(c));
    row->addLayout(right, 1);
    return spoken(root, c);
}

// Detail goes step by step: level 1 loses today's line, level 2 also the best day, level 3 also
// the bars, or the this-week line under the first-week text. The strip stays at every level, and
// so do the better-or-this-week, first-week and won-back lines where their texts apply.
QWidget* facts(const NVWidgetContext& c, int level, bool today)
{
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("facts%1").arg(level));
    auto* column = nvVStack(6, {}, root);
    const auto& w = c.words();
    if (c.improvement.lastWeekSeconds) {
        if (level <= 2)
            column->addWidget(new NVWidgetWeekBars(c, scaledBars(c), true));
        column->addWidget(betterOrThisWeek(c, 1));
    } else if (w.firstWeek) {
        column->addWidget(B::line(*w.firstWeek, c, NVWidgetType::line(), true, 1));
        if (!w.start && level <= 2)
            column->addWidget(B::line(w.thisWeek, c, NVWidgetType::line(), false, 1));
    }
    if (w.wonBack)
        column->addWidget(B::line(*w.wonBack, c, NVWidgetType::row(), true, 1));
    if (level <= 1 && w.best) {
        QWidget* best = B::line(*w.best, c, NVWidgetType::row(), false, 1);
        best->setObjectName(QStringLiteral("best"));
        column->addWidget(best);
    }
    column->addWidget(new NVWidgetStrip(c, 18));
    // extraLarge() passes false for `today` because its left half already shows this line.
    if (level == 0 && today && w.todayWithin) {
        QWidget* t = B::line(*w.todayWithin, c, NVWidgetType::line(), false, 1);
        t->setObjectName(QStringLiteral("todayWithin"));
        column->addWidget(t);
    }
    column->addStretch(1);
    return root;
}

// Sets the headline above the facts, both following the same level. Past level 0 the numeral falls
// from 54 to 46 and the picture from 84 to 64, and level 3 also gives up the hairline. The foot
// line belongs to the content, so its height counts when the levels are measured.
QWidget* largeContent(const NVWidgetContext& c, int level)
{
    auto* root = new NVOneElement(QAccessible::StaticText);
    root->setObjectName(QStringLiteral("level%1").arg(level));
    auto* column = nvVStack(8, {}, root);
    auto* top = nvHStack(8);
    auto* head = nvVStack(2);
    head->addWidget(B::eyebrow(c));
    head->addWidget(B::main(c, level == 0 ? 54 : 46, 2));
    if (QWidget* s = B::streak(c)) {
        head->addSpacing(2);
        head->addWidget(s);
    }
    top->addLayout(head, 1);
    top->addWidget(quobi(c, level == 0 ? 84 : 64), 0, Qt::AlignTop);
    column->addLayout(top);
    if (level <= 2)
        column->addWidget(B::hairline(c));
    column->addWidget(facts(c, level, true));
    add(column, B::footLine(c));
    return spoken(root, c);
}

QWidget* large(const NVWidgetContext& c, const NVWidgetOpen& open)
{
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("large"));
    auto* column = nvVStack(8, {kPad, kPad, kPad, kPad}, root);
    auto* levels = new NVWidgetFirstThatFits;
    levels->setObjectName(QStringLiteral("levels"));
    // Order matters: the first level that fits is shown, so the fullest goes in first. All four
    // are built up front, and choosing only switches which one is visible.
    for (int level = 0; level < 4; ++level)
        levels->addLevel(largeContent(c, level));
    column->addWidget(levels, 1);
    add(column, B::deepPresets(c, open));
    column->addWidget(B::openButton(c, open));
    return root;
}

// The summary is set on the left half alone, which keeps the presets and the button outside the
// element that speaks it. The facts on the right carry no summary of their own.
QWidget* extraLarge(const NVWidgetContext& c, const NVWidgetOpen& open)
{
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("extraLarge"));
    auto* row = nvHStack(24, {kPad, kPad, kPad, kPad}, root);

    auto* hero = new NVOneElement(QAccessible::StaticText);
    hero->setObjectName(QStringLiteral("hero"));
    auto* left = nvVStack(8, {}, hero);
    left->addWidget(B::eyebrow(c));
    auto* figure = nvHStack(12);
    figure->addWidget(B::main(c, 64, 3), 0, Qt::AlignBottom);
    figure->addStretch(1);
    figure->addWidget(quobi(c, 112), 0, Qt::AlignBottom);
    left->addLayout(figure);
    add(left, B::streak(c));
    left->addStretch(1);
    if (c.words().todayWithin) {
        QWidget* t = B::line(*c.words().todayWithin, c, NVWidgetType::line(), false, 1);
        t->setObjectName(QStringLiteral("todayWithin"));
        left->addWidget(t);
    }
    add(left, B::footLine(c));
    row->addWidget(spoken(hero, c), 1);

    auto* right = nvVStack(8);
    auto* levels = new NVWidgetFirstThatFits;
    levels->setObjectName(QStringLiteral("levels"));
    for (int level = 0; level < 4; ++level)
        levels->addLevel(facts(c, level, false));
    right->addWidget(levels, 1);
    add(right, B::deepPresets(c, open));
    right->addWidget(B::openButton(c, open));
    row->addLayout(right, 1);
    return root;
}

// Three cases in order. Not set up, with words at hand: the snapshot's own texts. Not set up,
// without words: the set-up texts looked up by key. Otherwise, a missing snapshot included: the
// no-reading texts. In a lookup the language of the words wins over the preferred languages, so
// the card matches the snapshot.
MessageTexts messageTexts(const std::optional<NVWidgetSnapshot>& snapshot, const QStringList& preferredLanguages)
{
    const bool notSetUp = snapshot && snapshot->setup == NVWidgetSnapshot::Setup::notInstalled;
    // Points into the caller's snapshot, so it must not outlive this call; null when there is no
    // snapshot or no improvement block.
    const NVWidgetSnapshot::Improvement::Words* words =
        snapshot && snapshot->improvement ? &snapshot->improvement->words : nullptr;
    if (notSetUp && words)
        return {words->notSetUp, words->notSetUpHint};
    const QString language = words ? words->language : NVWidgetFallbackText::language(preferredLanguages);
    const auto t = [&](const char* key, const char* english) {
        return NVWidgetFallbackText::text(QString::fromLatin1(key), QString::fromUtf8(english), language);
    };
    if (notSetUp)
        return {t("widget2.notSetUp", "Norvale is not set up on this computer."),
                t("widget2.notSetUpHint", "Open Norvale to set it up.")};
    return {t("widget2.noReading", "Your progress shows here soon."), t("widget2.noReadingHint", "Open Norvale once to start.")};
}

QWidget* message(const NVWidgetPalette& palette, const std::optional<NVWidgetSnapshot>& snapshot)
{
    const MessageTexts texts = messageTexts(snapshot, QLocale::system().uiLanguages());
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("message"));
    auto* column = nvVStack(4, {kPad, kPad, kPad, kPad}, root);
    auto* head = nvHStack(8);
    // The product's name, never looked up.
    head->addWidget(new NVWidgetLabel(QStringLiteral("Norvale"), NVWidgetType::head(), palette.text2, 1), 0, Qt::AlignVCenter);
    head->addStretch(1);
    head->addWidget(B::quobi(QStringLiteral("quobi_17_waving_hello"), 40, palette.accented, palette.text), 0, Qt::AlignVCenter);
    column->addLayout(head);
    column->addStretch(1);
    // Keeps at least 8 points between head and title once the stretch has shrunk to nothing.
    column->addSpacing(8);
    auto* title = new NVWidgetLabel(texts.title, NVWidgetType::message(), palette.text, 8);
    title->setObjectName(QStringLiteral("title"));
    column->addWidget(title);
    auto* hint = new NVWidgetLabel(texts.hint, NVWidgetType::line(), palette.text2, 8);
    hint->setObjectName(QStringLiteral("hint"));
    column->addWidget(hint);
    root->setAccessibleName(texts.title + QStringLiteral(". ") + texts.hint);
    return root;
}

} // namespace nv::NVWidgetLayouts
