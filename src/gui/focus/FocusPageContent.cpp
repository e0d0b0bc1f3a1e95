/*
 * Builds the page's fixed frame once, in the constructor, then has setInput fill in the texts and
 * remake a part when what it was built from has changed. The top card, the length buttons, the
 * stake part and the start button are compared with a remembered key, list or flag and otherwise
 * left standing. Clicks change nothing here by themselves: they call an action, and the page shows
 * the outcome when the host calls setInput again. The rules card and the sign-in or offline card
 * come and go with the mode, the running session and the model's gate. Texts stay empty and there
 * is no start button until setInput has run.
 */
#include "gui/focus/FocusPageContent.h"

#include "core/focus/DeepStakeModel.h"
#include "core/kit/V3Clock.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/DeepOfflineCard.h"
#include "gui/focus/DeepRulesCard.h"
#include "gui/focus/DeepSignInInline.h"
#include "gui/focus/DeepStakeCard.h"
#include "gui/focus/FocusChoiceCard.h"
#include "gui/focus/FocusGlyphPlate.h"
#include "gui/focus/FocusPageScene.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Card.h"
#include "gui/kit/V3Grid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace nv {

namespace {

using Mode = FocusPageModel::Mode;

// One maker for the whole process, held in a function static so that it exists on first use,
// whatever the start-up order. It is returned by reference because setActiveCard assigns through
// it; until then it is an empty function, which showTop tests before calling.
FocusPageContent::ActiveCard& activeCardMaker()
{
    static FocusPageContent::ActiveCard maker;
    return maker;
}

// Installs the layout on w, which then owns it. The margins are zeroed so that the style's default
// margins do not add to the spacing between nested columns.
QVBoxLayout* pageColumn(QWidget* w, int spacing)
{
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    return l;
}

} // namespace

// Replaces the maker for later builds. A top card that already stands is kept until its key
// changes in showTop.
void FocusPageContent::setActiveCard(ActiveCard card)
{
    activeCardMaker() = std::move(card);
}

// Pinned, the title row and the start block are created without a parent and stay out of this
// column. Whoever takes them must give them a place and keep them alive as long as setInput is
// called, because it writes to both through plain pointers.
FocusPageContent::FocusPageContent(bool pinned, FocusPageActions actions, QWidget* parent)
    : QWidget(parent), m_pinned(pinned), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("nv.focus.content"));
    m_middle = pageColumn(this, 12);
    buildTitle();
    if (!pinned)
        m_middle->addWidget(m_title);
    m_middle->addWidget(new FocusPageScene(this));

    m_chooser = new QWidget(this);
    m_chooser->setObjectName(QStringLiteral("nv.focus.chooser"));
    m_chooserColumn = pageColumn(m_chooser, 12);
    auto* modes = new QWidget(m_chooser);
    auto* modeRow = new QHBoxLayout(modes);
    modeRow->setContentsMargins(0, 0, 0, 0);
    modeRow->setSpacing(10);
    // The order here must match the order of FocusPageModel::modes(): showModes fills the cards by
    // position, while the click handler reports the mode captured here.
    for (const Mode mode : {Mode::traps, Mode::deep}) {
        auto* card = new FocusChoiceCard(false, FocusChoiceCard::kRadius, modes);
        card->setObjectName(mode == Mode::deep ? QStringLiteral("nv.focus.mode.deep") : QStringLiteral("nv.focus.mode.traps"));
        card->content()->setContentsMargins(12, 12, 12, 12);
        card->content()->setSpacing(4);
        auto* plate = new FocusGlyphPlate(mode == Mode::deep ? QStringLiteral("lock.fill") : QStringLiteral("shield.lefthalf.filled"),
                                          15, 34, 10, [](const NVViewEnv& env) {
            return FocusGlyphPlate::Look{env.resolve(env.quobiColors.softViolet), env.resolve(env.quobiColors.accentInk)};
        }, card);
        card->content()->addWidget(plate);
        // The title is created before the subtitle, and showModes relies on that: it finds the two
        // texts as children 0 and 1 of the card.
        card->content()->addWidget(new FocusText({}, QuobiTokens::Typography::doorTitle, std::nullopt, true, card));
        card->content()->addWidget(new FocusText({}, QuobiTokens::Typography::small, &QuobiColors::ink2, true, card));
        card->content()->addStretch(1);
        // Lets a press on the plate or a text fall through to the card, which is the button. It
        // comes after the children are added, since it reaches just those that exist by then.
        for (QWidget* child : card->findChildren<QWidget*>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        // m_actions is read when the click comes, so a later setActions takes effect without
        // connecting again.
        connect(card, &QAbstractButton::clicked, this, [this, mode] {
            if (m_actions.setMode)
                m_actions.setMode(mode);
        });
        modeRow->addWidget(card, 1);
        m_modeCards << card;
    }
    m_chooserColumn->addWidget(modes);
    m_grid = new QWidget(m_chooser);
    m_grid->setObjectName(QStringLiteral("nv.focus.lengths"));
    // The grid becomes the layout of m_grid and is reached from there in showLengths, so no
    // pointer to it is kept.
    new V3Grid(2, 10, false, m_grid);
    m_chooserColumn->addWidget(m_grid);
    m_middle->addWidget(m_chooser);

    m_start = new QWidget(pinned ? nullptr : this);
    m_start->setObjectName(QStringLiteral("nv.focus.start"));
    m_startColumn = pageColumn(m_start, 12);
    m_noteLine = new FocusText({}, QuobiTokens::Typography::small, &QuobiColors::ink2, true, m_start);
    m_noteLine->setObjectName(QStringLiteral("nv.focus.note"));
    m_blockerLine = new FocusText({}, QuobiTokens::Typography::small, &QuobiColors::badInk, true, m_start);
    m_blockerLine->setObjectName(QStringLiteral("nv.focus.blocker"));
    m_failureLine = new FocusText({}, QuobiTokens::Typography::small, &QuobiColors::badInk, true, m_start);
    m_failureLine->setObjectName(QStringLiteral("nv.focus.failure"));
    // The three lines start hidden and take no room in the column until showStart has a text for
    // them.
    for (FocusText* line : {m_noteLine, m_blockerLine, m_failureLine}) {
        line->hide();
        m_startColumn->addWidget(line);
    }
    if (!pinned)
        m_middle->addWidget(m_start);

    // Closes the column. Its object name matters: setInput finds the line by it without a null
    // check, and showRules uses its position to place the rules card.
    auto* never = new FocusText({}, QuobiTokens::Typography::small, &QuobiColors::ink2, true, this);
    never->setObjectName(QStringLiteral("nv.focus.never"));
    m_middle->addWidget(never);
}

void FocusPageContent::buildTitle()
{
    m_title = new QWidget(m_pinned ? nullptr : this);
    m_title->setObjectName(QStringLiteral("nv.focus.titleRow"));
    auto* row = new QHBoxLayout(m_title);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* words = new QVBoxLayout;
    words->setSpacing(2);
    // Must stay the first FocusText made under m_title, with the subtitle second: titleText and
    // setInput tell them apart by position.
    auto* title = new FocusText({}, QuobiTokens::Typography::title, std::nullopt, true, m_title);
    title->setObjectName(QStringLiteral("nv.focus.title"));
    NVAccessible::markHeading(title);
    words->addWidget(title);
    words->addWidget(new FocusText({}, QuobiTokens::Typography::subtitle, &QuobiColors::ink2, true, m_title));
    row->addLayout(words, 1);
    m_close = new V3Button(QString(), V3ButtonKind::ghost, false, false, m_title);
    m_close->setObjectName(QStringLiteral("nv.focus.close"));
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onClose)
            m_actions.onClose();
    });
    row->addWidget(m_close, 0, Qt::AlignVCenter);
}

// Gives an empty string until the first setInput has set the title.
QString FocusPageContent::titleText() const { return m_title->findChildren<FocusText*>().at(0)->text(); }

// Copies the input first, because the show methods read m_input and not the argument. The rules
// are shown even with a session running, while the chooser and start block are hidden and left as
// they were; the first input without a session refreshes them in the same call.
void FocusPageContent::setInput(const FocusPageInput& input)
{
    m_input = input;
    const V3Words& w = input.model.w;
    const QList<FocusText*> titles = m_title->findChildren<FocusText*>();
    titles.at(0)->setText(w.t(QStringLiteral("focus.title")));
    titles.at(1)->setText(w.t(QStringLiteral("focus.sub")));
    m_close->setText(w.t(QStringLiteral("common.close")));
    m_close->setAccessibleName(m_close->text());
    findChild<FocusText*>(QStringLiteral("nv.focus.never"))->setText(w.t(QStringLiteral("focus.never2")));

    showTop();
    const bool running = input.model.deepRunning.has_value();
    m_chooser->setVisible(!running);
    // When pinned, the start block must already have a parent here, since making a parentless
    // widget visible opens it as a window of its own.
    m_start->setVisible(!running);
    if (!running) {
        showModes();
        showLengths();
        showStake();
        showStart();
    }
    showRules();
    // Cleared last, because showTop and showLengths both use it to get past their comparison on
    // the first pass, when an empty key or list would equal the initial value.
    m_first = false;
}

// Remakes the card under the scene when its key changes. A session with id a1 that ends at second
// 1700000000 has the key "deep:a1:1700000000", so a new id or a moved end gives a new card. With
// neither a session nor a locked line the key is empty and no card stands.
void FocusPageContent::showTop()
{
    const FocusPageModel& m = m_input.model;
    const std::optional<QString> locked = m.lockedLine();
    std::optional<QString> key;
    if (m.deepRunning)
        key = QStringLiteral("deep:") + m.deepRunning->id + u':' + QString::number(m.deepRunning->endsAt.value_or(QDateTime()).toSecsSinceEpoch());
    else if (locked)
        key = QStringLiteral("lock:") + *locked;
    // A kept card is not handed the new input. Whatever it must follow while it stands has to be
    // part of the key or be tracked by the card itself.
    if (key == m_topKey && !m_first)
        return;
    m_topKey = key;
    // Both go, since the change may be from one kind to the other or to none. Deleting a widget
    // takes it out of the layout, and the QPointers turn null by themselves.
    delete m_active;
    delete m_locked;
    // Without a maker, a deep session falls through to the locked card, provided the model gives a
    // locked line. A maker has to return a widget, as the next steps use it unchecked.
    if (m.deepRunning && activeCardMaker()) {
        m_active = activeCardMaker()(m_input, this);
        m_active->setObjectName(QStringLiteral("nv.focus.active"));
        // Directly below the scene: unpinned, the title is at 0 and the scene at 1, so the card
        // goes to 2; pinned, the scene is at 0 and the card goes to 1.
        m_middle->insertWidget(m_pinned ? 1 : 2, m_active);
    } else if (locked) {
        auto* card = new V3Card(std::nullopt, this);
        card->setObjectName(QStringLiteral("nv.focus.locked"));
        auto* line = new FocusText(*locked, QuobiTokens::Typography::sheetTitle, std::nullopt, true, card);
        line->setAlignment(Qt::AlignHCenter);
        auto* cant = new FocusText(m.w.t(QStringLiteral("focus.cantEnd")), QuobiTokens::Typography::small, &QuobiColors::ink2, true, card);
        cant->setAlignment(Qt::AlignHCenter);
        card->content()->setSpacing(6);
        card->content()->addWidget(line);
        card->content()->addWidget(cant);
        m_locked = card;
        m_middle->insertWidget(m_pinned ? 1 : 2, card);
    }
}

void FocusPageContent::showModes()
{
    const QList<FocusPageModel::ModeCard> modes = m_input.model.modes();
    // Stops at the shorter of the two lists, so a missing entry leaves its card unchanged.
    for (int i = 0; i < m_modeCards.size() && i < modes.size(); ++i) {
        FocusChoiceCard* card = m_modeCards[i];
        const QList<FocusText*> texts = card->findChildren<FocusText*>();
        texts.at(0)->setText(modes[i].title);
        texts.at(1)->setText(modes[i].sub);
        card->setAccessibleName(modes[i].title);
        card->setAccessibleDescription(modes[i].sub);
        card->setSelected(modes[i].mode == m_input.mode);
    }
}

// Compares the offered minutes with those the buttons were made from. Equal lists keep the
// buttons, and with them the keyboard focus; a different list remakes the whole grid.
void FocusPageContent::showLengths()
{
    const FocusPageModel& m = m_input.model;
    const QList<V3Duration> offered = m.offeredDurations();
    QList<qint64> minutes;
    for (const V3Duration& d : offered)
        minutes << d.minutes;
    if (minutes != m_lengthMinutes || m_first) {
        m_lengthMinutes = minutes;
        nvEmptyLater(m_grid->layout());
        // These are plain pointers to the buttons just taken out of the grid, so they must go
        // before the selection loop below runs over the list.
        m_lengths.clear();
        for (const V3Duration& d : offered) {
            auto* button = new FocusChoiceCard(false, FocusChoiceCard::kRadius, m_grid);
            button->setObjectName(QStringLiteral("nv.focus.length%1").arg(d.minutes));
            button->setMinimumHeight(52);
            button->content()->setContentsMargins(8, 8, 8, 8);
            button->content()->setSpacing(2);
            auto* label = new FocusText(d.label(m.w), QuobiTokens::Typography::price, std::nullopt, true, button);
            label->setAlignment(Qt::AlignHCenter);
            button->content()->addWidget(label, 0, Qt::AlignVCenter);
            // The button is read out as one name, so the day line is appended to the label: "2 h"
            // and "until 18:00" would give "2 h, until 18:00".
            QString spoken = label->text();
            if (const std::optional<QString> day = d.dayLine(m.w, m.now, m.tz)) {
                auto* line = new FocusText(*day, QuobiTokens::Typography::small, &QuobiColors::ink2, true, button);
                line->setAlignment(Qt::AlignHCenter);
                line->setObjectName(QStringLiteral("nv.focus.dayLine"));
                button->content()->addWidget(line);
                spoken += QStringLiteral(", ") + *day;
            }
            for (QWidget* child : button->findChildren<QWidget*>())
                child->setAttribute(Qt::WA_TransparentForMouseEvents);
            button->setAccessibleName(spoken);
            v3GridFullRow(button, d.minutes == 0);
            // Copied for the handler, because d refers into a local list that is gone by the time
            // of a click.
            const qint64 value = d.minutes;
            connect(button, &QAbstractButton::clicked, this, [this, value] {
                if (m_actions.setPicked)
                    m_actions.setPicked(value);
            });
            m_grid->layout()->addWidget(button);
            m_lengths << button;
        }
    }
    // Runs on each pass, as the pick can change while the list does not. Both lists were filled in
    // the same order, so index i means the same length: with 60 and 120 offered and 120 picked,
    // the second button is selected. No pick, or one not offered, selects none.
    for (int i = 0; i < m_lengths.size(); ++i)
        m_lengths[i]->setSelected(m_input.picked && *m_input.picked == m_lengthMinutes.at(i));
}

// Shows the stake card for Deep Focus or a plain line for the other mode, in the same slot. The
// remembered key starts without a value, which equals no string, so the first call builds without
// help from m_first.
void FocusPageContent::showStake()
{
    const FocusPageModel& m = m_input.model;
    const bool deep = m_input.mode == Mode::deep;
    std::optional<DeepStakeModel> stake;
    QString key = deep ? QStringLiteral("deep") : m.accountsInBuild ? QStringLiteral("traps") : QStringLiteral("traps, no wallet");
    if (deep) {
        stake = DeepStakeModel::inBuild(m.pricing, m.w, m.wallet, m.signedIn, m.accountsInBuild);
        // The key is made of the finished texts, so a change of price or wallet counts once it
        // alters the wording. Title "T" with lines "a" and "b" gives "deepTa", a line break and
        // "b", followed by the two optional texts.
        key += stake->title + stake->lines.join(u'\n') + stake->nowLine.value_or(QString()) + stake->cancelInfo.value_or(QString());
    }
    if (m_stakeKey == key)
        return;
    m_stakeKey = key;
    delete m_stake;
    if (stake) {
        m_stake = new DeepStakeCard(*stake, m.w.t(QStringLiteral("deep.callsTitle")), stake->callsText,
                                    m_chooser);
    } else {
        // A build without accounts has no wallet to close.
        const QString noMoney = m.accountsInBuild ? QStringLiteral("focus.noMoney") : QStringLiteral("focus.noMoney.noWallet");
        auto* line = new FocusText(m.w.t(QStringLiteral("focus.traps.text")) + u' ' + m.w.t(noMoney),
                                   QuobiTokens::Typography::small, &QuobiColors::ink2, true, m_chooser);
        line->setObjectName(QStringLiteral("nv.focus.trapsLine"));
        m_stake = line;
    }
    // The old part left the layout when it was deleted, so appending puts the new one in the same
    // place, below the lengths.
    m_chooserColumn->addWidget(m_stake);
}

// A running session shows the rules whatever mode the input names. A card that already stands is
// given the new model in place, which keeps it open if it was open.
void FocusPageContent::showRules()
{
    const bool shown = m_input.mode == Mode::deep || m_input.model.deepRunning.has_value();
    if (!shown) {
        delete m_rules;
        return;
    }
    const DeepRulesModel model(m_input.model.w, m_input.pricing, m_input.model.canHide);
    if (m_rules) {
        m_rules->setModel(model);
        return;
    }
    // Made afresh each time it comes back, so it opens closed.
    m_rules = new DeepRulesCard(model, this);
    // The index is looked up because a top card shifts it. Unpinned without such a card, the
    // closing line is at 4, so the rules go in at 4 and the line moves to 5.
    m_middle->insertWidget(m_middle->indexOf(findChild<FocusText*>(QStringLiteral("nv.focus.never"))), m_rules);
}

// Fills the three lines and the button, then lets showGate decide whether they stay visible. The
// gate has to come last, because the lines with a text are made visible again here on each pass.
void FocusPageContent::showStart()
{
    const FocusPageModel& m = m_input.model;
    const auto line = [](FocusText* label, const std::optional<QString>& text) {
        label->setVisible(text.has_value());
        label->setText(text.value_or(QString()));
        label->setAccessibleName(label->text());
    };
    // The note is held back while signed out, even if the host supplies one.
    line(m_noteLine, m.signedIn ? m_input.note : std::nullopt);
    line(m_blockerLine, m.blocker());
    line(m_failureLine, m_input.failure);

    const bool violet = m_input.mode == Mode::deep;
    if (!m_startButton || m_startViolet != violet) {
        // Read before the delete, which would drop the focus. The kind is given at construction,
        // so a change of mode needs a new button, and the focus is handed on to it.
        const bool hadFocus = m_startButton && m_startButton->hasFocus();
        delete m_startButton;
        m_startButton = new V3Button(QString(), violet ? V3ButtonKind::violet : V3ButtonKind::accent, true, false, m_start);
        m_startButton->setObjectName(QStringLiteral("main"));
        nvSheetMeasure(m_startButton, QStringLiteral("main"));
        connect(m_startButton, &QAbstractButton::clicked, this, [this] {
            if (m_actions.onStart)
                m_actions.onStart();
        });
        m_startColumn->addWidget(m_startButton);
        m_startViolet = violet;
        if (hadFocus)
            m_startButton->setFocus();
    }
    // While locking, the button shows an ellipsis and is disabled, so a second click cannot start
    // again; the next input with locking off restores both.
    m_startButton->setText(m_input.locking ? QStringLiteral("…") : m.startTitle());
    m_startButton->setAccessibleName(m_startButton->text());
    m_startButton->setEnabled(m.canStart() && !m_input.locking);
    showGate();
}

// The gate is a single value, so at most one of the two cards is wanted. The outgoing card is
// dropped first, then the button and lines are hidden, then the new card is made if it is not
// already there.
void FocusPageContent::showGate()
{
    const FocusPageModel& m = m_input.model;
    const FocusPageModel::DeepGate gate = m.deepGate();
    const bool signIn = gate == FocusPageModel::DeepGate::signIn;
    const bool offline = gate == FocusPageModel::DeepGate::offline;
    // Dropped later: the card may be the one whose answer brought this change.
    const auto drop = [](QWidget* card) {
        if (!card)
            return;
        // Hidden at once, because until the event loop deletes it the card is still a child and
        // would keep its room in the column.
        card->hide();
        card->deleteLater();
    };
    if (!signIn && m_signIn) {
        drop(m_signIn);
        // Reset by hand: the QPointer turns null only on the real deletion, and until then the
        // check below would take the outgoing card for a usable one.
        m_signIn = nullptr;
    }
    if (!offline && m_offline) {
        drop(m_offline);
        m_offline = nullptr;
    }
    // The card says why on its own; the button and the sign-in line give way.
    m_startButton->setVisible(!signIn && !offline);
    // The card stands in for the whole start block: no line stays above it.
    if (signIn || offline) {
        for (FocusText* line : {m_noteLine, m_blockerLine, m_failureLine})
            line->hide();
    }
    if (signIn && !m_signIn) {
        m_signIn = new DeepSignInInline(m_actions.signIn, m_actions.linked, [this] {
            if (m_actions.onSignedIn)
                m_actions.onSignedIn();
        }, m_start);
        m_signIn->setResumeSheet(m_actions.resumeSheet);
        // Takes the place of the hidden button, which still has its index in the layout: with the
        // lines at 0 to 2 and the button at 3, the card goes to 3 and the button to 4.
        m_startColumn->insertWidget(m_startColumn->indexOf(m_startButton), m_signIn);
    }
    // Outside the block above, so that a kept card follows a change of words and a new one gets
    // its first.
    if (m_signIn)
        m_signIn->setWords(m.w);
    if (offline && !m_offline) {
        m_offline = new DeepOfflineCard(m.w.t(QStringLiteral("mc.deep.offlineTitle")),
                                        m.w.t(QStringLiteral("mc.deep.offlineLine")),
                                        m.w.t(QStringLiteral("mc.deep.tryAgain")), [this] {
            if (m_actions.onRetryOnline)
                m_actions.onRetryOnline();
        }, m_start);
        m_startColumn->insertWidget(m_startColumn->indexOf(m_startButton), m_offline);
    }
}

} // namespace nv
