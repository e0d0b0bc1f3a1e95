/*
 * Lays out the confirm step of a Deep Focus session and keeps it in line with the input its host
 * passes in. The constructor builds the fixed widgets once, without texts; each setInput then
 * stores the input and refreshes rows, goal editor, allow lists, notes and foot in turn. The rows,
 * the goal editor and the wait line come and go with the input, while the other widgets stay and
 * only change text or state. Clicks and typing go back to the host through the action callbacks,
 * and the host answers with a new setInput.
 */
#include "gui/focus/DeepConfirmContent.h"

#include "core/kit/NVWaitStep.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/FlowChips.h"
#include "gui/focus/FocusGoalsEditor.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/QuobiWait.h"
#include "gui/kit/V3Art.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Card.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace nv {

namespace {

using Row = DeepConfirmModel::Row;
constexpr qreal kConfirmGlyph = 18;

// With a null widget the layout has no owner until it is added to another layout, as showRows does
// for the texts of a row.
QVBoxLayout* confirmColumn(QWidget* w, int spacing)
{
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    return l;
}

// The check or lock in front of a row; decoration only.
class RowGlyph : public QWidget {
public:
    RowGlyph(Row::Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
    {
        setFixedSize(int(kConfirmGlyph), int(kConfirmGlyph));
        setAccessibleName(QString());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The colours are looked up at each paint, so a repaint picks up the current environment.
        // Any kind other than ok gets the lock in the bad ink.
        const NVViewEnv env = NVViewEnv::of(this);
        const bool ok = m_kind == Row::Kind::ok;
        NVSymbols::paint(p, ok ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("lock.circle.fill"),
                         QRectF(rect()), env.resolve(ok ? QuobiTokens::Palette::leaf : env.quobiColors.badInk),
                         NVSymbols::Weight::semibold);
    }

private:
    Row::Kind m_kind;
};

QList<FlowChips::Item> chipItems(const QList<DeepAppAllow::App>& apps)
{
    QList<FlowChips::Item> out;
    for (const DeepAppAllow::App& a : apps)
        out.append({a.id, a.name});
    return out;
}

// A site has no separate id: the domain is both id and label, so the remove callback receives the
// domain itself.
QList<FlowChips::Item> chipItems(const QStringList& sites)
{
    QList<FlowChips::Item> out;
    for (const QString& s : sites)
        out.append({s, s});
    return out;
}

} // namespace

// When pinned, the head and foot are created without a parent, so the host must take them through
// head() and foot() and place them in its own widgets. They have to stay alive as long as setInput
// is called, because it keeps writing to their labels and buttons.
DeepConfirmContent::DeepConfirmContent(bool pinned, DeepConfirmActions actions, QWidget* parent)
    : QWidget(parent), m_pinned(pinned), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("nv.deep.confirm"));
    m_body = confirmColumn(this, int(kSpacing));

    // Head: the art and the title.
    m_head = new QWidget(pinned ? nullptr : this);
    auto* headColumn = confirmColumn(m_head, 8);
    auto* art = new V3Art(QStringLiteral("quobi_24_sleepy"), pinned ? kArtPinned : kArtInline, m_head);
    headColumn->addWidget(art, 0, Qt::AlignHCenter);
    m_title = new FocusText({}, QuobiTokens::Typography::sheetTitle, std::nullopt, true, m_head);
    m_title->setObjectName(QStringLiteral("nv.deep.confirmTitle"));
    m_title->setAlignment(Qt::AlignHCenter);
    headColumn->addWidget(m_title);
    if (!pinned)
        m_body->addWidget(m_head);

    auto* rows = new V3Card(std::nullopt, this);
    rows->setObjectName(QStringLiteral("nv.deep.confirmRows"));
    m_rowsCard = rows;
    m_rowsColumn = rows->content();
    m_rowsColumn->setSpacing(10);
    m_body->addWidget(rows);

    // The allow lists.
    auto* lists = new V3Card(std::nullopt, this);
    lists->setObjectName(QStringLiteral("nv.deep.allowLists"));
    QVBoxLayout* listColumn = lists->content();
    listColumn->setSpacing(10);
    m_allowTitle = new FocusText({}, QuobiTokens::Typography::doorTitle, std::nullopt, true, lists);
    listColumn->addWidget(m_allowTitle);
    m_appsLabel = new FocusText({}, QuobiTokens::Typography::label, &QuobiColors::ink2, true, lists);
    listColumn->addWidget(m_appsLabel);
    m_appChips = new FlowChips(lists);
    m_appChips->setObjectName(QStringLiteral("nv.deep.appChips"));
    listColumn->addWidget(m_appChips);
    m_addApp = new V3Button({}, V3ButtonKind::ghost, false, false, lists);
    m_addApp->setObjectName(QStringLiteral("nv.deep.addApp"));
    // The handlers here look up m_actions at the moment of the click, so setActions takes effect
    // without reconnecting, and an action left empty does nothing.
    connect(m_addApp, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onAddApp)
            m_actions.onAddApp();
    });
    listColumn->addWidget(m_addApp, 0, Qt::AlignLeading);
    m_alwaysOpen = new FocusText({}, QuobiTokens::Typography::small, &QuobiColors::ink2, true, lists);
    listColumn->addWidget(m_alwaysOpen);
    auto* sitesHead = new QHBoxLayout;
    sitesHead->setSpacing(8);
    m_sitesLabel = new FocusText({}, QuobiTokens::Typography::label, &QuobiColors::ink2, false, lists);
    m_siteCount = new FocusText({}, QuobiTokens::Typography::small, &QuobiColors::ink2, false, lists);
    m_siteCount->setObjectName(QStringLiteral("nv.deep.siteCount"));
    sitesHead->addWidget(m_sitesLabel);
    sitesHead->addStretch(1);
    sitesHead->addWidget(m_siteCount);
    listColumn->addLayout(sitesHead);
    m_siteChips = new FlowChips(lists);
    m_siteChips->setObjectName(QStringLiteral("nv.deep.siteChips"));
    listColumn->addWidget(m_siteChips);
    auto* addRow = new QHBoxLayout;
    addRow->setSpacing(8);
    m_siteBox = new NVField(QString(), QString(), std::nullopt, false, lists);
    m_siteField = m_siteBox->input();
    m_siteField->setObjectName(QStringLiteral("nv.deep.siteField"));
    m_siteField->setMaxLength(253);
    m_siteField->installEventFilter(this);
    // textEdited fires for the person's typing but not for setText, so text written by showLists
    // is not echoed back to the host. The host should return the typed text in its next input,
    // otherwise the field is set back to the host's value.
    connect(m_siteField, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_input.siteText = text;
        if (m_actions.setSiteText)
            m_actions.setSiteText(text);
    });
    addRow->addWidget(m_siteBox, 1);
    m_addSite = new V3Button({}, V3ButtonKind::ghost, false, false, lists);
    m_addSite->setObjectName(QStringLiteral("nv.deep.addSite"));
    connect(m_addSite, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onAddSite)
            m_actions.onAddSite();
    });
    addRow->addWidget(m_addSite);
    listColumn->addLayout(addRow);
    m_hint = new FocusText({}, QuobiTokens::Typography::small, &QuobiColors::ink2, true, lists);
    listColumn->addWidget(m_hint);
    m_body->addWidget(lists);

    // The notes close the content, after the lists.
    m_needsOnline = new FocusText({}, QuobiTokens::Typography::small, &QuobiColors::badInk, true, this);
    m_needsOnline->setObjectName(QStringLiteral("nv.deep.needsOnline"));
    m_failure = new FocusText({}, QuobiTokens::Typography::small, &QuobiColors::badInk, true, this);
    m_failure->setObjectName(QStringLiteral("nv.deep.failure"));
    m_body->addWidget(m_needsOnline);
    m_body->addWidget(m_failure);

    // Foot: the buttons and the wait line.
    m_foot = new QWidget(pinned ? nullptr : this);
    m_footColumn = confirmColumn(m_foot, int(kSpacing));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_back = new V3Button({}, V3ButtonKind::ghost, true, true, m_foot);
    m_back->setObjectName(QStringLiteral("cancel"));
    nvSheetMeasure(m_back, QStringLiteral("cancel"));
    connect(m_back, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onBack)
            m_actions.onBack();
    });
    m_start = new V3Button({}, V3ButtonKind::violet, true, true, m_foot);
    m_start->setObjectName(QStringLiteral("main"));
    nvSheetMeasure(m_start, QStringLiteral("main"));
    connect(m_start, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onStart)
            m_actions.onStart();
    });
    buttons->addWidget(m_back, 1);
    buttons->addWidget(m_start, 1);
    m_footColumn->addLayout(buttons);
    if (!pinned)
        m_body->addWidget(m_foot);
    // Room the column does not need stays below its last part.
    m_body->addStretch(1);
}

// Shows a complete new input; nothing is merged with the previous one, so a field left out counts
// as absent. m_first is cleared last, since showRows reads it to build the rows on the first call
// even if they equal the empty starting list.
void DeepConfirmContent::setInput(const DeepConfirmInput& input)
{
    m_input = input;
    const DeepConfirmModel& m = input.model;
    m_title->setText(m.title);
    m_title->setAccessibleName(m.title);
    showRows();
    // Three cases: goals without an editor create one, no goals remove it, and goals with an
    // editor only replace its lines, which keeps the same widget across inputs. Deleting is
    // harmless when there is none, and the QPointer then turns null by itself.
    if (input.goals && !m_goals) {
        m_goals = new FocusGoalsEditor(m.w, *input.goals, [this](const QStringList& lines) {
            m_input.goals = lines;
            if (m_actions.setGoals)
                m_actions.setGoals(lines);
        }, this);
        // The place is found from the rows card because its index varies: pinned, the card is at 0
        // and the editor goes to 1; inline, the head comes first, so the card is at 1 and the
        // editor goes to 2.
        m_body->insertWidget(m_body->indexOf(m_rowsCard) + 1, m_goals);
    } else if (!input.goals) {
        delete m_goals;
    } else {
        m_goals->setLines(*input.goals);
    }
    showLists();
    showNotes();
    showFoot();
    m_first = false;
}

void DeepConfirmContent::showRows()
{
    const QList<Row>& rows = m_input.model.rows;
    // Equal rows are left standing, so an input that only changes the site text does not rebuild
    // the card.
    if (!m_first && rows == m_shownRows)
        return;
    m_shownRows = rows;
    nvEmptyLater(m_rowsColumn);
    for (const Row& r : rows) {
        auto* line = new QWidget(m_rowsCard);
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(10);
        // Top alignment keeps the glyph beside the first line of text when a detail or a wrapped
        // text makes the row taller.
        h->addWidget(new RowGlyph(r.kind, line), 0, Qt::AlignTop);
        auto* texts = confirmColumn(nullptr, 2);
        auto* text = new FocusText(r.text, QuobiTokens::Typography::row, std::nullopt, true, line);
        text->setObjectName(QStringLiteral("nv.deep.row"));
        texts->addWidget(text);
        if (r.detail) {
            auto* detail = new FocusText(*r.detail, QuobiTokens::Typography::small, std::nullopt, true, line);
            detail->setWeight(QFont::Bold);
            texts->addWidget(detail);
        }
        h->addLayout(texts, 1);
        m_rowsColumn->addWidget(line);
    }
}

void DeepConfirmContent::showLists()
{
    const DeepConfirmModel& m = m_input.model;
    const V3Words& w = m.w;
    m_allowTitle->setText(m.allowTitle);
    m_appsLabel->setText(w.t(QStringLiteral("deep.allowApps")));
    m_sitesLabel->setText(w.t(QStringLiteral("deep.allowSites")));
    m_hint->setText(w.t(QStringLiteral("deep.allowHint")));
    m_alwaysOpen->setText(m.alwaysOpen);
    m_siteCount->setText(m.siteCount);
    // The words are captured by value, so the label maker does not depend on the model in m_input,
    // which the next setInput overwrites.
    const auto removeLabel = [w](const QString& text) {
        return w.t(QStringLiteral("deep.allowRemove"), {QuobiStrings::Arg::text(text)});
    };
    m_appChips->setItems(chipItems(m.appAllow), removeLabel, [this](const QString& id) {
        if (m_actions.onRemoveApp)
            m_actions.onRemoveApp(id);
    });
    // Without a remove action the site chips receive an empty function, unlike the application
    // chips, which get a callback either way. The inner test is still needed because setActions
    // may replace the actions after the chips are filled.
    FlowChips::OnRemove removeSite;
    if (m_actions.onRemoveSite)
        removeSite = [this](const QString& domain) {
            if (m_actions.onRemoveSite)
                m_actions.onRemoveSite(domain);
        };
    m_siteChips->setItems(chipItems(m.siteAllow), removeLabel, removeSite);
    m_addApp->setText(w.t(QStringLiteral("deep.addApp")));
    m_addSite->setText(w.t(QStringLiteral("deep.addSite")));
    m_addSite->setAccessibleName(m_addSite->text());
    m_siteField->setPlaceholderText(w.t(QStringLiteral("deep.sitePlaceholder")));
    m_siteField->setAccessibleName(w.t(QStringLiteral("deep.allowSites")));
    // Writing the same text again would move the cursor to the end while the person types in the
    // middle. If the field and the input both hold "exam", it is left alone.
    if (m_siteField->text() != m_input.siteText)
        m_siteField->setText(m_input.siteText);
    // Disabling the box also disables the line edit inside it.
    m_siteBox->setEnabled(m.canAddSite);
    m_addSite->setEnabled(m.canAddSite);
}

void DeepConfirmContent::showNotes()
{
    // A missing note hides its label and empties both text and accessible name, so no old message
    // is left behind.
    const auto note = [](FocusText* label, const std::optional<QString>& text) {
        label->setVisible(text.has_value());
        label->setText(text.value_or(QString()));
        label->setAccessibleName(label->text());
    };
    note(m_needsOnline, m_input.model.needsOnline);
    note(m_failure, m_input.failure);
}

void DeepConfirmContent::showFoot()
{
    const DeepConfirmModel& m = m_input.model;
    m_back->setText(m.cancelTitle);
    m_back->setAccessibleName(m.cancelTitle);
    m_start->setText(m.goTitle);
    m_start->setAccessibleName(m.goTitle);
    // Start is locked while a start is running, so a second click cannot launch another; the back
    // button stays usable.
    m_start->setEnabled(m.canStart && !m_input.starting);
    // The wait line is made when starting turns true, kept through further inputs while it stays
    // true, and deleted when it turns false. The QPointer is then null, so a later start gets a
    // fresh line.
    if (m_input.starting && !m_wait) {
        QuobiWait::Options options;
        options.compact = true;
        options.language = m.w.lang;
        options.onRetry = [this] {
            if (m_actions.onRetryWait)
                m_actions.onRetryWait();
        };
        m_wait = new QuobiWait(NVWaitSteps::line(NVWaitStep::deepStart, m.w.lang), options, m_foot);
        m_wait->setObjectName(QStringLiteral("nv.deep.wait"));
        m_footColumn->addWidget(m_wait);
    } else if (!m_input.starting && m_wait) {
        delete m_wait;
    }
}

// isHidden looks at the label's own flag rather than at whether it is on screen, so after setInput
// the result is right even before the window is shown.
QStringList DeepConfirmContent::notes() const
{
    QStringList out;
    for (FocusText* label : {m_needsOnline, m_failure}) {
        if (!label->isHidden())
            out << label->text();
    }
    return out;
}

// Reads the rows last built, main texts only; details are left out.
QStringList DeepConfirmContent::rowTexts() const
{
    QStringList out;
    for (const Row& r : m_shownRows)
        out << r.text;
    return out;
}

bool DeepConfirmContent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_siteField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main Return key and the keypad Enter add the site. The key is consumed even
        // when no site can be added, so it does not travel on to the line edit or a default button
        // of the surrounding window.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_input.model.canAddSite && m_actions.onAddSite)
                m_actions.onAddSite();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Null while the input carries no goals. It is defined here because the header only forward
// declares FocusGoalsEditor, and converting the QPointer needs the full type.
FocusGoalsEditor* DeepConfirmContent::goalsEditor() const
{
    return m_goals;
}

} // namespace nv
