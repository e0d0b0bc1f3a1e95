/*
 * Edits copies of the gender and the levels, and hands them back on Save. load() takes both,
 * together with the engine's list, as one snapshot through start(), and rebuildBody() draws a
 * slider row and a note slot per category from it. A moved slider writes m_levels; refreshNotes()
 * then compares that with the snapshot in m_inForce, while a waiting change is read from the
 * desk's current list through live(). Changes in the desk arrive at listChanged(), which either
 * loads again or only renews the notes and the Save button. save() turns the differences from the
 * snapshot into engine changes and passes the answers on after them.
 */
#include "gui/setup/SetupAnswersSheet.h"

#include "core/engine/EFDay.h"
#include "core/install/DemoTestBuild.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/setup/NVSetupCopy.h"
#include "core/setupdesks/SetupDesk.h"
#include "gui/design/NVCategoryStyle.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVRowLayout.h"
#include "gui/kit/NVSurfaceBox.h"
#include "gui/kit/NVTitleRuns.h"
#include "gui/kit/QuobiArt.h"
#include "gui/kit/QuobiSegmentedBar.h"
#include "gui/setup/NVSetupSliderRow.h"
#include "gui/setup/NVSheetPair.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nv {

namespace {

constexpr qreal kHeadGap = 14, kStackGap = 8, kAnswersArt = 64, kNoteIndent = 48, kNoteBelow = 12;

// Holds a level within 0 and NV::Setup::levels - 1, so that a stored or listed value off the scale
// still finds a name and a slider stop: -1 becomes 0.
qint64 clampAnswerLevel(qint64 level) { return std::clamp<qint64>(level, 0, NV::Setup::levels - 1); }

QString levelName(const NVSetupTable& table, qint64 level)
{
    return NVSetupCopy::levelName(table, clampAnswerLevel(level));
}

QString genderTitle(const char* key, const char* english)
{
    return trEn(QString::fromLatin1(key), QString::fromLatin1(english));
}

// The callers here pass no parent, so the label has no owner until a layout on a widget takes it
// in.
QLabel* wrapped(const NVTextStyle& style, NVRoleKey ink, const QString& text, QWidget* parent = nullptr)
{
    QLabel* label = NVDisplayText::productLabel(style, ink, true, parent);
    label->setText(text);
    return label;
}

} // namespace


SetupAnswersSheet::SetupAnswersSheet(SetupDesk& desk, CategoryDesk& categories, Limits limits,
                                     std::function<qint64()> engineVersion, QWidget* parent)
    : SetupAnswersSheet(Parts{}, desk, categories, std::move(limits), std::move(engineVersion), parent)
{
}

// Taking `parts` as a parameter keeps it alive through both the base constructor and this body:
// the base gets its three members first, and the layouts are then built inside those widgets.
SetupAnswersSheet::SetupAnswersSheet(Parts parts, SetupDesk& desk, CategoryDesk& categories, Limits limits,
                                     std::function<qint64()> engineVersion, QWidget* parent)
    : NVFitSheet(kWidth, kPadding, kSpacing, false, {}, parts.head, parts.body, parts.foot, parent),
      m_desk(desk), m_categories(categories), m_limits(std::move(limits)), m_engineVersion(std::move(engineVersion))
{
    setObjectName(QStringLiteral("nv.setup.answersSheet"));
    setAccessibleName(NVSetupCopy::categoriesHeader());
    nvFill(this, NVRoleKey::canvas);
    m_body = new QVBoxLayout(parts.body);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(int(kSpacing));
    buildHead(parts.head);
    buildFoot(parts.foot);
    // Must come after m_body is set and buildFoot() has run, since rebuildBody() fills m_body and
    // switches m_save on or off.
    load();
    // Connected last, so no change in the desk can reach listChanged() before the rows and buttons
    // exist.
    connect(&m_categories, &CategoryDesk::changed, this, &SetupAnswersSheet::listChanged);
}

void SetupAnswersSheet::buildHead(QWidget* head)
{
    auto* column = new QVBoxLayout(head);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(kStackGap));
    auto* top = new QHBoxLayout;
    top->setSpacing(int(kHeadGap));
    top->addWidget(new QuobiArt(QStringLiteral("quobi_18_perched_singing"), kAnswersArt, kAnswersArt, false), 0,
                   Qt::AlignVCenter);
    // Only English passes a second run; in any other language the title is s3TitleLead() alone.
    const bool english = QuobiLocale::current() == u"en";
    auto* title = new NVTitleRuns(NVSetupCopy::s3TitleLead(), english ? QStringLiteral("habits.") : QString(),
                                  NV::Typography::title);
    title->setHeading(true);
    top->addWidget(title, 1, Qt::AlignVCenter);
    column->addLayout(top);
    column->addWidget(wrapped(NV::Typography::bodyDesktop, NVRoleKey::text2, NVSetupCopy::s3Lead(DemoTestBuild::shownName())));
}

void SetupAnswersSheet::buildFoot(QWidget* foot)
{
    auto* column = new QVBoxLayout(foot);
    column->setContentsMargins(0, 0, 0, 0);
    const NVSheetPair pair = nvSheetPair(this, trEn(QStringLiteral("common.cancel"), QStringLiteral("Cancel")),
                                         trEn(QStringLiteral("common.save"), QStringLiteral("Save")), kPairMin);
    m_cancel = pair.cancel;
    m_save = pair.main;
    m_cancel->setObjectName(QStringLiteral("nv.setup.answers.cancel"));
    m_save->setObjectName(QStringLiteral("nv.setup.answers.save"));
    column->addWidget(pair.widget);
    // Drops the edited gender and levels with the sheet. A keep that was already pressed went
    // straight to the desk and is not taken back here; only its outcome text is cleared.
    connect(m_cancel, &QAbstractButton::clicked, this, [this] {
        m_categories.clearKeepStatus();
        reject();
    });
    connect(m_save, &QAbstractButton::clicked, this, &SetupAnswersSheet::save);
}

// Reads the list in force only from an engine that knows the rules. With an older version inForce
// stays empty, so the levels come from the answers or the table, no notes appear and save() sends
// no level changes.
SetupAnswersSheet::Start SetupAnswersSheet::start(const SetupDesk& desk, const CategoryDesk& categories,
                                                  qint64 engineVersion)
{
    Start s;
    if (engineVersion >= Engine::kFirstRulesVersion)
        s.inForce = categories.list();
    const std::optional<NVSetupAnswers> answers = desk.answers();
    s.levels = startLevels(desk.table(), answers, s.inForce);
    if (answers)
        s.gender = answers->gender;
    return s;
}

// Picks each slider's level from the first source that has it: the engine's list, then the stored
// answers, then the table's balanced start with no gender. The choice is made per category, so one
// list can mix them: if the engine reports level 2 for one category and lacks another, the first
// gets 2 and the second its answer. Answers without that category fall back to the table's start
// for their own strictness and gender.
QMap<QString, qint64> SetupAnswersSheet::startLevels(const NVSetupTable& table,
                                                     const std::optional<NVSetupAnswers>& answers,
                                                     const std::optional<NVCategoryList>& inForce)
{
    QMap<QString, qint64> levels;
    for (const NVSetupTable::Category& c : table.sliders()) {
        const std::optional<NVCategoryStatus> item = inForce ? inForce->item(c.id) : std::nullopt;
        if (item)
            levels.insert(c.id, item->level);
        else if (answers)
            levels.insert(c.id, answers->levels.contains(c.id)
                                    ? answers->levels.value(c.id)
                                    : table.start(c.id, answers->strictness, answers->gender));
        else
            levels.insert(c.id, table.start(c.id, QStringLiteral("balanced"), std::nullopt));
    }
    return levels;
}

// Lists the categories whose chosen level differs from the one in force. A category the engine
// does not report is left out, because a Change needs its current status: in force 1 and chosen 2
// gives one change, 1 and 1 gives none. Without a list the result is empty, which save() takes as
// nothing to send.
QList<CategoryDesk::Change> SetupAnswersSheet::changes(const NVSetupTable& table, const QMap<QString, qint64>& levels,
                                                       const std::optional<NVCategoryList>& inForce)
{
    QList<CategoryDesk::Change> out;
    if (!inForce)
        return out;
    for (const NVSetupTable::Category& c : table.sliders()) {
        const std::optional<NVCategoryStatus> item = inForce->item(c.id);
        if (item && levels.contains(c.id) && levels.value(c.id) != item->level)
            out << CategoryDesk::Change{*item, clampAnswerLevel(levels.value(c.id))};
    }
    return out;
}

// The larger limit decides, and the division drops part minutes: 599 s counts as 9 and is strict,
// 600 s is 10 and balanced, 899 s is 14 and still balanced, 900 s is 15 and light.
QString SetupAnswersSheet::strictness(double ytSeconds, double igSeconds)
{
    const qint64 minutes = qint64(std::max(ytSeconds, igSeconds) / 60);
    if (minutes < 10)
        return QStringLiteral("strict");
    if (minutes < 15)
        return QStringLiteral("balanced");
    return QStringLiteral("light");
}

void SetupAnswersSheet::load()
{
    const Start s = start(m_desk, m_categories, m_engineVersion ? m_engineVersion() : 0);
    m_gender = s.gender;
    m_levels = s.levels;
    // Set before clearKeepStatus(), so that if clearing makes the desk report a change while a
    // list is in force, listChanged() finds the snapshot and does not load again.
    m_inForce = s.inForce;
    m_categories.clearKeepStatus();
    rebuildBody();
}

void SetupAnswersSheet::listChanged()
{
    const qint64 version = m_engineVersion ? m_engineVersion() : 0;
    // A sheet that opened before the list came takes the levels in force
    // once, as long as no slider was moved.
    if (!m_inForce && m_categories.list() && !m_touched && version >= Engine::kFirstRulesVersion) {
        load();
        return;
    }
    // From here on the snapshot and the sliders stay as they are; only what depends on the desk's
    // present state is renewed, such as a waiting change, a keep outcome or the busy flag.
    refreshNotes();
    m_save->setEnabled(!m_categories.busy());
}

// Throws away the gender and category blocks and builds new ones from m_gender, m_levels and
// m_inForce, so those three must be set first. takeAt() only detaches an item from the layout,
// which is why the widget and the item are each disposed of here.
void SetupAnswersSheet::rebuildBody()
{
    while (QLayoutItem* item = m_body->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    // These maps point into the blocks just given up. They are emptied before new rows go in, or
    // refreshNotes() would work on slots that are about to be deleted.
    m_rows.clear();
    m_noteSlots.clear();
    m_notes.clear();

    auto* genderBlock = new QWidget;
    auto* g = new QVBoxLayout(genderBlock);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(int(kStackGap));
    g->addWidget(new NVEyebrow(NVSetupCopy::rowGender()), 0, Qt::AlignLeft);
    m_genderBar = new QuobiSegmentedBar(
        NVSetupCopy::rowGender(),
        {{NVSetupGenders::rawValue(NVSetupGender::m), genderTitle("gender.m", "Male")},
         {NVSetupGenders::rawValue(NVSetupGender::f), genderTitle("gender.f", "Female")},
         {NVSetupGenders::rawValue(NVSetupGender::x), genderTitle("gender.x", "Other")},
         {NVSetupGenders::rawValue(NVSetupGender::notSaid), genderTitle("common.rather_not_say", "Rather not say")}});
    m_genderBar->setObjectName(QStringLiteral("nv.setup.answers.gender"));
    // With no gender answered the bar gets no selection, and save() stores notSaid unless one is
    // picked.
    if (m_gender)
        m_genderBar->setSelection(NVSetupGenders::rawValue(*m_gender));
    connect(m_genderBar, &QuobiSegmentedBar::picked, this,
            [this](const QVariant& v) { m_gender = NVSetupGenders::fromRawValue(v.toString()); });
    g->addWidget(m_genderBar);
    g->addWidget(wrapped(NV::Typography::callout, NVRoleKey::text3, NVSetupCopy::genderNote()));
    m_body->addWidget(genderBlock);

    auto* categoriesBlock = new QWidget;
    auto* c = new QVBoxLayout(categoriesBlock);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(int(kStackGap));
    c->addWidget(new NVEyebrow(NVSetupCopy::categoriesHeader()), 0, Qt::AlignLeft);
    if (m_inForce)
        c->addWidget(wrapped(NV::Typography::callout, NVRoleKey::text2, nv::tr(QStringLiteral("mac.cat.settingsLead"))));

    const NVSetupTable& table = m_desk.table();
    QList<std::pair<NVSetupTable::Category, NVCategoryStyle>> shown;
    // A category without a style gets no row, but its level stays in m_levels and is saved with
    // the others. Filtering before the loop also lets the hairline test below count only the rows
    // that are shown.
    for (const NVSetupTable::Category& cat : table.sliders())
        if (const auto style = NV::Category::byId(cat.id))
            shown.append({cat, *style});
    auto* box = new NVSurfaceBox(14);
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(16, 4, 16, 4);
    rows->setSpacing(0);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const auto& [cat, style] = shown[i];
        const QString id = cat.id;
        // The callback holds its own copy of the id, because it runs long after this loop has
        // ended.
        auto* row = new NVSetupSliderRow(table, cat, style, int(clampAnswerLevel(m_levels.value(id, 0))),
                                         [this, id](int level) { setLevel(id, level); });
        m_rows.insert(id, row);
        rows->addWidget(row);
        // The slot is added even when there is nothing to say, so a note can come and go later
        // without moving any other row in the layout.
        auto* slot = new QVBoxLayout;
        slot->setContentsMargins(int(kNoteIndent), 0, 0, 0);
        m_noteSlots.insert(id, slot);
        rows->addLayout(slot);
        if (i + 1 < shown.size())
            rows->addWidget(new NVHairline);
    }
    c->addWidget(box);
    m_body->addWidget(categoriesBlock);
    refreshNotes();
    m_save->setEnabled(!m_categories.busy());
}

// Takes a slider move into m_levels. Setting m_touched keeps a list that arrives later from
// replacing the person's choice in listChanged().
void SetupAnswersSheet::setLevel(const QString& id, int level)
{
    m_levels.insert(id, clampAnswerLevel(level));
    m_touched = true;
    if (NVSetupSliderRow* row = m_rows.value(id))
        row->setLevel(int(clampAnswerLevel(level)));
    refreshNotes();
}

qint64 SetupAnswersSheet::chosen(const QString& id) const
{
    if (m_levels.contains(id))
        return clampAnswerLevel(m_levels.value(id));
    const std::optional<NVCategoryStatus> item = m_inForce ? m_inForce->item(id) : std::nullopt;
    return clampAnswerLevel(item ? item->level : 0);
}

// Prefers the desk's current list, since a change may have begun or stopped waiting after the
// snapshot was taken, and falls back to the snapshot when the desk has no such entry.
std::optional<NVCategoryStatus> SetupAnswersSheet::live(const QString& id) const
{
    if (m_categories.list())
        if (auto item = m_categories.list()->item(id))
            return item;
    return m_inForce ? m_inForce->item(id) : std::nullopt;
}

// Decides whether a category needs a note: the chosen level differs from the snapshot, a change
// waits in the engine, or a keep has left an outcome. Without a level in force there is nothing to
// compare with, so there is no note.
bool SetupAnswersSheet::hasNote(const QString& id) const
{
    const std::optional<NVCategoryStatus> item = m_inForce ? m_inForce->item(id) : std::nullopt;
    if (!item)
        return false;
    if (chosen(id) != item->level)
        return true;
    const std::optional<NVCategoryStatus> now = live(id);
    return (now && now->pending) || m_categories.keepStatus().contains(id);
}

// Call only when hasNote(id) is true: m_inForce and its entry for the id are dereferenced
// unchecked.
QWidget* SetupAnswersSheet::makeNote(const QString& id)
{
    const NVSetupTable& table = m_desk.table();
    const NVCategoryStatus item = *m_inForce->item(id);
    const std::optional<NVCategoryStatus> now = live(id);
    const bool kept = m_categories.keepStatus().contains(id);
    auto* note = new QWidget;
    note->setObjectName(QStringLiteral("nv.setup.note.") + id);
    auto* column = new QVBoxLayout(note);
    column->setContentsMargins(0, 0, 0, int(kNoteBelow));
    column->setSpacing(4);
    const qint64 level = chosen(id);
    // An unsaved move takes precedence over the waiting row, so the person reads what Save would
    // do. With level 2 in force, choosing 1 shows the looser text, and going back to 2 brings a
    // waiting change into view again.
    if (level != item.level) {
        NVTextStyle medium = NV::Typography::callout;
        medium.face = QLatin1String("Inter-Medium");
        medium.weight = 500;
        QLabel* line = wrapped(medium, NVRoleKey::text,
                               nv::tr(level > item.level ? QStringLiteral("mac.cat.stricter")
                                                         : QStringLiteral("mac.cat.looser")));
        line->setObjectName(QStringLiteral("change"));
        column->addWidget(line);
    } else if (now && now->pending && !kept) {
        auto* waitRow = new QWidget;
        auto* layout = new NVRowLayout({220, 12, 8}, waitRow);
        QLabel* waiting = wrapped(NV::Typography::callout, NVRoleKey::text2,
                                  nv::tr(QStringLiteral("mac.cat.waiting"), levelName(table, now->pending->level),
                                         EFDay::dayOnly(now->pending->at, QDateTime::currentDateTime())));
        waiting->setObjectName(QStringLiteral("waiting"));
        auto* keep = new NVButton(nv::tr(QStringLiteral("mac.cat.keep"), levelName(table, item.level)),
                                  {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact});
        keep->setObjectName(QStringLiteral("keep"));
        keep->setEnabled(!m_categories.busy());
        // The status is captured by value, as the note may be replaced while the button's work
        // goes on. Busy is asked again at the click because the enabled state dates from when the
        // note was built.
        connect(keep, &QAbstractButton::clicked, this, [this, item] {
            if (!m_categories.busy())
                m_categories.keep(item, m_desk.table());
        });
        layout->addWidget(waiting);
        layout->addWidget(keep);
        column->addWidget(waitRow);
    }
    // Stands apart from the branches above, so an outcome can appear below a stricter or looser
    // line; it does replace the waiting row.
    if (kept) {
        QLabel* outcome = wrapped(NV::Typography::callout, NVRoleKey::text2, m_categories.keepStatus().value(id));
        outcome->setObjectName(QStringLiteral("kept"));
        column->addWidget(outcome);
    }
    return note;
}

// Rebuilds every note from the present state instead of patching it. The old one goes through
// deleteLater() because a click on the keep button inside it may be what led here.
void SetupAnswersSheet::refreshNotes()
{
    for (auto it = m_noteSlots.cbegin(); it != m_noteSlots.cend(); ++it) {
        const QString& id = it.key();
        if (QWidget* old = m_notes.value(id)) {
            it.value()->removeWidget(old);
            old->deleteLater();
        }
        m_notes.remove(id);
        if (hasNote(id)) {
            QWidget* note = makeNote(id);
            it.value()->addWidget(note);
            m_notes.insert(id, note);
        }
    }
}

QWidget* SetupAnswersSheet::note(const QString& id) const { return m_notes.value(id); }

// Copies all it needs before accept(), and the callback holds only those copies and the desk, so
// the reply may come after the sheet is gone. The desk itself must outlive the request.
void SetupAnswersSheet::save()
{
    const NVSetupTable table = m_desk.table();
    const NVSetupGender gender = m_gender.value_or(NVSetupGender::notSaid);
    const QMap<QString, qint64> levels = m_levels;
    // Without a limits function both default to 900 s, which strictness() turns into light.
    const auto [yt, ig] = m_limits ? m_limits() : std::pair{900.0, 900.0};
    const QString card = strictness(yt, ig);
    const QList<CategoryDesk::Change> pairs = changes(table, levels, m_inForce);
    m_categories.clearKeepStatus();
    accept();
    // With no level to change there is no reply to wait for, so gender, levels and strictness are
    // stored at once.
    if (pairs.isEmpty()) {
        m_desk.change(gender, levels, card, QDateTime::currentDateTime());
        return;
    }
    // The answers are stored once the engine has replied, whatever it said.
    SetupDesk* desk = &m_desk;
    m_categories.setLevels(pairs, table, [desk, gender, levels, card] {
        desk->change(gender, levels, card, QDateTime::currentDateTime());
    });
}

} // namespace nv
