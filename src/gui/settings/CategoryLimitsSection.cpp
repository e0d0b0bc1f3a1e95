/*
 * Shows one row per category, with a segmented bar and a status line, drawn from the desk's list
 * or from a demo list given at construction. The desk's change signal, a pick on a bar and the end
 * of the background read all lead to refresh(). That method chooses the list, rebuilds the rows
 * when the ids differ, and then lets update() set the changing parts in place. A pick goes to the
 * desk first and the bar is set from the list afterwards, so the bar shows the list's value rather
 * than the click.
 */
#include "gui/settings/CategoryLimitsSection.h"

#include "core/base/Async.h"
#include "core/engine/EFDay.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/setup/NVCategoryChoice.h"
#include "core/setupdesks/CategoryDesk.h"
#include "core/setupdesks/NVFreeTimeLevels.h"
#include "gui/design/NVCategoryStyle.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiWait.h"
#include "gui/kit/QuobiRowsCard.h"
#include "gui/kit/QuobiSegmentedBar.h"
#include "gui/setup/NVCategoryChip.h"

namespace nv {

namespace {

// Looks the key up in the language current at the moment of the call. The result is a plain
// string, so a label filled from it keeps its words until it is filled again.
QString text(const QString& key, const QuobiStrings::Args& args = {})
{
    return QuobiLocale::text(key, args, QuobiLocale::current());
}

} // namespace

CategoryLimitsSection::OffAllowedReader CategoryLimitsSection::liveReader()
{
    // Captures nothing, so it can run away from the GUI thread without touching the section. The
    // configuration is read anew on every call.
    return [] { return NVFreeTimeLevels::offAllowed(NVFreeTimeLevels::readFreeTime()); };
}

CategoryLimitsSection::CategoryLimitsSection(CategoryDesk& desk, std::optional<NVCategoryList> demoList,
                                             bool offAllowed, OffAllowedReader reader, QWidget* parent)
    : QWidget(parent), m_desk(desk), m_demo(std::move(demoList)), m_offAllowed(offAllowed),
      m_reader(std::move(reader))
{
    setObjectName(QStringLiteral("nv.settings.categories"));
    auto* outer = nvVStack(0, {}, this);
    m_section = new NVSettingsSection(text(QStringLiteral("limits2.other")), true, this);
    outer->addWidget(m_section);

    auto* note = new NVRunsText(text(QStringLiteral("limits2.otherText")), this);
    nvType(note, NV::Typography::callout);
    note->setColor(&NVPalette::text2);
    note->setContentsMargins(0, int(kNotePad), 0, int(kNotePad));
    m_section->addRow(note);

    m_sync = new QuobiWait(text(QStringLiteral("wait.mac.sync")),
                           {.onRetry = [this] { m_desk.refresh(); }, .compact = true}, this);
    m_sync->setObjectName(QStringLiteral("nv.categories.sync"));
    m_section->addRow(m_sync);
    m_rowsBox = new QWidget(this);
    // rebuild() takes this layout back from the box and casts it to QVBoxLayout without a check,
    // so it has to stay a vertical box layout.
    nvVStack(0, {}, m_rowsBox);
    m_section->addRow(m_rowsBox);
    m_saving = new QuobiWait(nv::tr(QStringLiteral("wait.mac.save")), {.compact = true}, this);
    m_saving->setContentsMargins(0, int(kNotePad), 0, int(kNotePad));
    m_saving->setObjectName(QStringLiteral("nv.categories.saving"));
    m_section->addRow(m_saving);

    connect(&m_desk, &CategoryDesk::changed, this, &CategoryLimitsSection::refresh);
    // Comes last because refresh() uses both wait lines and the rows box made above.
    refresh();
}

// Null for an id that has no row, since value() then returns an empty Row. The pointer holds until
// the next rebuild(), which deletes the bar.
QuobiSegmentedBar* CategoryLimitsSection::bar(const QString& categoryId) const
{
    return m_rows.value(categoryId).bar;
}

NVRunsText* CategoryLimitsSection::status(const QString& categoryId) const
{
    return m_rows.value(categoryId).status;
}

// The demo list wins over the desk's for as long as the section lives. Null means the desk has no
// list yet. The pointer is borrowed, so callers here ask again each time instead of keeping it.
const NVCategoryList* CategoryLimitsSection::shownList() const
{
    if (m_demo)
        return &*m_demo;
    return m_desk.list() ? &*m_desk.list() : nullptr;
}

void CategoryLimitsSection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_desk.refresh();
    // Without a reader the value passed to the constructor stays in force.
    if (!m_reader)
        return;
    // Until the answer comes back, the bars are drawn with the previous m_offAllowed. The second
    // function then stores the new value and redraws, which may add or take away the "off"
    // segment.
    inBackground(this, m_reader, [this](bool allowed) {
        m_offAllowed = allowed;
        refresh();
    });
}

void CategoryLimitsSection::refresh()
{
    const NVCategoryList* list = shownList();
    m_sync->setVisible(!list);
    m_saving->setVisible(m_desk.busy());
    if (!list) {
        // An empty list clears the rows and m_ids together, so the next list that has items
        // differs from m_ids and is built afresh.
        rebuild(NVCategoryList{});
        return;
    }
    QStringList ids;
    for (const NVCategoryStatus& s : list->items)
        ids << s.id;
    // The comparison includes the order: going from a, b to b, a rebuilds, while a new value or
    // pending change under the same ids keeps the widgets.
    if (ids != m_ids)
        rebuild(*list);
    for (const NVCategoryStatus& s : list->items)
        update(m_rows[s.id], s);
}

void CategoryLimitsSection::rebuild(const NVCategoryList& list)
{
    auto* column = static_cast<QVBoxLayout*>(m_rowsBox->layout());
    // takeAt() hands over the layout item but not the widget inside it, so both are deleted here.
    // The hairlines between the rows go the same way.
    while (QLayoutItem* item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_rows.clear();
    m_ids.clear();
    for (const NVCategoryStatus& s : list.items) {
        Row row;
        row.widget = new QWidget(m_rowsBox);
        row.widget->setObjectName(QStringLiteral("nv.categories.") + s.id);
        row.widget->setAccessibleName(s.name);
        auto* stack = nvVStack(kRowSpacing, {0, kRowPad, 0, kRowPad}, row.widget);
        auto* head = nvHStack(kHeadSpacing);
        // A category without a known style simply gets no chip; its name and bar are still shown.
        if (const auto style = NV::Category::byId(s.id))
            nvAdd(head, new NVCategoryChip(*style, kChip, kChipRadius, NV::Setup::iconSize, row.widget), Qt::AlignVCenter);
        // The engine's name for the category: plain text.
        auto* name = new NVRunsText(s.name, row.widget);
        NVTextStyle nameStyle = NV::Typography::bodyDesktop;
        nameStyle.face = NV::FontFace::sansMedium;
        nvType(name, nameStyle);
        head->addWidget(name, 1, Qt::AlignVCenter);
        stack->addLayout(head);
        // Starts without options; update() fills them in, right after the rebuild when there is a
        // list.
        row.bar = new QuobiSegmentedBar(s.name, {}, row.widget);
        row.bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        nvAdd(stack, row.bar, Qt::AlignLeading);
        // Copied because s refers into the list, which may be replaced long before a bar is
        // clicked.
        const QString id = s.id;
        connect(row.bar, &QuobiSegmentedBar::picked, this, [this, id](const QVariant& value) {
            // Looked up again at the time of the pick, so the desk receives the category's present
            // status, not the one the row was built from.
            const NVCategoryList* list = shownList();
            const auto status = list ? list->item(id) : std::nullopt;
            if (!status || !value.isValid())
                return;
            for (const NVCategoryChoice& c : NVCategoryChoice::all())
                if (c.level == value.toLongLong())
                    m_desk.setChoice(*status, c);
            // The desk may refuse (busy, same choice): show what holds.
            refresh();
        });
        row.status = new NVRunsText(QString(), row.widget);
        nvType(row.status, NV::Typography::callout);
        row.status->setColor(&NVPalette::text2);
        stack->addWidget(row.status);
        column->addWidget(row.widget);
        column->addWidget(new NVHairline(Qt::Horizontal, m_rowsBox));
        m_rows.insert(s.id, row);
        m_ids << s.id;
    }
}

void CategoryLimitsSection::update(Row& row, const NVCategoryStatus& s)
{
    const NVFreeTimeValue current = s.currentValue();
    QList<NVChoice> options;
    const QString language = QuobiLocale::current();
    for (const NVCategoryChoice& c : NVFreeTimeLevels::choices(m_offAllowed, current))
        options << NVChoice{QVariant(c.level), c.title(language)};
    // Segments are replaced only if they differ, so an ordinary refresh leaves them alone.
    if (options != row.bar->options())
        row.bar->setOptions(options);
    const auto chosen = NVCategoryChoice::of(current);
    // A current value that matches no choice passes an invalid QVariant, so no neighbouring choice
    // is claimed in its place.
    row.bar->setSelection(chosen ? QVariant(chosen->level) : QVariant());
    row.bar->setEnabled(!m_desk.busy());

    QString line;
    if (s.pending) {
        // The pending change's exact value decides if it matches a choice; otherwise its level
        // does.
        const auto byValue = s.pending->value ? NVCategoryChoice::of(*s.pending->value) : std::nullopt;
        const NVCategoryChoice choice = byValue.value_or(NVCategoryChoice::of(s.pending->level));
        line = text(QStringLiteral("limits2.waits"),
                    {QuobiStrings::Arg::text(choice.title(language)),
                     QuobiStrings::Arg::text(EFDay::dayOnly(s.pending->at, QDateTime::currentDateTimeUtc()))});
    } else {
        // With nothing pending, the desk's message for this category is used. Most of the time a
        // missing entry gives an empty string, and the line is hidden.
        line = m_desk.choiceStatus().value(s.id);
    }
    row.status->setText(line);
    row.status->setHidden(line.isEmpty());
}

} // namespace nv
