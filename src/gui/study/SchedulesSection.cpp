/*
 * Shows the plan held by StudyDesk and turns what the user does into changes of the desk's draft.
 * A change signal from the desk or the guard state runs refresh(), which sets the status lines,
 * works out a Shape, rebuilds the lower content if that shape differs from the last one, and then
 * writes the draft's values into the controls. Edits go the other way through editDraft, and
 * m_showing or a signal blocker keeps values written by refresh() from coming back as edits.
 * Pointers to editor controls are set only while the editor is the shape last built.
 */
#include "gui/study/SchedulesSection.h"

#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "core/shell/AppRouter.h"
#include "core/study/NVStudyStatusLine.h"
#include "core/study/StudyDesk.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVDateField.h"
#include "gui/kit/NVFocusKeeper.h"
#include "gui/kit/NVPalette.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/study/StudyCards.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSwitch.h"
#include "gui/kit/QuobiWait.h"
#include "gui/study/ScheduleCard.h"

#include <QApplication>
#include <QDateEdit>

namespace nv {

namespace {

QString sectionText(const QString& key)
{
    return QuobiLocale::text(key, {}, QuobiLocale::current());
}

NVRunsText* callout(const QString& text, QWidget* parent)
{
    auto* t = new NVRunsText(text, parent);
    nvType(t, NV::Typography::callout);
    t->setColor(&NVPalette::text2);
    t->setWraps(true);
    return t;
}

// The label starts empty; refresh() fills or hides it through showText().
NVRunsText* statusText(const QString& id, QWidget* parent)
{
    auto* t = new NVRunsText(QString(), parent);
    NVTextStyle style = NV::Typography::bodyDesktop;
    style.face = NV::FontFace::sansMedium;
    nvType(t, style);
    t->setWraps(true);
    t->setObjectName(id);
    return t;
}

// No value hides the label and leaves its old text in it. An equal text is not set again, so a
// refresh that changes nothing touches neither the text nor the accessible name.
void showText(NVRunsText* label, const std::optional<QString>& text)
{
    label->setVisible(text.has_value());
    if (text && label->text() != *text) {
        label->setText(*text);
        label->setAccessibleName(*text);
    }
}

} // namespace

// The zone decides the day: 20:00 UTC on 1 March 2025 gives "2025-03-02" in a zone at UTC+5:30,
// where it is already 01:30.
QString SchedulesSection::dayString(const QDateTime& date, const QTimeZone& tz)
{
    return date.toTimeZone(tz).toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<QDateTime> SchedulesSection::date(const std::optional<QString>& day, const QTimeZone& tz)
{
    const std::optional<QDate> d = day ? NVStudy::dateOf(*day) : std::nullopt;
    if (!d)
        return std::nullopt;
    // 43200 seconds are 12 hours. The middle of the day leaves hours to spare on both sides, so a
    // clock change on that day cannot push the result onto another date.
    return d->startOfDay(tz).addSecs(43200);
}

// Null whenever the editor is not the content on show, because rebuild() clears m_examDate.
QDateEdit* SchedulesSection::examDateField() const
{
    return m_examDate ? m_examDate->input() : nullptr;
}

// The header card with the status lines and Keep is built once and lives as long as the section;
// only m_content is filled anew by rebuild(). The call to refresh() has to come last, since it
// uses the header's labels, Keep and the layout of m_content.
SchedulesSection::SchedulesSection(GuardState& state, StudyDesk& desk, QWidget* parent)
    : QWidget(parent), m_state(state), m_desk(desk)
{
    setObjectName(QStringLiteral("nv.settings.schedules"));
    setAccessibleName(sectionText(QStringLiteral("focus.tab.sched")));
    auto* root = nvVStack(kSpacing, {}, this);

    auto* header = StudyCards::section(sectionText(QStringLiteral("focus.tab.sched")), false, this);
    auto* body = new QWidget(header);
    auto* column = nvVStack(kHeaderSpacing, {0, 12, 0, 12}, body);
    column->addWidget(callout(sectionText(QStringLiteral("sched2.text")), body));
    m_now = statusText(QStringLiteral("nv.sched.now"), body);
    column->addWidget(m_now);
    m_exam = statusText(QStringLiteral("nv.sched.exam"), body);
    column->addWidget(m_exam);
    m_examHint = callout(sectionText(QStringLiteral("study.examHint")), body);
    column->addWidget(m_examHint);
    // The waiting plan's text and Keep sit in one widget, so refresh() can show or hide both with
    // one call.
    m_pendingRow = new QWidget(body);
    auto* pending = nvHStack(12, {}, m_pendingRow);
    m_pending = callout(QString(), m_pendingRow);
    m_pending->setObjectName(QStringLiteral("nv.sched.pending"));
    pending->addWidget(m_pending, 1);
    pending->addSpacing(8);
    m_keep = new NVButton(sectionText(QStringLiteral("study.keep")),
                          {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false}, m_pendingRow);
    m_keep->setObjectName(QStringLiteral("nv.sched.keep"));
    // Keep goes straight to the desk. Nothing is changed on the page here; it follows when the
    // desk signals a change.
    connect(m_keep, &QAbstractButton::clicked, &m_desk, &StudyDesk::keep);
    nvAdd(pending, m_keep, Qt::AlignVCenter);
    column->addWidget(m_pendingRow);
    header->addRow(body);
    root->addWidget(header);

    m_content = new QWidget(this);
    // rebuild() casts this layout to QVBoxLayout without a check, so it has to stay a vertical
    // one.
    nvVStack(kSpacing, {}, m_content);
    root->addWidget(m_content);
    root->addStretch(1);

    connect(&m_desk, &StudyDesk::changed, this, &SchedulesSection::refresh);
    // The linked state of the account is part of shape(), so the page has to follow the guard
    // state as well as the desk.
    connect(&m_state, &GuardState::changed, this, &SchedulesSection::refresh);
    refresh();
}

// An unlinked account starts no load here; shape() gives it the sign-in line whatever phase the
// desk is in.
void SchedulesSection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_state.account().linked)
        m_desk.load();
}

// The account is asked before the phase, so an unlinked one gives signIn even if the desk is
// ready. Window ids count only for the editor, in draft order: with windows A and B, a new start
// time for A leaves the shape equal, while removing B or adding a third window changes it and
// leads to a rebuild.
SchedulesSection::Shape SchedulesSection::shape() const
{
    if (!m_state.account().linked)
        return {Shows::signIn, {}};
    switch (m_desk.phase()) {
    case StudyDesk::Phase::loading: return {Shows::loading, {}};
    case StudyDesk::Phase::engine: return {Shows::engine, {}};
    case StudyDesk::Phase::signedOut: return {Shows::signIn, {}};
    case StudyDesk::Phase::offline: return {Shows::offline, {}};
    case StudyDesk::Phase::ready: break;
    }
    QList<QUuid> ids;
    for (const auto& item : m_desk.draft().items)
        ids << item.id;
    return {Shows::editor, ids};
}

// The order matters. rebuild() has to run before showEditorValues(), which uses the controls that
// buildEditor() sets, and the focus is settled last, once it is known what is visible and enabled.
void SchedulesSection::refresh()
{
    const auto& status = m_desk.status();
    // A missing key gives no value, which hides the line it belongs to. A key that is present
    // counts as a value even if its text is empty.
    auto line = [&status](const char* key) -> std::optional<QString> {
        const auto it = status.constFind(QString::fromLatin1(key));
        return it == status.constEnd() ? std::nullopt : std::optional(*it);
    };
    showText(m_now, line("line"));
    showText(m_exam, line("exam"));
    m_examHint->setVisible(line("exam").has_value());
    const auto pending = line("pending");
    m_pendingRow->setVisible(pending.has_value());
    if (pending)
        m_pending->setText(*pending);
    // A pressed Save or Keep holds the keys in this card while the engine works.
    nvSetEnabledInPlace(m_keep, !m_desk.busy(), this);

    const Shape now = shape();
    // m_shape is empty before the first refresh, so that call builds the content whatever the
    // shape is.
    if (!m_shape || *m_shape != now)
        rebuild(now);
    if (now.shows == Shows::editor)
        showEditorValues();
    // While the desk works the focus is left where it is; the next refresh that finds the desk
    // idle settles it.
    if (!m_desk.busy())
        nvSettleFocus(this);
}

// Without a button text the action is dropped and m_contentButton stays null, as rebuild() left
// it.
QWidget* SchedulesSection::lineWithButton(const QString& line, const std::optional<QString>& button,
                                          std::function<void()> action)
{
    auto* box = new QWidget(m_content);
    auto* column = nvVStack(12, {}, box);
    auto* text = new NVRunsText(line, box);
    nvType(text, NV::Typography::bodyDesktop);
    text->setWraps(true);
    text->setObjectName(QStringLiteral("nv.sched.line"));
    column->addWidget(text);
    if (button) {
        m_contentButton = new NVButton(*button, {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, false}, box);
        m_contentButton->setObjectName(QStringLiteral("nv.sched.lineButton"));
        connect(m_contentButton, &QAbstractButton::clicked, this, std::move(action));
        nvAdd(column, m_contentButton, Qt::AlignLeft);
    }
    box->setAccessibleName(line);
    return box;
}

void SchedulesSection::signIn()
{
    AppRouter::shared().open(AppRouter::Destination::account);
}

// Swaps the content in a fixed order: note the focus, take out the old widgets, clear the pointers
// to them, build and show the new widgets, and give the focus back.
void SchedulesSection::rebuild(const Shape& shape)
{
    // The focus comes back to the control of the same name and place.
    QString focusName;
    int focusIndex = 0;
    if (QWidget* focus = QApplication::focusWidget(); focus && m_content->isAncestorOf(focus)) {
        focusName = focus->objectName();
        const auto same = m_content->findChildren<QWidget*>(focusName);
        // Object names need not be unique, so the place among widgets of the same name is kept
        // too. Example: the focus was on the third of three, index 2, and two are left after the
        // rebuild; min(2, 1) = 1 then picks the last one.
        focusIndex = int(same.indexOf(focus));
    }

    m_shape = shape;
    auto* column = static_cast<QVBoxLayout*>(m_content->layout());
    // takeAt() hands over the layout item but does not delete the widget in it, so the two are
    // disposed of separately.
    while (QLayoutItem* item = column->takeAt(0)) {
        // Out of the tree at once; the control that asked may still be in its click.
        if (QWidget* w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    // These members pointed into the widgets just taken out. As null they make the public
    // accessors report a control that is not there instead of one about to be deleted.
    m_contentButton = nullptr;
    m_cards.clear();
    m_addRow = nullptr;
    m_yt = m_ig = m_pack = m_examSwitch = nullptr;
    m_examDate = nullptr;
    m_saving = nullptr;
    m_note = nullptr;
    m_save = nullptr;

    switch (shape.shows) {
    case Shows::signIn:
        column->addWidget(lineWithButton(sectionText(QStringLiteral("sched2.signIn")),
                                         sectionText(QStringLiteral("settings.signIn")), [this] { signIn(); }));
        break;
    case Shows::loading: {
        QuobiWait::Options options;
        options.onRetry = [this] { m_desk.load(); };
        options.compact = true;
        column->addWidget(new QuobiWait(nv::tr(QStringLiteral("wait.mac.sync")), options, m_content));
        break;
    }
    case Shows::engine:
        // This state offers no action, so the line comes without a button.
        column->addWidget(lineWithButton(sectionText(QStringLiteral("sched2.engine")), std::nullopt, {}));
        break;
    case Shows::offline:
        // The desk's own note is used if it has one, the general failure text otherwise.
        column->addWidget(lineWithButton(m_desk.note().value_or(sectionText(QStringLiteral("sched2.failed"))),
                                         sectionText(QStringLiteral("common.try_again")), [this] { m_desk.load(); }));
        break;
    case Shows::editor: buildEditor(column); break;
    }
    // Shown now, not at the layout's next turn, so focus and the values shown next apply at once.
    for (int i = 0; i < column->count(); ++i)
        if (QWidget* w = column->itemAt(i)->widget())
            w->show();

    // A focused control without a name, or one whose name the new content lacks, gets no focus
    // back here.
    if (!focusName.isEmpty()) {
        const auto same = m_content->findChildren<QWidget*>(focusName);
        if (!same.isEmpty())
            same.value(std::min<int>(focusIndex, int(same.size()) - 1))->setFocus(Qt::TabFocusReason);
    }
}

// Builds the controls and their connections. Apart from the cards, which are given their item,
// nothing takes its value from the draft here; showEditorValues() does that later in the same
// refresh().
void SchedulesSection::buildEditor(QVBoxLayout* column)
{
    for (const NVStudyDraft::Item& item : m_desk.draft().items) {
        const QUuid id = item.id;
        // The window is looked up by id at the time of the edit, not held by position or
        // reference, because the list may have changed since the card was built. An id that is
        // gone changes no window.
        auto edit = [this, id](std::function<void(NVStudyDraft::Item&)> change) {
            m_desk.editDraft([&](NVStudyDraft& d) {
                for (auto& i : d.items)
                    if (i.id == id)
                        change(i);
            });
        };
        ScheduleCard::Actions actions;
        // A removal changes the list of ids and with it the shape, so the rebuild that follows
        // takes away the very card whose action is running. This is one reason why rebuild() puts
        // off the deletion.
        actions.onRemove = [this, id] {
            m_desk.editDraft([id](NVStudyDraft& d) {
                d.items.removeIf([id](const NVStudyDraft::Item& i) { return i.id == id; });
            });
        };
        actions.onDay = [this, id](int day) { m_desk.editDraft([&](NVStudyDraft& d) { d.toggle(day, id); }); };
        actions.onStart = [edit](int m) { edit([m](NVStudyDraft::Item& i) { i.start = m; }); };
        actions.onEnd = [edit](int m) { edit([m](NVStudyDraft::Item& i) { i.end = m; }); };
        auto* card = new ScheduleCard(item, actions, m_content);
        m_cards << card;
        column->addWidget(card);
    }

    m_addRow = new QWidget(m_content);
    auto* add = nvVStack(8, {}, m_addRow);
    auto* caption = new NVRunsText(sectionText(QStringLiteral("focus.addSched")), m_addRow);
    nvType(caption, NV::Typography::label);
    add->addWidget(caption);
    auto* buttons = nvHStack(8);
    for (const NVStudyPreset& preset : NVStudyPreset::all()) {
        const QString title = sectionText(preset.titleKey);
        auto* b = new NVButton(QStringLiteral("+ ") + title,
                               {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false}, m_addRow);
        // The spoken name leaves out the plus sign of the visible label.
        b->setAccessibleName(title);
        b->setObjectName(QStringLiteral("nv.sched.add.") + preset.id);
        // The preset is captured by copy, as the button outlives the loop. The inner lambda takes
        // it by reference, which relies on editDraft running the change before it returns.
        connect(b, &QAbstractButton::clicked, this,
                [this, preset] { m_desk.editDraft([&preset](NVStudyDraft& d) { d.add(preset); }); });
        nvAdd(buttons, b, Qt::AlignVCenter);
    }
    buttons->addStretch(1);
    add->addLayout(buttons);
    column->addWidget(m_addRow);

    auto* sites = StudyCards::section(sectionText(QStringLiteral("sched2.closes")), true, m_content);
    auto* sitesBody = new QWidget(sites);
    auto* sitesColumn = nvVStack(0, {}, sitesBody);
    // One builder serves the three flags: the pointer to member names the draft field that the
    // toggle writes. The starting state is not set here but by showEditorValues() under m_showing.
    auto makeSwitch = [this, sitesBody, sitesColumn](const QString& label, const char* id, bool NVStudyDraft::*flag) {
        auto* s = new NVSwitch(label, sitesBody);
        s->setObjectName(QString::fromLatin1(id));
        s->setMinimumHeight(int(kMinControl));
        connect(s, &QAbstractButton::toggled, this, [this, flag](bool on) {
            if (!m_showing)
                m_desk.editDraft([&](NVStudyDraft& d) { d.*flag = on; });
        });
        sitesColumn->addWidget(s);
        return s;
    };
    m_yt = makeSwitch(QStringLiteral("YouTube"), "nv.sched.yt", &NVStudyDraft::yt);
    m_ig = makeSwitch(QStringLiteral("Instagram"), "nv.sched.ig", &NVStudyDraft::ig);
    m_pack = makeSwitch(sectionText(QStringLiteral("sched2.pack")), "nv.sched.pack", &NVStudyDraft::pack);
    auto* shorts = callout(sectionText(QStringLiteral("sched2.shorts")), sitesBody);
    shorts->setContentsMargins(0, 8, 0, 8);
    sitesColumn->addWidget(shorts);
    sites->addRow(sitesBody);
    column->addWidget(sites);

    const QString examTitle = sectionText(QStringLiteral("sched2.examTitle"));
    auto* exam = StudyCards::section(examTitle, true, m_content);
    auto* examBody = new QWidget(exam);
    auto* examColumn = nvVStack(0, {}, examBody);
    m_examSwitch = new NVSwitch(examTitle, examBody);
    m_examSwitch->setObjectName(QStringLiteral("nv.sched.exam"));
    m_examSwitch->setMinimumHeight(int(kMinControl));
    connect(m_examSwitch, &QAbstractButton::toggled, this, &SchedulesSection::setExamOn);
    examColumn->addWidget(m_examSwitch);
    m_examDate = new NVDateField(sectionText(QStringLiteral("sched2.examDay")), examBody);
    QDateEdit* examInput = m_examDate->input();
    examInput->setObjectName(QStringLiteral("nv.sched.examDay"));
    examInput->setMinimumHeight(int(kMinControl));
    // The locale shapes only what the field shows, such as the month's name. The draft gets its
    // text from the fixed pattern in the handler below, so the stored form does not vary with the
    // language.
    examInput->setLocale(NVStudyStatusLine::formattingLocale(QuobiLocale::current()));
    examInput->setDisplayFormat(QStringLiteral("d MMMM yyyy"));
    // Dates set by showEditorValues() do not arrive here, as it blocks the input's signals. The
    // comparison keeps a date that equals the draft's from being passed on as an edit.
    connect(examInput, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        const QString day = d.toString(QStringLiteral("yyyy-MM-dd"));
        if (m_desk.draft().examDay != day)
            m_desk.editDraft([&day](NVStudyDraft& draft) { draft.examDay = day; });
    });
    examColumn->addWidget(m_examDate);
    auto* examText = callout(sectionText(QStringLiteral("sched2.examText")), examBody);
    examText->setContentsMargins(0, 8, 0, 8);
    examColumn->addWidget(examText);
    exam->addRow(examBody);
    column->addWidget(exam);

    auto* saveBox = new QWidget(m_content);
    auto* saveColumn = nvVStack(8, {}, saveBox);
    QuobiWait::Options options;
    options.compact = true;
    m_saving = new QuobiWait(nv::tr(QStringLiteral("wait.mac.save")), options, saveBox);
    m_saving->setObjectName(QStringLiteral("nv.sched.saving"));
    saveColumn->addWidget(m_saving);
    m_note = callout(QString(), saveBox);
    m_note->setObjectName(QStringLiteral("nv.sched.note"));
    saveColumn->addWidget(m_note);
    m_save = new NVButton(sectionText(QStringLiteral("common.save")),
                          {NVButtonStyle::Kind::primary, NVButtonStyle::Size::touch, true}, saveBox);
    m_save->setObjectName(QStringLiteral("nv.sched.save"));
    connect(m_save, &QAbstractButton::clicked, &m_desk, &StudyDesk::save);
    saveColumn->addWidget(m_save);
    column->addWidget(saveBox);
}

// Runs only for the editor shape and uses the editor's pointers without checks. Cards and items
// are matched by index, which holds because an equal shape means the same ids in the same order as
// when the cards were built.
void SchedulesSection::showEditorValues()
{
    const NVStudyDraft& draft = m_desk.draft();
    for (int i = 0; i < m_cards.size() && i < draft.items.size(); ++i)
        m_cards[i]->refresh(draft.items[i]);
    // The presets disappear once the draft holds kMaxItems windows and come back after a removal.
    m_addRow->setVisible(draft.items.size() < NVStudyDraft::kMaxItems);
    // setChecked() emits toggled when the state changes, and the flag makes the handlers of all
    // four switches ignore it. Without it, showing a draft would count as editing it.
    m_showing = true;
    for (auto [s, on] : {std::pair{m_yt, draft.yt}, std::pair{m_ig, draft.ig}, std::pair{m_pack, draft.pack},
                         std::pair{m_examSwitch, draft.examOn}})
        s->setChecked(on);
    m_showing = false;
    {
        QDateEdit* input = m_examDate->input();
        // Setting the range can itself move the current date, so both calls below could emit
        // dateChanged. Unblocked, merely showing the page could write a day into the draft.
        const QSignalBlocker block(input);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QTimeZone& tz = m_desk.tz();
        // Both ends are days in the desk's zone, not in UTC. With today at 10 January 2025 the
        // last day to choose is 11 January 2026, 366 days on.
        input->setDateRange(now.toTimeZone(tz).date(), now.addSecs(kExamReach).toTimeZone(tz).date());
        // Without a usable exam day the field shows today, while the draft keeps what it has.
        input->setDate(date(draft.examDay, tz).value_or(now).toTimeZone(tz).date());
    }
    m_examDate->setVisible(draft.examOn);
    m_saving->setVisible(m_desk.busy());
    showText(m_note, m_desk.note());
    // Save needs a draft that differs and an idle desk, so it cannot be pressed again while the
    // desk is busy.
    nvSetEnabledInPlace(m_save, m_desk.draftChanged() && !m_desk.busy(), this);
}

// Turning the exam on fills in a day only if the draft has none: on 1 March that is 15 March, 14
// days on, taken in the desk's zone. Turning it off leaves examDay in the draft, so a day picked
// earlier is still there when the exam is turned on again.
void SchedulesSection::setExamOn(bool on)
{
    if (m_showing)
        return;
    m_desk.editDraft([this, on](NVStudyDraft& d) {
        d.examOn = on;
        if (on && !d.examDay)
            d.examDay = dayString(QDateTime::currentDateTimeUtc().addSecs(kExamDefault), m_desk.tz());
    });
}

} // namespace nv
