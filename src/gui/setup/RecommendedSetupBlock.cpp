/*
 * Shows the recommended setup as a heading, three ticked rows, platform chips and optional app
 * chips, all drawn from one Facts value. A click calls an action and changes nothing here; with a
 * model behind it, the model's change signal leads to new facts, a comparison and, if they differ,
 * a full rebuild. The rebuild discards the old widgets, refills the lists and maps that point at
 * them, and gives the focus back to the chip of the same name.
 */
#include "gui/setup/RecommendedSetupBlock.h"

#include "core/l10n/NVText.h"
#include "core/onboarding/NVSetupV2.h"
#include "core/onboarding/OnboardingModel.h"
#include "core/setup/NVSetupCountries.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiStrings.h"
#include "core/setup/NVSetupCopy.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVSetupChip.h"
#include "gui/kit/NVHairline.h"
#include "gui/setup/FirstRunType.h"
#include "gui/setup/NVSymbolMark.h"
#include "gui/setup/NVChipFlow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString kJoin = QStringLiteral(" \u00B7 ");

QLabel* words(const NVTextStyle& style, NVRoleKey ink, const QString& text)
{
    QLabel* label = NVDisplayText::productLabel(style, ink, true);
    label->setText(text);
    return label;
}

QString current(const QString& key, const QuobiStrings::Args& args = {})
{
    return QuobiLocale::text(key, args, QuobiLocale::current());
}

} // namespace

// Each pair is an id and the name shown. The id ends the chip's object name and is its key in
// m_pullChips, so it must not contain a dot, or the focus could not be restored.
const QList<std::pair<QString, QString>>& RecommendedSetupBlock::pullChoices()
{
    static const QList<std::pair<QString, QString>> choices{{QStringLiteral("yt"), QStringLiteral("YouTube")},
                                                            {QStringLiteral("ig"), QStringLiteral("Instagram")}};
    return choices;
}

// Words the daily limit in one of three ways: a fixed 10 without a card, a single value when both
// limits are equal, or one value for each platform. Limits of 1800 and 900 seconds read "YouTube
// 30 min · Instagram 15 min a day".
QString RecommendedSetupBlock::limitLine(const NVSetupTable& table, const std::optional<NVSetupTable::Card>& card,
                                         const QString& language)
{
    if (!card)
        return QuobiLocale::text(QStringLiteral("limits2.min"), {QuobiStrings::Arg::number(10)}, language);
    // Whole minutes, with the rest dropped: 90 seconds give 1. The comparison below uses the
    // seconds, so 90 and 60 still count as different although both show 1.
    const qint64 yt = card->ytSeconds / 60;
    const qint64 ig = card->igSeconds / 60;
    if (card->ytSeconds == card->igSeconds)
        return NVSetupCopy::fixedValue(table, QStringLiteral("yt-ig"), yt);
    const QString different = QStringLiteral("setup.chip.yt_ig.different");
    // English skips the catalog and uses the line built below, as does a language that has no
    // entry for the key. If the entry cannot be rendered, the key itself is shown.
    if (language != u"en" && QuobiStrings::has(different, language))
        return QuobiStrings::render(different, language,
                                    {QuobiStrings::Arg::text(QString::number(yt)), QuobiStrings::Arg::text(QString::number(ig))})
            .value_or(different);
    return QStringLiteral("YouTube %1 min · Instagram %2 min a day").arg(yt).arg(ig);
}

// Takes a snapshot of the model. The heading is already worded in the current language here, and
// without a country it is asked for with no name.
RecommendedSetupBlock::Facts RecommendedSetupBlock::facts(const OnboardingModel& model)
{
    Facts f;
    const std::optional<QString> code = model.countryCode();
    f.heading = NVSetupV2::recommendedTitle(code ? std::optional<QString>(NVSetupCountries::englishName(*code))
                                                 : std::nullopt,
                                            QuobiLocale::current());
    f.table = model.table();
    f.card = model.chosenCard();
    f.tickedShorts = model.tickedShorts();
    f.pulls = model.pulls();
    f.chips = model.chips();
    f.added = model.added();
    return f;
}

// The actions hold the model by reference, so it must outlive the block's last click. The
// connection has the block as its context and ends when the block is destroyed.
RecommendedSetupBlock* RecommendedSetupBlock::forModel(OnboardingModel& model, QWidget* parent)
{
    auto* block = new RecommendedSetupBlock(
        facts(model), {[&model](const QString& id) { model.togglePull(id); },
                       [&model](const QString& category) { model.toggleAdded(category); }},
        parent);
    connect(&model, &OnboardingModel::changed, block, [block, &model] {
        const Facts now = facts(model);
        // Compares field by field to spare a rebuild when nothing shown here has changed. A field
        // added to Facts has to be added here as well, or a change in it alone would not be drawn.
        if (now.heading != block->m_facts.heading || now.table != block->m_facts.table || now.card != block->m_facts.card
            || now.tickedShorts != block->m_facts.tickedShorts || now.pulls != block->m_facts.pulls
            || now.chips != block->m_facts.chips || now.added != block->m_facts.added)
            block->setFacts(now);
    });
    return block;
}

RecommendedSetupBlock::RecommendedSetupBlock(Facts facts, Actions actions, QWidget* parent)
    : QWidget(parent), m_facts(std::move(facts)), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("nv.setup.recommended"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(kSpacing));
    // Needs the column above to be installed already, because it fetches it through layout().
    rebuild();
}

void RecommendedSetupBlock::setFacts(Facts facts)
{
    m_facts = std::move(facts);
    rebuild();
}

// Reads back the rows' accessible names, so each entry has the form "title: value", in the order
// the rows were added.
QStringList RecommendedSetupBlock::tickedRows() const
{
    QStringList out;
    for (QWidget* row : m_ticked)
        out << row->accessibleName();
    return out;
}

void RecommendedSetupBlock::rebuild()
{
    // A chip pressed from the keyboard keeps the focus across the redraw.
    QWidget* focused = QApplication::focusWidget();
    const QString refocus = focused && isAncestorOf(focused) ? focused->objectName() : QString();
    auto* column = static_cast<QVBoxLayout*>(layout());
    while (QLayoutItem* item = column->takeAt(0)) {
        // A rebuild can start inside a chip's own click, through the action, the model's signal
        // and setFacts. Deleting the chip at once would destroy it while its signal is still being
        // handled, so it waits for the event loop.
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    // These hold plain pointers to widgets that are now waiting to be deleted, so they are emptied
    // before the new ones go in.
    m_ticked.clear();
    m_pullChips.clear();
    m_addChips.clear();
    const QString language = QuobiLocale::current();

    // Heading and the line under it.
    auto* head = new QWidget;
    auto* h = new QVBoxLayout(head);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(int(kGroupSpacing));
    m_heading = words(FirstRunType::h1(), NVRoleKey::text, m_facts.heading);
    // The step's heading: the first run moves the screen reader here.
    m_heading->setObjectName(QStringLiteral("nv.setup.heading"));
    NVAccessible::markHeading(m_heading);
    h->addWidget(m_heading);
    NVTextStyle line = NV::Typography::body;
    line.size = 16;
    h->addWidget(words(line, NVRoleKey::text2, nv::tr(QStringLiteral("mac.setup.chats"), inLanguage(language))));
    column->addWidget(head);

    // The three ticked rows on one card.
    auto* card = new NVCard(NVCardStyle::plain, 0, 14);
    card->content()->setContentsMargins(int(kCardInset), 0, int(kCardInset), 0);
    card->content()->setAlignment(Qt::AlignTop);
    auto tickedRow = [&](const QString& title, const QString& value) {
        auto* row = new QWidget;
        row->setMinimumHeight(int(kRowMin));
        auto* r = new QHBoxLayout(row);
        r->setContentsMargins(0, 6, 0, 6);
        r->setSpacing(int(kRowGap));
        auto* tick = new NVSymbolMark(QStringLiteral("checkmark.circle.fill"), kTick, NVRoleKey::text);
        tick->setAccent(true);
        r->addWidget(tick, 0, Qt::AlignVCenter);
        NVTextStyle medium = NV::Typography::bodyDesktop;
        medium.face = QLatin1String("Inter-Medium");
        medium.weight = 500;
        // Title and value both have a stretch of 1, so they share the spare width and a long value
        // can wrap in its own half.
        r->addWidget(words(medium, NVRoleKey::text, title), 1);
        QLabel* v = words(NV::Typography::bodyDesktop, NVRoleKey::text2, value);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r->addSpacing(int(kRowGap));
        r->addWidget(v, 1);
        // One element for a screen reader.
        row->setAccessibleName(title + QStringLiteral(": ") + value);
        m_ticked << row;
        // A line goes before each row except the first, so three rows give five items with no line
        // at either end.
        if (card->content()->count() > 0)
            card->content()->addWidget(new NVHairline);
        card->content()->addWidget(row);
    };
    tickedRow(current(QStringLiteral("limits2.choose")), limitLine(m_facts.table, m_facts.card, language));
    tickedRow(m_facts.tickedShorts.join(kJoin), nv::tr(QStringLiteral("mac.setup.oneClip")));
    tickedRow(current(QStringLiteral("setup.category.adult.name")), current(QStringLiteral("setup.category.always_blocked")));
    column->addWidget(card);

    // Which platform pulls.
    auto* pulls = new QWidget;
    pulls->setAccessibleName(nv::tr(QStringLiteral("mac.setup.pullsTitle")));
    auto* p = new QVBoxLayout(pulls);
    p->setContentsMargins(0, 0, 0, 0);
    p->setSpacing(int(kGroupSpacing));
    p->addWidget(words(NV::Typography::label, NVRoleKey::text, nv::tr(QStringLiteral("mac.setup.pullsTitle"))));
    auto* pullRow = new QWidget;
    auto* pullFlow = new NVChipFlow(8, 8, pullRow);
    for (const auto& choice : pullChoices()) {
        const QString& id = choice.first;
        const QString& name = choice.second;
        // Platform chips have no symbol until chosen, while the app chips further down switch
        // between a plus and a tick.
        auto* chip = new NVSetupChip(name, NVSetupChip::kTallHeight, [](bool chosen) {
            return chosen ? std::optional<QString>(QStringLiteral("checkmark")) : std::nullopt;
        });
        chip->setObjectName(QStringLiteral("nv.setup.pull.") + id);
        chip->setAccessibleName(name);
        chip->setSelected(m_facts.pulls.contains(id));
        // The click reports the id and does not set the selection; that comes from the facts in
        // the next rebuild.
        connect(chip, &QAbstractButton::clicked, this, [this, id] {
            if (m_actions.togglePull)
                m_actions.togglePull(id);
        });
        pullFlow->addWidget(chip);
        m_pullChips.insert(id, chip);
    }
    p->addWidget(pullRow);
    // The note depends on whether any platform is chosen, not on which one.
    m_pullsNote = words(NV::Typography::callout, NVRoleKey::text2,
                        nv::tr(m_facts.pulls.isEmpty() ? QStringLiteral("mac.setup.pullsLine")
                                                       : QStringLiteral("mac.setup.pullsOn")));
    p->addWidget(m_pullsNote);
    column->addWidget(pulls);

    // App categories the pack offers to add.
    if (!m_facts.chips.isEmpty()) {
        auto* adds = new QWidget;
        auto* a = new QVBoxLayout(adds);
        a->setContentsMargins(0, 0, 0, 0);
        a->setSpacing(int(kGroupSpacing));
        a->addWidget(words(NV::Typography::label, NVRoleKey::text, current(QStringLiteral("setup2.apps.addTitle"))));
        a->addWidget(words(NV::Typography::callout, NVRoleKey::text2, current(QStringLiteral("setup2.apps.addLine"))));
        auto* addRow = new QWidget;
        auto* addFlow = new NVChipFlow(8, 8, addRow);
        for (const NVAppChip& c : m_facts.chips) {
            const QString apps = c.apps.join(kJoin);
            const bool chosen = m_facts.added.contains(c.category);
            auto* chip = new NVSetupChip(apps, NVSetupChip::kTallHeight, [](bool on) {
                return std::optional<QString>(on ? QStringLiteral("checkmark") : QStringLiteral("plus"));
            });
            chip->setObjectName(QStringLiteral("nv.setup.add.") + c.category);
            // The spoken name is a whole phrase with the apps filled in, and its wording differs
            // between chosen and not chosen, so the state is heard as well as seen.
            chip->setAccessibleName(current(chosen ? QStringLiteral("setup2.apps.added") : QStringLiteral("setup2.apps.add"),
                                            {QuobiStrings::Arg::text(apps)}));
            chip->setSelected(chosen);
            // The reference c points into m_facts, which setFacts replaces, so the handler keeps
            // its own copy of the category.
            const QString category = c.category;
            connect(chip, &QAbstractButton::clicked, this, [this, category] {
                if (m_actions.toggleAdded)
                    m_actions.toggleAdded(category);
            });
            addFlow->addWidget(chip);
            m_addChips.insert(c.category, chip);
        }
        a->addWidget(addRow);
        column->addWidget(adds);
    }
    if (!refocus.isEmpty()) {
        // The last part of the name is the map key: nv.setup.pull.yt gives yt. The whole name is
        // then compared, because a category could have the same id as a platform; on a mismatch
        // the app chips are tried. The maps hold just the new chips, whereas a search among the
        // children could still find an old one waiting to be deleted.
        NVSetupChip* again = m_pullChips.value(refocus.section(u'.', -1));
        if (!again || again->objectName() != refocus)
            again = m_addChips.value(refocus.section(u'.', -1));
        // A chip that is no longer offered is not found, and the focus is then left alone.
        if (again && again->objectName() == refocus)
            again->setFocus(Qt::TabFocusReason);
    }
}

} // namespace nv
