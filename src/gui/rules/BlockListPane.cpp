/*
 * Draws the block list from the guard state and the BlockListContent model, and sends what the
 * person types, picks or presses back to that model. The widgets are made once by build(); after
 * that a change in the state, the model or the door desk runs follow(), which brings banners,
 * rows, add card, removal question and sheets in line with the current values. Buttons that open
 * something set a request in the model, and follow() acts on it. Between changes a timer redraws
 * the rows, at a pace tickMs() picks. The plugged-in sheets are shared by all panes and are best
 * set before a pane is made.
 */
#include "gui/rules/BlockListPane.h"

#include "core/engine/EngineCustomList.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/rules/BlockListContent.h"
#include "core/rules/BlockListCopy.h"
#include "core/shell/AppRouter.h"
#include "core/todaydesks/DoorDesk.h"
#include "gui/design/NV.h"
#include "gui/design/NVAnnounce.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVAlertBanner.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVCardTitle.h"
#include "gui/kit/NVEmptyState.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVMenuField.h"
#include "gui/kit/NVPageHeader.h"
#include "gui/kit/NVQuestionBox.h"
#include "gui/kit/NVScope.h"
#include "gui/rules/BlockListCapRow.h"
#include "gui/rules/BlockListRow.h"
#include "gui/rules/RulesText.h"

#include <QAccessible>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace nv {

namespace {

// One set for the whole process, made on first use, so the areas can plug in their sheets before
// any pane exists.
BlockListPane::Sheets& sheets()
{
    static BlockListPane::Sheets s;
    return s;
}

constexpr int kFastMs = 1000;
constexpr int kSlowMs = 30000;
constexpr int kWalletHandOverMs = 350;
// The add card: its inner inset, the gap between its controls, and the one-line row's widths.
constexpr int kCardPad = 20, kGap = 12, kOneLineMin = 760, kSiteMin = 220, kDurationWidth = 160, kAllowanceWidth = 220;
const QString kExample = QStringLiteral("example.com");

// The value travels as a QVariant and is read back with toLongLong() in the menus'
// selectionChanged handlers, so both ends must keep to the same kind of number.
QList<NVChoice> choices(const QList<BlockListCopy::Option>& options)
{
    QList<NVChoice> out;
    for (const auto& o : options)
        out << NVChoice{QVariant::fromValue(o.value), o.title};
    return out;
}


} // namespace

// Replaces the whole set and tells no pane. A pane that already exists stays connected to the desk
// it found in its constructor, and its rows keep the pass and spend flags they were made with.
void BlockListPane::setSheets(Sheets s)
{
    sheets() = std::move(s);
}

namespace {
// Adds to the core backend the two things that need the GUI: spoken announcements and whether a
// screen reader is active. The model itself stays free of widget code.
std::unique_ptr<BlockListContent> liveContent(GuardState& state)
{
    BlockListContent::Backend b = BlockListContent::liveBackend();
    b.announce = [](const QString& text) { NVAnnounce::polite(text); };
    b.screenReader = [] { return QAccessible::isActive(); };
    return std::make_unique<BlockListContent>(state, b);
}
} // namespace

BlockListPane::BlockListPane(GuardState& state, QWidget* parent)
    : BlockListPane(state, liveContent(state), parent)
{
}

BlockListPane::BlockListPane(GuardState& state, std::unique_ptr<BlockListContent> content, QWidget* parent)
    : QWidget(parent)
    , m_state(&state)
    , m_content(std::move(content))
{
    // The order matters: follow() writes to widgets that build() makes, so nothing may be
    // connected before them. The call at the end does the first drawing, without waiting for a
    // change.
    build();
    connect(&state, &GuardState::changed, this, &BlockListPane::follow);
    connect(m_content.get(), &BlockListContent::changed, this, &BlockListPane::follow);
    if (DoorDesk* doors = sheets().doors)
        connect(doors, &DoorDesk::changed, this, &BlockListPane::follow);
    follow();
}

// Defined here and not in the header, because the unique_ptr needs the full BlockListContent type
// to delete it and the header just declares the name.
BlockListPane::~BlockListPane() = default;

void BlockListPane::build()
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // No catalog words the title, so it keeps its italic second run.
    page->addWidget(new NVPageHeader(
        trEn(QStringLiteral("settings.blockList"), QStringLiteral("Block list")), QStringLiteral("Sites you "),
        std::optional<QString>(QStringLiteral("closed.")),
        NVTextRuns{NVTextRun{trEn(QStringLiteral("blocklist.subWindows"),
                                  QStringLiteral("Adding a site is instant. Removing one waits a random 3–4 days."))}}));

    m_banners = new QVBoxLayout;
    m_banners->setSpacing(0);
    page->addLayout(m_banners);

    // The list: the empty state, or a card of rows.
    m_empty = new NVEmptyState(QStringLiteral("No sites closed yet."), QString(), nullptr, this);
    page->addWidget(m_empty);
    auto* card = new NVCard(NVCardStyle::plain, 0, 14, false, this);
    m_listCard = card;
    m_listRows = new QVBoxLayout;
    m_listRows->setContentsMargins(20, 4, 20, 4);
    m_listRows->setSpacing(0);
    card->content()->addLayout(m_listRows);
    page->addWidget(card);
    page->addSpacing(24);

    // The adding card.
    auto* add = new NVCard(NVCardStyle::plain, kCardPad, 14, false, this);
    m_addCard = add;
    add->setAccessibleName(QStringLiteral("Add a site"));
    add->content()->setSpacing(0);
    add->content()->addWidget(new NVCardTitle(trEn(QStringLiteral("blocklist.close"), QStringLiteral("Add a site"))));
    m_site = new NVField(QStringLiteral("Website"), trEn(QStringLiteral("blocklist.placeholder"), QStringLiteral("e.g. ")) + kExample);
    m_duration = new NVMenuField(trEn(QStringLiteral("blocklist.howLong"), QStringLiteral("For")), choices(BlockListCopy::durations()));
    m_allowance = new NVMenuField(trEn(QStringLiteral("blocklist.allowance"), QStringLiteral("Allowance")),
                                  choices(BlockListCopy::allowances()));
    // The menus take the model's values before their signals are connected below, so this first
    // selection is not sent back as if the person had made it.
    m_duration->setSelection(QVariant::fromValue(m_content->days()));
    m_allowance->setSelection(QVariant::fromValue(m_content->allow()));
    // Made without words; followAddCard() sets them according to whether a site has been typed.
    m_add = new NVButton(QString(), {NVButtonStyle::Kind::primary, NVButtonStyle::Size::touch, false});
    m_inputs = new QGridLayout;
    m_inputs->setHorizontalSpacing(kGap);
    m_inputs->setVerticalSpacing(kGap);
    add->content()->addLayout(m_inputs);
    m_site->setMinimumWidth(kSiteMin);
    // The layout is named outright here. The version without an argument acts on a change alone,
    // and as m_layout already starts as `pair` it could leave the grid empty.
    arrangeAddCard(AddCardLayout::pair);
    holdMenuWidths();
    m_hint = NVDisplayText::productLabel(sized(NV::Typography::callout, 12), NVRoleKey::text2, true);
    m_hint->setText(QStringLiteral("Enter a site like ") + kExample + QStringLiteral(": no spaces, no path."));
    m_hint->setContentsMargins(0, 8, 0, 0);
    add->content()->addWidget(m_hint);
    page->addWidget(add);

    connect(m_site, &NVField::textChanged, this, [this](const QString& text) { m_content->setInput(text); });
    // Return reaches add() even while the button is disabled for want of a site, so add() cannot
    // count on the button's state.
    connect(m_site->input(), &QLineEdit::returnPressed, this, [this] { m_content->add(); });
    connect(m_add, &QAbstractButton::clicked, this, [this] { m_content->add(); });
    connect(m_duration, &NVMenuField::selectionChanged, this,
            [this](const QVariant& v) { m_content->setDays(v.toLongLong()); });
    connect(m_allowance, &NVMenuField::selectionChanged, this,
            [this](const QVariant& v) { m_content->setAllow(v.toLongLong()); });

    // The 3 is just the number in the row's words. When the row shows is decided by capped() in
    // followAddCard(), so a different cap has to be changed here as well.
    m_cap = new BlockListCapRow(3, m_state->walletRuns(), [] { AppRouter::shared().open(AppRouter::Destination::account, true, false); }, this);
    m_cap->setContentsMargins(0, 12, 0, 0);
    page->addWidget(m_cap);

    QLabel* note = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, this);
    note->setText(QStringLiteral("“Remove” asks once, then waits a random 3–4 days before the site opens again. "
                                 "You can cancel the removal any time."));
    note->setContentsMargins(0, 12, 0, 0);
    page->addWidget(note);

    m_suggest = new NVButton(QStringLiteral("Suggest a site to close for everyone"),
                             {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false}, this);
    m_suggest->setObjectName(QStringLiteral("nv.blocklist.suggest"));
    m_suggest->setLabelLeading(true);
    // Sets the request in the model; followSheets() opens the sheet.
    connect(m_suggest, &QAbstractButton::clicked, this, [this] { m_content->setSuggest(true); });
    auto* suggestRow = new QHBoxLayout;
    suggestRow->setContentsMargins(0, 8, 0, 0);
    suggestRow->addWidget(m_suggest);
    suggestRow->addStretch(1);
    page->addLayout(suggestRow);

    // Not started here: follow() starts it once there is a list to redraw.
    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &BlockListPane::tick);
}

// The first entry with a fast countdown settles it at 1000 ms. With none, an armed peek also gives
// 1000, and otherwise it is 30000. The time is read once, from the model's clock, so the entries
// are judged at the same moment.
int BlockListPane::tickMs() const
{
    if (!m_state || m_state->customDomains().isEmpty())
        return 0;
    const QDateTime now = m_content->now();
    for (const auto& entry : m_state->customDomains())
        if (BlockListCopy::fast(entry, *m_state, now))
            return kFastMs;
    return m_content->armed() ? kFastMs : kSlowMs;
}

// The one place where the display catches up with the data. It may run at any time and as often as
// signals come, so the steps below compare with what is already shown or open before they make
// something new. Once the guard state is gone it does nothing.
void BlockListPane::follow()
{
    if (!m_state)
        return;
    rebuildBanners();
    rebuildList();
    followAddCard();
    followRemoval();
    followSheets();
    // Starting a running QTimer begins its interval again. With a 30 s interval and a change every
    // 10 s, an unconditional start would put the redraw off for ever, so it is started just when
    // the interval differs or the timer is stopped.
    const int ms = tickMs();
    if (ms == 0)
        m_clock->stop();
    else if (m_clock->interval() != ms || !m_clock->isActive())
        m_clock->start(ms);
}

void BlockListPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Once the resize is over: a layout changed within it keeps the old heights.
    QTimer::singleShot(0, this, [this] { arrangeAddCard(); });
}

bool BlockListPane::event(QEvent* event)
{
    // Larger text may no longer fit on one line, smaller may again: measured
    // once the controls inside have taken the new size too.
    if (NVScope::isChange(this, event))
        QTimer::singleShot(0, this, [this] { arrangeAddCard(); });
    return QWidget::event(event);
}

// Measures which layout the card's present width allows. With a site field of 220, menus of 140
// and 200 and a button of 120, one line takes 220 + 160 + 220 + 120 + 36 = 756, so it is used from
// an inner width of 760. At 700 the menus need 140 + 200 + 24 = 364 and sit side by side; at 350
// they go one under the other.
BlockListPane::AddCardLayout BlockListPane::addCardLayout() const
{
    const int inner = m_addCard->contentsRect().width() - 2 * kCardPad;
    const int site = std::max(kSiteMin, m_site->promptWidth());
    const int duration = m_duration->sizeHint().width(), allowance = m_allowance->sizeHint().width();
    // The menus count with at least their set widths, as holdMenuWidths() will give them those on
    // one line.
    const int oneLine = site + std::max(kDurationWidth, duration) + std::max(kAllowanceWidth, allowance)
                        + m_add->sizeHint().width() + 3 * kGap;
    if (inner >= kOneLineMin && oneLine <= inner)
        return AddCardLayout::oneLine;
    // Stacked, the grid keeps a third column for the field and the button beside the menus' two.
    return duration + allowance + 2 * kGap <= inner ? AddCardLayout::pair : AddCardLayout::column;
}

// Moves the controls just when the layout differs, but sets the menu widths each time: larger text
// or other words can change them while the layout stays. The widths depend on m_layout, so they
// come second.
void BlockListPane::arrangeAddCard()
{
    const AddCardLayout layout = addCardLayout();
    if (layout != m_layout)
        arrangeAddCard(layout);
    holdMenuWidths();
}

// Takes the four controls out of the grid and puts them back in their new cells. The widgets
// themselves live on, so typed text and selections are kept.
void BlockListPane::arrangeAddCard(AddCardLayout layout)
{
    for (QWidget* w : {static_cast<QWidget*>(m_site), static_cast<QWidget*>(m_duration), static_cast<QWidget*>(m_allowance),
                       static_cast<QWidget*>(m_add)})
        m_inputs->removeWidget(w);
    // The two kinds of layout stretch different columns, 0 on one line and 2 when stacked. A
    // stretch left from the previous one would share out the spare width wrongly.
    for (int column = 0; column < 4; ++column)
        m_inputs->setColumnStretch(column, 0);
    if (layout == AddCardLayout::oneLine) {
        m_inputs->addWidget(m_site, 0, 0, Qt::AlignBottom);
        m_inputs->addWidget(m_duration, 0, 1, Qt::AlignBottom);
        m_inputs->addWidget(m_allowance, 0, 2, Qt::AlignBottom);
        m_inputs->addWidget(m_add, 0, 3, Qt::AlignBottom);
        m_inputs->setColumnStretch(0, 1);
    } else {
        // Stacked: the menus side by side while both fit, else one under the other.
        const bool pair = layout == AddCardLayout::pair;
        m_inputs->addWidget(m_site, 0, 0, 1, 3);
        m_inputs->addWidget(m_duration, 1, 0, pair ? Qt::AlignBottom : Qt::AlignLeft);
        // Side by side, the allowance sits in row 1, column 1 and the button in row 2. In one
        // column it goes to row 2, column 0 and the button moves down to row 3.
        m_inputs->addWidget(m_allowance, pair ? 1 : 2, pair ? 1 : 0, pair ? Qt::AlignBottom : Qt::AlignLeft);
        m_inputs->addWidget(m_add, pair ? 2 : 3, 0, 1, 3, Qt::AlignLeft);
        // No menu stands in the third column, so it takes the spare width and the menus stay
        // together on the left.
        m_inputs->setColumnStretch(2, 1);
    }
    m_layout = layout;
    // Tab goes on in reading order, whichever way the card is laid out.
    setTabOrder(m_site->input(), m_duration);
    setTabOrder(m_duration, m_allowance);
    setTabOrder(m_allowance, m_add);
}

void BlockListPane::holdMenuWidths()
{
    // On one line the menus keep their set widths, or more where their words
    // need it; stacked, each is as wide as its longest choice.
    const bool oneLine = m_layout == AddCardLayout::oneLine;
    // On one line the minimum and maximum are equal, which fixes the width: a set width of 160
    // with words needing 185 gives 185. Stacked, the same menu may be at most 185 and has no
    // minimum, so it can still shrink in a narrow card.
    const auto hold = [oneLine](NVMenuField* menu, int set) {
        const int words = menu->sizeHint().width();
        menu->setMinimumWidth(oneLine ? std::max(set, words) : 0);
        menu->setMaximumWidth(oneLine ? std::max(set, words) : words);
    };
    hold(m_duration, kDurationWidth);
    hold(m_allowance, kAllowanceWidth);
}

// Redraws the rows from the entries they already hold, without rebuilding the list.
void BlockListPane::tick()
{
    for (BlockListRow* row : std::as_const(m_rows))
        row->show(row->entry());
    // Passing time alone can bring an entry into or out of its fast stretch, with no change signal
    // to run follow(), so the pace is checked again after each redraw.
    const int ms = tickMs();
    if (ms != m_clock->interval())
        m_clock->start(ms);
}

void BlockListPane::rebuildBanners()
{
    // takeAt() hands over the layout item but does not delete the widget in it, so both are
    // deleted here.
    while (QLayoutItem* item = m_banners->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const GuardState& s = *m_state;
    const QString place = BlockListCopy::place(s.sharedBudget());
    const auto addBanner = [this](const QString& lead, const QString& text) {
        auto* banner = new NVAlertBanner(lead, text);
        banner->setContentsMargins(0, 0, 0, 20);
        m_banners->addWidget(banner);
    };
    // Any one of the three is enough for the banner: version 22 shows it even when the engine is
    // not reported as outdated, and 23 does not by itself.
    if (s.engineOutdated() || !s.installed() || s.engineVersion() < 23)
        addBanner(QStringLiteral("Update the engine to change the block list."),
                  QStringLiteral("It comes with this version of the app."));
    if (const auto focus = m_content->focusOn())
        addBanner(QStringLiteral("Focus Lock until ") + NVFormat::hhmm(*focus) + u'.',
                  QStringLiteral("Every site here is closed ") + place
                      + QStringLiteral("; peeks and passes open again when it ends."));
}

// Works in two stages. The row widgets are made again just when the domains or their order change;
// then the entries are written into the rows on each call. A new state for the same sites thus
// keeps the rows, while adding a third site to two makes three new ones.
void BlockListPane::rebuildList()
{
    const auto& entries = m_state->customDomains();
    // The empty state's text follows the place phrase; it is made again only when that changes.
    const QString emptyText =
        QStringLiteral("Add one below. It closes ") + BlockListCopy::place(m_state->sharedBudget()) + QStringLiteral(" at once.");
    if (entries.isEmpty() && emptyText != m_emptyText) {
        auto* fresh = new NVEmptyState(QStringLiteral("No sites closed yet."), emptyText, nullptr, this);
        // replaceWidget() returns the old layout item, which the caller has to delete. The old
        // widget is not deleted with it and goes on the next line, before the pointer is moved to
        // the new one.
        delete layout()->replaceWidget(m_empty, fresh);
        delete m_empty;
        m_empty = fresh;
        m_emptyText = emptyText;
    }
    m_empty->setVisible(entries.isEmpty());
    m_listCard->setVisible(!entries.isEmpty());
    QStringList domains;
    for (const auto& e : entries)
        domains << e.domain;
    if (domains != m_shownDomains) {
        m_shownDomains = domains;
        while (QLayoutItem* item = m_listRows->takeAt(0)) {
            // Deleted later and not at once, as this can run inside a signal that one of these
            // rows set off; the row then lasts until that handler has returned.
            if (item->widget())
                item->widget()->deleteLater();
            delete item;
        }
        m_rows.clear();
        const Sheets& s = sheets();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (i > 0)
                m_listRows->addWidget(new NVHairline(Qt::Horizontal, m_listCard));
            // Whether the pass and spend sheets exist is settled as the row is made. The hairlines
            // go into the layout but not into m_rows, so row i stays paired with entry i.
            auto* row = new BlockListRow(*m_content, bool(s.pass), bool(s.spend), m_listCard);
            m_listRows->addWidget(row);
            m_rows << row;
        }
    }
    const DoorDesk* doors = sheets().doors;
    // True while the desk is working on a `later` request for this domain; another kind of request
    // does not count, and without a desk the answer is false.
    const auto asking = [doors](const QString& domain) {
        if (!doors)
            return false;
        const auto it = doors->working().constFind(domain);
        return it != doors->working().constEnd() && *it == NVDoorKind::later;
    };
    // Indexing by i relies on the comparison above: m_rows has the length and order of `entries`,
    // because a difference in domains has just rebuilt it.
    for (qsizetype i = 0; i < entries.size(); ++i)
        m_rows[i]->show(entries[i], asking(entries[i].domain));
    m_listCard->setAccessibleName(QStringLiteral("Your sites, %1").arg(entries.size()));
}

void BlockListPane::followAddCard()
{
    const auto site = m_content->site();
    const bool busy = m_content->busy().has_value();
    // Written just when the two differ, which is how a change made by the model reaches the field.
    // Text the person typed is already in the model and is not set again under the cursor.
    if (m_site->text() != m_content->input())
        m_site->setText(m_content->input());
    // Disables the whole card while a request runs or the engine is outdated. The button also
    // needs a site of its own accord, further down.
    m_addCard->setEnabled(!busy && !m_state->engineOutdated());
    m_add->setText(site ? trEn(QStringLiteral("blocklist.closeIt"), QStringLiteral("Close it")) : QStringLiteral("Type a site"));
    m_add->setEnabled(site.has_value());
    m_add->setAccessibleName(site ? QStringLiteral("Close ") + *site : QStringLiteral("Type a site first"));
    m_add->setAccessibleDescription(QStringLiteral("Closes it ") + BlockListCopy::place(m_state->sharedBudget())
                                    + QStringLiteral(" at once."));
    // An empty field or one with just spaces is no mistake yet, so the hint waits for text from
    // which the model gets no site.
    m_hint->setVisible(!m_content->input().trimmed().isEmpty() && !site);
    m_cap->setVisible(m_content->capped() && !m_state->account().linked);
    m_suggest->setVisible(bool(sheets().suggest));
    // The button's words changed its width.
    arrangeAddCard();
}

// Keeps the question box in step with the model's removing(): no domain closes an open box, a box
// that is already there is left alone, and otherwise a new one is made.
void BlockListPane::followRemoval()
{
    const auto& removing = m_content->removing();
    if (!removing) {
        if (m_removal)
            m_removal->close();
        return;
    }
    if (m_removal)
        return;
    NVQuestionBox* box = NVQuestionBox::make(QStringLiteral("Remove ") + *removing + u'?',
                                           QStringLiteral("It stays closed for a random 3–4 days, then opens ")
                                               + BlockListCopy::place(m_state->sharedBudget())
                                               + QStringLiteral(". You can keep it closed any time before then."),
                                           QStringLiteral("Remove in 3–4 days"),
                                           trEn(QStringLiteral("blocklist.keepClosed.mac"), QStringLiteral("Keep it closed")),
                                           NVQuestionBox::Default::stay, this);
    // The box deletes itself after closing, and the QPointer m_removal then becomes null, which
    // lets a later removal open a new box.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // However it closes, the question is over; only its remove button sends.
    connect(box, &QDialog::finished, this, [this, box] {
        // If the box was closed from above because removing() was already empty, neither branch
        // runs and the model is not changed a second time.
        if (box->wentOn())
            m_content->confirmRemoval();
        else if (m_content->removing())
            m_content->setRemoving(std::nullopt);
    });
    // Stored before it opens, so a follow() that runs meanwhile finds this box and makes no second
    // one. open() returns at once, and the answer comes through finished().
    m_removal = box;
    box->open();
}

// Opens the sheet for each request waiting in the model. A request stays set while its sheet is
// open and follow() runs again on other changes, so the three flags keep the same sheet from
// opening twice. The `done` callback clears both flag and request. Without a plugged-in sheet
// nothing opens and the flag stays down.
void BlockListPane::followSheets()
{
    const Sheets& s = sheets();
    if (m_content->freeSite() && !m_passOpen && s.pass) {
        m_passOpen = true;
        // Copied, because the wallet callback clears freeSite() and still needs the domain
        // afterwards.
        const QString domain = *m_content->freeSite();
        s.pass(
            this, *m_state, domain,
            [this] {
                m_passOpen = false;
                m_content->setFreeSite(std::nullopt);
            },
            [this, domain] {
                m_passOpen = false;
                m_content->setFreeSite(std::nullopt);
                // The wallet sheet is not opened directly. After 350 ms, which leaves a gap after
                // the pass sheet, the model is given a target such as "site:example.com", and the
                // block below opens the sheet for it. With `this` as context the call is dropped
                // if the pane is gone by then.
                QTimer::singleShot(kWalletHandOverMs, this,
                                   [this, domain] { m_content->setWalletSite(QStringLiteral("site:") + domain); });
            });
    }
    if (m_content->walletSite() && !m_spendOpen && s.spend) {
        m_spendOpen = true;
        s.spend(this, *m_state, *m_content->walletSite(), [this] {
            m_spendOpen = false;
            m_content->setWalletSite(std::nullopt);
        });
    }
    if (m_content->suggest() && !m_suggestOpen && s.suggest) {
        m_suggestOpen = true;
        // The sheet starts with the site typed in the add card, or with an empty string when there
        // is none.
        s.suggest(this, m_content->site().value_or(QString()), [this] {
            m_suggestOpen = false;
            m_content->setSuggest(false);
        });
    }
}

} // namespace nv
