/*
 * Builds the page's fixed frame once, in the constructor, and afterwards refills just two hosts in
 * it: the invite card and the board. A desk signal, a protection change or a picked tab ends in
 * redraw(), which works out a fresh FriendsPageModel and stops if it equals m_drawn. The two card
 * builders take their words from that model, while Copy and Show off read the sources again when
 * pressed. Code that needs an equal model drawn again must reset m_drawn first, as the language
 * handler does.
 */
#include "gui/growth/FriendsPageView.h"

#include "core/accountdesks/GuardSnapshot.h"
#include "core/accountdesks/ReferralDesk.h"
#include "core/base/Clock.h"
#include "core/growth/InviteDesk.h"
#include "core/install/BuildConfig.h"
#include "core/install/DemoTestBuild.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/l10n/QuobiVoice.h"
#include "core/protection/GuardState.h"
#include "core/scene/QuobiMemory.h"
#include "core/shell/NVLinks.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/TodayFacts.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/display/NVDisplayText.h"
#include "gui/growth/FriendsCoupleView.h"
#include "gui/kit/NVChoice.h"
#include "gui/kit/NVOneElement.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiSegmentedBar.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/mascot/SceneButton.h"
#include "gui/mascot/SceneCard.h"
#include "gui/mascot/ScenePicture.h"
#include "gui/mascot/SceneStage.h"
#include "gui/mascot/ShareStreakSheet.h"
#include "gui/mascot/SceneToastHost.h"
#include "gui/mascot/SceneWordsText.h"
#include "platform/Clipboard.h"
#include "platform/UrlOpener.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <limits>

namespace nv {

namespace {

// Wraps by default, since most callers put it in a column of limited width; the board turns it off
// again for its values. The parent owns the result.
SceneWordsText* friendsText(const QuobiWords& words, const QuobiTextStyle& style, QuobiColors::Field ink, QWidget* parent)
{
    auto* text = new SceneWordsText(words, style, ink, parent);
    text->setWraps(true);
    return text;
}

} // namespace

FriendsPageView::FriendsPageView(GuardState& state, std::function<void()> close, QWidget* parent)
    : FriendsPageView(state, std::move(close), Parts{}, parent)
{
}

// The parts are settled before anything else because the stage, the first model() and the
// connections read them. Each field falls back on its own, so a caller can replace one desk and
// keep the shared rest. The pointers are not owned here and must outlive the page. `streak` stays
// empty on purpose: streak() has its own fallback.
FriendsPageView::FriendsPageView(GuardState& state, std::function<void()> close, Parts parts, QWidget* parent)
    : SceneSheet({QStringLiteral("friends.title"), {}}, QStringLiteral("nv.friends"), std::move(close), parent),
      m_state(state), m_parts(std::move(parts))
{
    if (!m_parts.referrals)
        m_parts.referrals = &ReferralDesk::shared();
    if (!m_parts.invites)
        m_parts.invites = &InviteDesk::shared();
    if (!m_parts.stats)
        m_parts.stats = &StatsDesk::shared();
    if (!m_parts.memory)
        m_parts.memory = &QuobiMemory::shared();
    if (!m_parts.sound)
        m_parts.sound = &QuobiSoundPlayer::shared();
    // Stays a function because model() asks it again on each call; walletRuns is asked once, when
    // the stage is set up below.
    if (!m_parts.testEdition)
        m_parts.testEdition = [] { return DemoTestBuild::testEdition(); };
    if (!m_parts.walletRuns)
        m_parts.walletRuns = [] { return BuildConfig::publicKeyCount(BuildConfig::serverKeysJWKS()) > 0; };

    // The page's own stage hosts the couple's hearts; its secrets go to this page's memory.
    QuobiMemory* memory = m_parts.memory;
    SceneStage::Hooks hooks;
    hooks.sound = m_parts.sound;
    // The hook holds the memory pointer itself instead of the page, so running it touches none of
    // the page's members.
    hooks.secret = [memory](SecretID secret, bool walletRuns) { memory->find(secret, walletRuns); };
    m_stage = new SceneStage(SceneStage::withDefaults({}), hooks, this);
    m_stage->setPlace(QuobiSoundPlace::page);
    m_stage->setWalletRuns(m_parts.walletRuns());

    // This first model supplies the words and the picture that the fixed widgets are constructed
    // with. The two hosts stay empty until redraw() at the end of the constructor fills them.
    const FriendsPageModel first = model();
    QVBoxLayout* column = page();
    m_sub = friendsText(first.sub, QuobiTokens::Typography::subtitle, &QuobiColors::ink2, pageWidget());
    column->addWidget(m_sub);
    m_couple = new FriendsCoupleView(first.coupleImage, first.coupleLabel, *m_stage, pageWidget());
    column->addWidget(m_couple);
    // An empty layout holds the card's place between the couple and the tabs, so the card can come
    // and go while the order around it stays the same.
    m_inviteHost = nvVStack(0);
    column->addLayout(m_inviteHost);
    // The options start empty because redraw() sets them, which also lets their titles follow the
    // language.
    m_switch = new QuobiSegmentedBar(QuobiVoice::say(first.weekTab), {}, pageWidget());
    m_switch->setObjectName(QStringLiteral("nv.friends.board"));
    column->addWidget(m_switch);
    // A value other than `all` selects the week board.
    connect(m_switch, &QuobiSegmentedBar::picked, this, [this](const QVariant& value) {
        setBoard(value.toString() == u"all" ? FriendsBoardView::all : FriendsBoardView::week);
    });
    m_boardHost = nvVStack(0);
    column->addLayout(m_boardHost);
    auto* showOff = new SceneButton(QuobiVoice::say(first.showOff), SceneButton::Kind::primary, true, pageWidget());
    showOff->setObjectName(QStringLiteral("nv.friends.showOff"));
    connect(showOff, &QAbstractButton::clicked, this, &FriendsPageView::openShowOff);
    column->addWidget(showOff);
    column->addStretch(1);
    m_toasts = new SceneToastHost(this, m_parts.memory);

    connect(&m_state, &GuardState::changed, this, &FriendsPageView::redraw);
    connect(m_parts.referrals, &ReferralDesk::changed, this, &FriendsPageView::redraw);
    // The model holds words that are turned into text only when drawn, so it can compare equal
    // after a language change; clearing m_drawn gets redraw() past its early return. The Show off
    // title is set here because redraw() does not touch that button.
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, [this, showOff] {
        showOff->setText(QuobiVoice::say(model().showOff));
        m_drawn.reset();
        redraw();
    });
    redraw();
}

FriendsPageView::~FriendsPageView() = default;

// Nothing is stored: without a given function the days are worked out from the protection state,
// the current time and the statistics on each call. The clock can therefore change the answer
// without a signal, and the page picks that up at its next redraw or press.
qint64 FriendsPageView::streak() const
{
    if (m_parts.streak)
        return m_parts.streak();
    return TodayFacts(m_state, Clock::now(), m_parts.stats->summary()).streak().days;
}

// The closed state is asked first, so it wins even if the desk still holds a referral, and gives
// an empty code marked closed. Nothing at all means that no referral is known, which the model
// receives as a different case from closed.
std::optional<FriendsInvite> FriendsPageView::invite() const
{
    if (m_parts.referrals->load().kind == ReferralDesk::Load::Kind::closed)
        return FriendsInvite{QString(), true};
    if (const std::optional<NVReferral> referral = m_parts.referrals->current())
        return FriendsInvite{referral->code, false};
    return std::nullopt;
}

// Built anew from the live sources on each call, so copyCode() and the language handler see the
// present facts and not those last drawn.
FriendsPageModel FriendsPageView::model() const
{
    return FriendsPageModel(streak(), invite(), m_state.account().linked, m_parts.testEdition(), {}, m_board);
}

// m_board changes before redraw(), because both the model and the bar's selection are read from it
// there.
void FriendsPageView::setBoard(FriendsBoardView board)
{
    if (m_board == board)
        return;
    m_board = board;
    redraw();
}

ShareStreakSheet* FriendsPageView::shareSheet() const
{
    return m_sharing;
}

// The referral desk gets a snapshot of the whole protection state, the invite desk only whether an
// account is linked. The referral answer reaches the page through the desk's changed signal, so
// nothing is drawn here.
void FriendsPageView::showEvent(QShowEvent* event)
{
    SceneSheet::showEvent(event);
    m_parts.referrals->refresh(GuardSnapshot::of(m_state));
    m_parts.invites->refresh(m_state.account().linked);
}

// Comparing before touching a widget means that a signal with unchanged facts leaves a selected
// code or a focused button alone. When something does differ, both hosts are cleared and filled
// again, whichever of them it concerns.
void FriendsPageView::redraw()
{
    const FriendsPageModel now = model();
    if (m_drawn == now)
        return;
    m_drawn = now;
    m_sub->setWords(now.sub);
    // The options go in before the selection, so that the board's raw value has an option to
    // match.
    m_switch->setOptions({NVChoice{rawValue(FriendsBoardView::week), QuobiVoice::say(now.weekTab)},
                          NVChoice{rawValue(FriendsBoardView::all), QuobiVoice::say(now.allTab)}});
    m_switch->setSelection(rawValue(m_board));
    nvEmpty(m_inviteHost);
    // This test is the precondition of inviteCard(), which reads inviteLines without checking it.
    // Without lines the host stays empty.
    if (now.inviteLines)
        m_inviteHost->addWidget(inviteCard(now));
    nvEmpty(m_boardHost);
    if (!now.rows.isEmpty())
        m_boardHost->addWidget(boardCard(now));
}

QWidget* FriendsPageView::inviteCard(const FriendsPageModel& m)
{
    auto* card = new SceneCard(kCardPad, std::nullopt, pageWidget());
    card->setObjectName(QStringLiteral("nv.friends.invite"));
    auto* row = nvHStack(kCardGap);
    auto* wave = new ScenePicture(QStringLiteral("quobi_17_waving_hello"), ScenePicture::ContentMode::fit, card);
    wave->setFixedWidth(int(kWave));
    wave->setFixedHeight(int(kWave));
    row->addWidget(wave, 0, Qt::AlignTop);
    auto* words = nvVStack(kCardGap);
    SceneWordsText* title = friendsText(m.inviteTitle, QuobiTokens::Typography::section, &QuobiColors::ink, card);
    title->setHeading(true);
    words->addWidget(title);
    for (const QuobiWords& line : *m.inviteLines)
        words->addWidget(friendsText(line, QuobiTokens::Typography::body, &QuobiColors::ink, card));
    // A missing code and an empty one are treated alike: the card keeps its title and lines but
    // has no code label, Copy or Share.
    if (m.code && !m.code->isEmpty()) {
        words->addWidget(friendsText(m.codeLabel, QuobiTokens::Typography::caps, &QuobiColors::ink2, card));
        auto* codeRow = nvHStack(kCardGap);
        QLabel* code = NVDisplayText::mascotLabel(QuobiTokens::Typography::numberLg, NVRoleKey::text, false, card,
                                                  TextLanguage::mascot);
        code->setObjectName(QStringLiteral("nv.friends.code"));
        code->setText(*m.code);
        // Lets the person mark the code with the mouse and copy it without the button.
        code->setTextInteractionFlags(Qt::TextSelectableByMouse);
        codeRow->addWidget(code, 1);
        codeRow->addSpacing(8);
        auto* copy = new SceneButton(QuobiVoice::say(m.copy), SceneButton::Kind::secondary, false, card);
        copy->setObjectName(QStringLiteral("nv.friends.copy"));
        connect(copy, &QAbstractButton::clicked, this, &FriendsPageView::copyCode);
        codeRow->addWidget(copy);
        words->addLayout(codeRow);
        // The share button goes with the code, for an open invitation whose link is at hand.
        if (const std::optional<NVReferral> referral = m_parts.referrals->current(); referral && !invite()->closed) {
            // The condition above can read invite() without testing it: while a referral is
            // current, invite() returns either the closed form or that referral's code.
            auto* share = new SceneButton(QuobiVoice::say({QStringLiteral("common.share"), {}}), SceneButton::Kind::primary,
                                          true, card);
            share->setObjectName(QStringLiteral("nv.friends.share"));
            // Desktops have no share menu: the mail program opens with the link written.
            connect(share, &QAbstractButton::clicked, this, [link = referral->link] {
                platform::openOutsideLink(NVLinks::mail(QString(), QString(), link.toString()));
            });
            words->addWidget(share);
        }
    }
    row->addLayout(words, 1);
    card->content()->addLayout(row);
    return card;
}

// Each row becomes a single element for screen readers, with the rank, name and value as its
// visual children. A row without a name is drawn with the model's `you` words.
QWidget* FriendsPageView::boardCard(const FriendsPageModel& m)
{
    auto* card = new SceneCard(kCardPad, std::nullopt, pageWidget());
    card->setObjectName(QStringLiteral("nv.friends.boardCard"));
    auto* lines = nvVStack(kBoardGap);
    for (const FriendsPageModel::Row& r : m.rows) {
        auto* line = new NVOneElement(QAccessible::StaticText, card);
        line->setObjectName(QStringLiteral("nv.friends.line"));
        auto* row = nvHStack(8, {}, line);
        const QuobiColors::Field ink = r.isMe ? &QuobiColors::accentInk : &QuobiColors::ink;
        auto* rank = new QuobiText(QString::number(r.rank), QuobiTokens::Typography::numberMd, ink, line);
        rank->setFixedWidth(int(kRankWidth));
        rank->setCentered(true);
        row->addWidget(rank);
        // The cast gives both branches the type QWidget*. A given name is shown as it is, while
        // the `you` words go through the voice. The ink above follows isMe, a separate test from
        // this one.
        QWidget* name = r.name ? static_cast<QWidget*>(new QuobiText(*r.name, QuobiTokens::Typography::row, ink, line))
                               : friendsText(m.you, QuobiTokens::Typography::row, ink, line);
        row->addWidget(name, 1, Qt::AlignVCenter);
        SceneWordsText* value = friendsText(r.value, QuobiTokens::Typography::label, &QuobiColors::ink2, line);
        // The value keeps to one line; the name beside it has the stretch and takes up the
        // remaining width.
        value->setWraps(false);
        row->addWidget(value, 0, Qt::AlignVCenter);
        // Rank 2, the name Owl and a value said as "5 days" give "2, Owl, 5 days". boardLines()
        // returns these same texts.
        line->setAccessibleName(QString::number(r.rank) + QStringLiteral(", ")
                                + (r.name ? *r.name : QuobiVoice::say(m.you)) + QStringLiteral(", ")
                                + QuobiVoice::say(r.value));
        lines->addWidget(line);
    }
    card->content()->addLayout(lines);
    return card;
}

// Finds the lines by the object name that boardCard() gives them, so the two must change together.
QStringList FriendsPageView::boardLines() const
{
    QStringList out;
    for (const QWidget* line : findChildren<QWidget*>(QStringLiteral("nv.friends.line")))
        out << line->accessibleName();
    return out;
}

// Callable without the button, so it checks the code itself. The toast is set in the same memory
// that m_toasts was built with.
void FriendsPageView::copyCode()
{
    const FriendsPageModel m = model();
    if (!m.code || m.code->isEmpty())
        return;
    platform::Clipboard::shared().setPlainText(*m.code);
    m_parts.memory->setToast(m.copied);
}

// A visible sheet makes a second press do nothing; one that is hidden but still alive is scheduled
// for deletion before it is replaced. m_sharing empties itself when its sheet is destroyed, so it
// can be tested at any time. The streak is clamped to what the sheet's int can hold: -3 becomes 0,
// and 3,000,000,000 becomes 2,147,483,647.
void FriendsPageView::openShowOff()
{
    if (m_sharing && m_sharing->isVisible())
        return;
    if (m_sharing)
        m_sharing->deleteLater();
    // The streak's card, for the streak this page shows now. Closing ends the
    // sheet; the next press builds a new one.
    m_sharing = new ShareStreakSheet(int(std::clamp<qint64>(streak(), 0, std::numeric_limits<int>::max())), [] {}, this);
    m_sharing->setAttribute(Qt::WA_DeleteOnClose);
    m_sharing->open();
}

} // namespace nv
