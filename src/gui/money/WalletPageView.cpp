/*
 * Draws the wallet page from one Inputs value and hands presses back through the Actions
 * callbacks. The constructor builds the lasting widgets and draw fills them; sections whose
 * content varies are compared with what Drawn remembers and are emptied and refilled on a
 * difference. setInputs stores the new values first, because the draw methods read m_inputs, then
 * draws, and then looks for a new credit. A new credit gives the hero a chip and the jar a drop
 * token, which reaches the scene through jarInputsChanged; a refund of that purchase takes both
 * back.
 */
#include "gui/money/WalletPageView.h"

#include "core/base/Prefs.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/money/NVAppTile.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVFade.h"
#include "gui/kit/NVFlowLayout.h"
#include "gui/kit/NVFocusKeeper.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/QuobiButton.h"
#include "gui/kit/QuobiCard.h"
#include "gui/kit/QuobiChip.h"
#include "gui/kit/QuobiIconPlate.h"
#include "gui/kit/QuobiLink.h"
#include "gui/kit/QuobiPage.h"
#include "gui/kit/QuobiPicture.h"
#include "gui/kit/QuobiSectionTitle.h"
#include "gui/kit/QuobiStatusChip.h"
#include "gui/kit/QuobiTapButton.h"
#include "gui/kit/QuobiText.h"
#include "gui/kit/QuobiWait.h"
#include "gui/money/WalletColumnsLayout.h"
#include "gui/money/WalletDetails.h"
#include "gui/money/WalletJarScene.h"
#include "gui/money/WalletRechargeSection.h"
#include "gui/money/WalletStatement.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QShortcut>

#include <tuple>

// Names the stored preference for whether the details are open: the constructor reads it and
// toggleDetails writes it. With another text here, choices already stored would no longer be
// found.
const QString nv::WalletPageView::kDetailsKey = QStringLiteral("nv.wallet3.details");

namespace nv {

namespace {

namespace T = QuobiTokens::Typography;

constexpr qreal kCardPadding = 16, kTileHeight = 116, kTileRadius = 22, kUseTile = 34, kUseTileRadius = 10,
                kMinTap = 44, kRefreshGlyph = 14, kRefreshBird = 22;

QString offlineText()
{
    return nv::tr(QStringLiteral("wallet.offline"));
}

bool testEdition()
{
    return DemoTestBuild::testEdition();
}

QuobiText* words(const QString& text, const QuobiTextStyle& style, QuobiColors::Field ink, QWidget* parent)
{
    return new QuobiText(text, style, ink, parent);
}

void setWords(NVRunsText* t, const QString& text)
{
    // Draws come with each change of the inputs; a label whose words are the same is left
    // untouched.
    if (t->text() != text)
        t->setText(text);
}

QuobiSectionTitle* sectionTitle(const QString& text, QWidget* parent)
{
    auto* title = new QuobiSectionTitle(text, parent);
    title->setContentsMargins(0, 6, 0, 0);
    return title;
}

QuobiCard* card(QWidget* parent, qreal spacing = 12)
{
    auto* c = quobiWrappingCard(kCardPadding, parent);
    c->content()->setSpacing(int(spacing));
    return c;
}

// Small state changes ease out over 0.2 seconds; at once when motion is reduced.
Animation quick(const QWidget* w)
{
    // Read at each call, so a change of the reduced-motion setting counts from the next animation
    // on.
    const bool reduced = NVViewEnv::of(w).reduceMotion;
    return QuobiTokens::Easing::easeOut(reduced ? QuobiTokens::ReducedDuration::quick : QuobiTokens::Duration::quick);
}

// A placeholder while the wallet loads.
class Tile : public QWidget {
public:
    explicit Tile(QWidget* parent) : QWidget(parent) { setFixedHeight(int(kTileHeight)); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        NVSurface::fill(p, QRectF(rect()), kTileRadius, env.resolve(env.quobiColors.surface2));
    }
};

// The row of placeholders says nothing to assistive technology, nor do its tiles.
class TileRow : public QWidget, public NVAccessibleSource {
public:
    explicit TileRow(QWidget* parent) : QWidget(parent)
    {
        NVAccessible::install();
        setObjectName(QStringLiteral("nv.wallet.tiles"));
        auto* row = nvHStack(12, {}, this);
        for (int i = 0; i < 3; ++i)
            row->addWidget(new Tile(this), 1);
    }
    QAccessible::Role accessibleRole() const override { return QAccessible::Pane; }
    void addAccessibleState(QAccessible::State& state) const override { state.invisible = true; }
    bool accessibleLeaf() const override { return true; }
};

// The 2-point edge of the balance hero, drawn over the jar so the scene never covers it.
class HeroEdge : public QWidget {
public:
    explicit HeroEdge(QuobiCard* hero) : QWidget(hero), m_hero(hero)
    {
        // The edge covers the whole card, so without this it would take the clicks meant for the
        // jar and the widgets below it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        // The edge is not in the card's layout, so nothing else sizes it; it follows the card by
        // watching the card's events.
        hero->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
            setGeometry(m_hero->rect());
            // Puts the edge back above children that were added to the card after it.
            raise();
        }
        // The event is watched, not taken: the card still handles it itself.
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The face is given in the card's coordinates, which fit here because the edge has the
        // card's full rectangle as its geometry.
        NVSurface::insideBorder(p, m_hero->faceRect(), WalletPageView::kHeroRadius, env.resolve(env.quobiColors.line),
                                WalletPageView::kHeroEdge);
    }

private:
    QuobiCard* m_hero;
};

// A column whose height follows its content's height for its width.
QWidget* stackColumn(QWidget* parent, const char* name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    w->setSizePolicy(policy);
    // No alignment of its own: an aligned column keeps to a one-line height guess.
    nvVStack(WalletPageView::kSpacing, {}, w);
    return w;
}

// A section whose content is made afresh as a whole when it changes.
QWidget* section(QWidget* parent, const char* name, qreal spacing = WalletPageView::kSpacing)
{
    auto* w = stackColumn(parent, name);
    static_cast<QVBoxLayout*>(w->layout())->setSpacing(int(spacing));
    return w;
}

// Empties a section and fills it again, the keyboard focus staying on the control of the same name.
template <typename Fill>
void refill(QWidget* sectionWidget, Fill fill)
{
    // Made before the old widgets go and destroyed after the new ones are in, so it spans the
    // whole exchange.
    NVFocusKeeper keep(sectionWidget);
    auto* stack = static_cast<QVBoxLayout*>(sectionWidget->layout());
    // A taken item belongs to the caller, and deleting it does not delete its widget; the two are
    // therefore disposed of separately.
    while (QLayoutItem* item = stack->takeAt(0)) {
        // A press inside may still be under way: the old widgets go later.
        if (QWidget* w = item->widget()) {
            // Until the event loop deletes it, the old widget is still a child here and would be
            // painted among the new ones.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    fill(stack);
    // A hidden section takes no room in its column, and no spacing either, so an empty one leaves
    // no gap.
    sectionWidget->setVisible(stack->count() > 0);
}

// A button at its own width at the leading edge of a column.
QWidget* leading(QWidget* button, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* line = nvHStack(0, {}, row);
    button->setParent(row);
    // Never shorter than its one-line face, whatever height the row is offered.
    button->setMinimumHeight(button->sizeHint().height());
    line->addWidget(button);
    line->addStretch(1);
    return row;
}

QVBoxLayout* stackOf(QWidget* w)
{
    return static_cast<QVBoxLayout*>(w->layout());
}

} // namespace

// What each section was last drawn from; a section is made again only when its part differs.
struct WalletPageView::Drawn {
    // The members below are keys: a value that a section shows has to be in that section's key, or
    // a change in it alone leaves the old content on screen. An empty optional equals no key, so a
    // section not drawn yet is filled at the first draw.
    qint64 language = -1;
    std::optional<std::tuple<bool, QString, std::optional<MonthSummaryData>, QStringList, QList<RefundOfferData>, QString>>
        notes;
    std::optional<std::tuple<bool, bool, std::optional<QString>, bool, std::optional<QString>, std::optional<QString>,
                             QList<TopupCardData>, bool, QString, QString, QString, std::optional<QString>,
                             std::optional<QString>>>
        action;
    std::optional<QList<UseRowData>> use;
    std::optional<std::pair<bool, QString>> waiting;
    std::optional<std::tuple<QList<StatementRowData>, QString, QString>> statement;
};

WalletPageView::CreditMark WalletPageView::CreditMark::of(const WalletPageData& data)
{
    // Gathers what tells one credit from the next. setInputs compares marks as a whole and calls
    // noteCredit when they differ, so a change elsewhere in the page data does not reach that
    // check.
    return {data.ready, data.balanceMinor, data.newestCreditID, data.newestCreditAmount, data.newestCreditPurchase};
}

WalletPageView::WalletPageView(Inputs inputs, Actions actions, Prefs* prefs, QWidget* parent)
    : QWidget(parent), m_inputs(std::move(inputs)), m_actions(std::move(actions)),
      m_prefs(prefs ? prefs : &Prefs::shared()), m_drawn(std::make_unique<Drawn>())
{
    setObjectName(QStringLiteral("nv.wallet.page"));
    // With nothing stored yet, the details start closed.
    m_detailsOpen = m_prefs->boolValue(kDetailsKey).value_or(false);
    // Taken without calling noteCredit: a credit already present when the page is made is not
    // greeted as a new one.
    m_mark = CreditMark::of(m_inputs.data);

    auto* page = new QuobiPage(kMaxWidth, true, this);
    nvVStack(0, {}, this)->addWidget(page);
    page->content()->addWidget(buildHeader());
    auto* columns = new QWidget(page->column());
    columns->setObjectName(QStringLiteral("nv.wallet.columns"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    columns->setSizePolicy(policy);
    m_left = stackColumn(columns, "nv.wallet.left");
    m_right = stackColumn(columns, "nv.wallet.right");
    m_columns = new WalletColumnsLayout(m_left, m_right, {kLeftWidth, kRightMin, kColumnGap, kNarrowMax, kSpacing},
                                        columns);
    page->content()->addWidget(columns);
    buildLeft();
    buildRight();

    auto* reload = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    // The keys work wherever the focus is in the window, not just inside this page.
    reload->setContext(Qt::WindowShortcut);
    connect(reload, &QShortcut::activated, this, [this] {
        // The button is disabled while loading, but that does not stop the shortcut, so loading is
        // tested here as well.
        if (!m_inputs.loading && m_actions.onRefresh)
            m_actions.onRefresh();
    });
    // Every word of the page follows the language at once, the page data's with the next inputs.
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, [this] { draw(false); });
    // Comes after both columns are built, since it writes into their widgets. Nothing has been
    // shown yet, so there is nothing to fade from.
    draw(false);
}

// Defined here because Drawn is complete in this file, and the unique pointer needs the complete
// type to delete it.
WalletPageView::~WalletPageView() = default;

bool WalletPageView::twoColumns() const
{
    return m_columns->twoColumns();
}

QWidget* WalletPageView::buildHeader()
{
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("nv.wallet.header"));
    auto* row = nvHStack(12, {}, header);
    auto* lead = new QWidget(header);
    auto* stack = nvVStack(2, {}, lead);
    m_title = words(QString(), T::title, &QuobiColors::ink, lead);
    m_title->setObjectName(QStringLiteral("nv.wallet.title"));
    m_title->setHeading(true);
    stack->addWidget(m_title);
    m_sub = words(QString(), T::subtitle, &QuobiColors::ink2, lead);
    m_sub->setObjectName(QStringLiteral("nv.wallet.sub"));
    stack->addWidget(m_sub);
    m_why = new QuobiLink(QString(), NVMakerPage::url(QStringLiteral("/norvale/why-pay")), lead);
    m_why->setQuobiStyle(T::label);
    m_why->setObjectName(QStringLiteral("nv.wallet.whyPay"));
    stack->addWidget(m_why, 0, Qt::AlignLeft);
    row->addWidget(lead, 1);
    m_refresh = new QuobiButton(QString(), {QuobiButtonKind::ghost, true, false}, header);
    m_refresh->setObjectName(QStringLiteral("nv.wallet.refresh"));
    // Shows the same keys as the shortcut made in the constructor; the two have to be changed
    // together.
    m_refresh->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_R).toString(QKeySequence::NativeText));
    connect(m_refresh, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onRefresh)
            m_actions.onRefresh();
    });
    row->addWidget(m_refresh, 0, Qt::AlignTop);
    return header;
}

void WalletPageView::drawHeader()
{
    setAccessibleName(nv::tr(QStringLiteral("wallet.title")));
    setWords(m_title, nv::tr(QStringLiteral("wallet.title")));
    setWords(m_sub, nv::tr(QStringLiteral("wallet.sub")));
    const QString why = nv::tr(QStringLiteral("growth.mac.wallet.whyPay"));
    if (m_why->text() != why)
        m_why->setText(why);
    m_why->setAccessibleDescription(nv::tr(QStringLiteral("growth.mac.opensBrowser")));
    const QString refresh = nv::tr(QStringLiteral("wallet3.refresh"));
    if (m_refresh->text() != refresh) {
        m_refresh->setText(refresh);
        // The new word may have another width, so the header's layout is asked to measure the
        // button again.
        m_refresh->updateGeometry();
    }
    followLoading();
}

void WalletPageView::followLoading()
{
    m_refresh->setEnabled(!m_inputs.loading);
    // The flying mascot while the wallet loads, else the arrow.
    if (m_inputs.loading)
        m_refresh->setLeadPicture(QStringLiteral("quobi_08_flying_free"), kRefreshBird);
    else
        m_refresh->setLeadSymbol(QStringLiteral("arrow.clockwise"), kRefreshGlyph);
}

QWidget* WalletPageView::buildHero()
{
    m_hero = quobiWrappingCard(0, m_left);
    m_hero->setObjectName(QStringLiteral("nv.wallet.hero"));
    m_hero->content()->setSpacing(0);
    m_jar = new WalletJarScene(jarInputs(), {}, m_hero);
    // The scene keeps inside the hero's rounded face.
    m_jar->setClipRadius(kHeroRadius);
    // Connected before the constructor's first draw, so the scene hears that draw's
    // jarInputsChanged as well as the later ones.
    connect(this, &WalletPageView::jarInputsChanged, m_jar, &WalletJarScene::setInputs);
    m_hero->content()->addWidget(m_jar);

    auto* block = new QWidget(m_hero);
    auto* stack = nvVStack(4, {16, 12, 16, 12}, block);
    m_balanceLabel = words(QString(), T::caps, &QuobiColors::ink2, block);
    stack->addWidget(m_balanceLabel);
    m_balance = words(QString(), T::numberXl, &QuobiColors::ink, block);
    m_balance->setObjectName(QStringLiteral("nv.wallet.balance"));
    m_balance->setShrinks(kMinBalanceScale);
    stack->addWidget(m_balance);
    m_moneyNote = words(QString(), T::small, &QuobiColors::ink2, block);
    m_moneyNote->setObjectName(QStringLiteral("nv.wallet.moneyNote"));
    stack->addWidget(m_moneyNote);
    m_androidOnly = words(QString(), T::small, &QuobiColors::ink2, block);
    stack->addWidget(m_androidOnly);
    m_chips = new QWidget(block);
    m_chips->setContentsMargins(0, 4, 0, 0);
    m_chipFlow = new NVFlowLayout(8, 6, m_chips);
    stack->addWidget(m_chips);
    m_hero->content()->addWidget(block);
    // Made after the jar and the text block, as a later child is stacked above its earlier
    // siblings.
    new HeroEdge(m_hero);
    return m_hero;
}

void WalletPageView::drawHero(bool animate)
{
    const WalletPageData& d = m_inputs.data;
    const QString label = nv::tr(QStringLiteral("wallet.balance"));
    setWords(m_balanceLabel, label);
    // Until the wallet is ready, the balance's place holds the loading words, in a smaller style
    // and a softer ink.
    const QString balance = d.ready ? d.balance : nv::tr(QStringLiteral("wallet.x.loading"));
    if (m_balance->text() != balance) {
        // A new balance cross-fades from the one shown.
        const QPixmap before =
            animate && !m_balance->text().isEmpty() && m_balance->isVisible() ? NVFade::still(m_balance) : QPixmap();
        // Style, ink and text change after the still above was taken; the other way round, the
        // fade would run from the new balance to itself.
        m_balance->setQuobiStyle(d.ready ? T::numberXl : T::row);
        m_balance->setInk(d.ready ? &QuobiColors::ink : &QuobiColors::ink2);
        m_balance->setText(balance);
        NVFade::cross(m_balance, before, QuobiTokens::Easing::easeInOut(quick(this).duration));
    }
    m_balance->setAccessibleName(label + QLatin1Char(' ') + d.balance);
    setWords(m_moneyNote, nv::tr(QString::fromLatin1(testEdition() ? "wallet.x.testMoney" : "wallet.neverOnly")));
    m_moneyNote->setVisible(d.ready);
    // The words are replaced when there are some; otherwise the old ones stay in the label, which
    // the next step hides.
    if (d.androidOnly)
        setWords(m_androidOnly, *d.androidOnly);
    m_androidOnly->setVisible(d.ready && d.androidOnly);

    // The chips are few and small: made again only when one of their words changes.
    QStringList chips;
    if (d.ready) {
        // An absent chip keeps its place as an empty string, so the list tells which chip a word
        // belongs to: a word in the first place with two empty ones after it differs from the same
        // word in the second place. A wallet that is not ready gives an empty list.
        chips << d.keptReady.value_or(QString()) << m_addedChip.value_or(QString())
              << (testEdition() ? nv::tr(QStringLiteral("wallet3.testChip")) : QString());
    }
    // The words last drawn are kept on the widget itself rather than in Drawn. They are compared
    // as translated, so a new language shows up as a difference without a reset.
    if (m_chips->property("nvChips").toStringList() != chips) {
        m_chips->setProperty("nvChips", chips);
        while (QLayoutItem* item = m_chipFlow->takeAt(0)) {
            if (QWidget* w = item->widget())
                w->deleteLater();
            delete item;
        }
        if (d.ready && d.keptReady)
            m_chipFlow->addWidget(new QuobiStatusChip(*d.keptReady, QuobiStatusChip::Tone::plain,
                                                      QStringLiteral("heart.fill"), m_chips));
        if (d.ready && m_addedChip) {
            auto* added = new QuobiStatusChip(*m_addedChip, QuobiStatusChip::Tone::ok, QStringLiteral("checkmark"), m_chips);
            added->setObjectName(QStringLiteral("nv.wallet.added"));
            m_chipFlow->addWidget(added);
        }
        if (d.ready && testEdition())
            m_chipFlow->addWidget(new QuobiStatusChip(nv::tr(QStringLiteral("wallet3.testChip")),
                                                      QuobiStatusChip::Tone::warn, std::nullopt, m_chips));
    }
    m_chips->setVisible(d.ready);
}

void WalletPageView::buildLeft()
{
    // The order of adding is the order on the page. Sections without content are hidden, so the
    // next one moves up.
    QVBoxLayout* into = stackOf(m_left);
    into->addWidget(buildHero());
    m_helper = words(QString(), T::subtitle, &QuobiColors::ink2, m_left);
    m_helper->setObjectName(QStringLiteral("nv.wallet.helper"));
    m_helper->setCentered(true);
    into->addWidget(m_helper);
    m_notes = section(m_left, "nv.wallet.notes");
    into->addWidget(m_notes);
    m_action = section(m_left, "nv.wallet.action");
    into->addWidget(m_action);
    m_useTitle = sectionTitle(QString(), m_left);
    into->addWidget(m_useTitle);
    m_useCard = quobiWrappingCard(kCardPadding, m_left);
    m_useCard->setObjectName(QStringLiteral("nv.wallet.use"));
    m_useCard->content()->setSpacing(0);
    // The rows have a section of their own inside the card, so a refill replaces the rows and
    // leaves the card standing.
    m_useRows = section(m_useCard, "nv.wallet.useRows", 0);
    m_useCard->content()->addWidget(m_useRows);
    into->addWidget(m_useCard);
    m_useNoteText = words(QString(), T::row, &QuobiColors::ink2, m_left);
    m_useNoteText->setObjectName(QStringLiteral("nv.wallet.useNote"));
    // drawUseNote takes the hidden state to mean that no note is showing, so the label has to
    // start hidden.
    m_useNoteText->hide();
    into->addWidget(m_useNoteText);
    m_waiting = section(m_left, "nv.wallet.waitingSection");
    into->addWidget(m_waiting);
    // Takes up the spare height, so the sections stay at the top when this column is the shorter
    // one.
    into->addStretch(1);
}

void WalletPageView::buildRight()
{
    QVBoxLayout* into = stackOf(m_right);
    m_spending = card(m_right, 8);
    m_spending->setObjectName(QStringLiteral("nv.wallet.spending"));
    m_spendingHead = words(QString(), T::section, &QuobiColors::ink, m_spending);
    m_spendingHead->setHeading(true);
    m_spending->content()->addWidget(m_spendingHead);
    m_spent = words(QString(), T::row, &QuobiColors::ink, m_spending);
    m_spending->content()->addWidget(m_spent);
    m_limitsLine = words(QString(), T::small, &QuobiColors::ink2, m_spending);
    m_spending->content()->addWidget(m_limitsLine);
    m_change = new QuobiLink(QString(), [this] {
        if (m_actions.onLimits)
            m_actions.onLimits();
    }, QString(), m_spending);
    m_change->setQuobiStyle(T::label);
    m_change->setObjectName(QStringLiteral("nv.wallet.limits"));
    m_spending->content()->addWidget(m_change, 0, Qt::AlignLeft);
    into->addWidget(m_spending);
    m_statementTitle = sectionTitle(QString(), m_right);
    into->addWidget(m_statementTitle);
    auto* box = quobiWrappingCard(kCardPadding, m_right);
    box->setObjectName(QStringLiteral("nv.wallet.statementCard"));
    box->content()->setSpacing(0);
    m_statement = section(box, "nv.wallet.statementRows", 0);
    box->content()->addWidget(m_statement);
    into->addWidget(box);
    // The refunds and payments callbacks are handed over once, here, whereas the page's own
    // buttons look into m_actions at each press.
    m_details = new WalletDetails(m_detailsOpen, [this] { toggleDetails(); }, m_actions.onRefunds,
                                  m_actions.onPayments, m_right);
    into->addWidget(m_details);
    into->addStretch(1);
}

void WalletPageView::setInputs(const Inputs& inputs)
{
    // Equal inputs end here, with no drawing, no announcement and no check for a credit.
    if (inputs == m_inputs)
        return;
    // Compared before m_inputs is overwritten. The same outcome twice in a row is read out once,
    // and an outcome that becomes empty is not read out.
    const bool newStatus = inputs.status != m_inputs.status && !inputs.status.isEmpty();
    m_inputs = inputs;
    draw(true);
    // An outcome line stays until the next one, and is read out politely when it comes.
    if (newStatus)
        NVAnnounce::polite(m_inputs.status);
    // Done after the draw, so the new balance is in place before noteCredit adds the chip and
    // sends the jar its token.
    const CreditMark mark = CreditMark::of(m_inputs.data);
    if (mark != m_mark) {
        m_mark = mark;
        noteCredit(mark);
    }
    // Comes after noteCredit, so a credit that arrives already listed as refunded loses its chip
    // and token in the same pass.
    takeBackRefunded();
}

void WalletPageView::takeBackRefunded()
{
    // Without a known purchase there is nothing to match against the refunded ones, and the chip
    // stays.
    if (!m_addedPurchase || !m_inputs.refunded.contains(*m_addedPurchase))
        return;
    m_addedPurchase.reset();
    m_addedChip.reset();
    // A token taken back ends the jar's added look.
    m_dropToken.reset();
    drawHero(true);
    emitJar();
}

void WalletPageView::draw(bool animate)
{
    // A new language redraws every section: their fixed words come from the catalog.
    const qint64 language = QuobiLocaleStore::shared().revision();
    if (m_drawn->language != language) {
        *m_drawn = Drawn{};
        m_drawn->language = language;
        // The words of one language are not faded into those of another.
        animate = false;
    }
    const WalletPageData& d = m_inputs.data;
    drawHeader();
    drawHero(animate);
    const std::optional<QString> helper = helperLine(d, offlineText());
    if (helper)
        setWords(m_helper, *helper);
    m_helper->setVisible(helper.has_value());
    drawNotes();
    drawAction();
    drawUse();
    // Runs after the rows are drawn, and without a fade: here the note is brought up to date, not
    // newly said.
    drawUseNote(false);
    drawWaiting();
    // The right column stays hidden until there is a wallet, and its parts are not drawn before
    // that.
    m_right->setVisible(d.ready);
    if (d.ready) {
        drawSpending();
        drawStatement();
        // The details widget is kept from one draw to the next, so its fixed words have to be set
        // again for a new language.
        m_details->retitle();
        m_details->setLines({d.plusTax, d.taxLine, d.spendableOn});
    }
    // Sent after each draw, changed or not. The jar drops coins for a token that differs from the
    // one before, so repeating the same token is harmless.
    emitJar();
}

bool WalletPageView::offline() const
{
    // There is no flag for being offline: it is known by the message being, word for word, the
    // catalog's offline text. Whoever fills the page data has to put exactly that text there.
    return m_inputs.data.message == offlineText();
}

void WalletPageView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // What shows when the page appears counts as seen; a page that is not
    // ready yet leaves the first ready wallet to set what was seen.
    if (m_inputs.data.ready) {
        // noteCredit reads an empty seen balance as nothing seen yet, so balance and credit are
        // recorded, or cleared, together.
        m_seenBalance = m_inputs.data.balanceMinor;
        m_seenCredit = m_inputs.data.newestCreditID;
    } else {
        m_seenBalance.reset();
        m_seenCredit.reset();
    }
}

void WalletPageView::noteCredit(const CreditMark& mark)
{
    if (!mark.ready) {
        // The next ready wallet is the one to compare against.
        m_seenBalance.reset();
        m_seenCredit.reset();
        return;
    }
    // The first ready wallet sets what later ones are compared with and brings no chip.
    if (!m_seenBalance) {
        m_seenBalance = mark.balance;
        m_seenCredit = mark.credit;
        return;
    }
    if (*m_seenBalance < mark.balance) {
        // The balance may rise before its credit is listed. With 500 and credit A seen, a mark of
        // 1500 still showing A changes nothing here; when credit B turns up, the rise from 500 is
        // still there to be found and the chip appears.
        if (!mark.credit || mark.credit == m_seenCredit)
            return;
        m_seenBalance = mark.balance;
        m_seenCredit = mark.credit;
        // A credit without an amount gets no chip, but the jar is still given its token.
        m_addedChip = mark.amount ? std::optional(nv::tr(QStringLiteral("recharge.addedMoney"), *mark.amount))
                                  : std::nullopt;
        // The credit's own ID serves as the token, so another credit makes another token and the
        // jar drops coins again.
        m_dropToken = mark.credit;
        // Kept so that takeBackRefunded can match this credit with a later refund.
        m_addedPurchase = mark.purchase;
        NVAnnounce::polite(m_addedChip.value_or(QString()));
        drawHero(true);
        emitJar();
        return;
    }
    // Spending lowers the mark to compare with: from 1500 down to 1200, a later rise to 1400 with
    // a new credit counts as added money. A new credit that leaves the balance no higher than the
    // one seen is noted without a chip.
    if (mark.balance < *m_seenBalance)
        m_seenBalance = mark.balance;
    m_seenCredit = mark.credit;
}

WalletJarInputs WalletPageView::jarInputs() const
{
    return WalletJarInputs::make(m_inputs.data, offlineText(), m_dropToken, m_addedChip.has_value());
}

void WalletPageView::emitJar()
{
    Q_EMIT jarInputsChanged(jarInputs());
}

std::optional<QString> WalletPageView::helperLine(const WalletPageData& data, const QString& offline)
{
    // When offline, the action section shows the offline card, so no helper line is given beside
    // it.
    if (!data.ready || data.message == offline)
        return std::nullopt;
    if (data.balanceMinor < 1)
        return nv::tr(QStringLiteral("wallet3.empty.text"));
    // With a threshold of 300, a balance of 0 has already returned the empty-wallet text, 299
    // falls through to the low text, and 300 gives the minutes. Without a threshold, any balance
    // from 1 up gives the minutes.
    if (!data.jarLowBelow || data.balanceMinor >= *data.jarLowBelow)
        return data.aboutMinutes;
    return nv::tr(QStringLiteral("wallet3.low.text"), data.balance);
}

void WalletPageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The whole page's width decides, not the column's.
    m_measuredWidth = event->size().width();
    m_columns->setTwoColumns(m_measuredWidth >= kTwoColumnsFrom);
}

void WalletPageView::drawNotes()
{
    const WalletPageData& d = m_inputs.data;
    // Holds what fillNotes reads. Being offline needs no entry of its own: it follows from the
    // message and the language, and a new language empties the keys.
    auto key = std::make_tuple(d.ready, d.message, d.monthSummary, d.priceRises, d.refundOffers, m_inputs.status);
    if (m_drawn->notes == key)
        return;
    m_drawn->notes = key;
    refill(m_notes, [&](QVBoxLayout* into) {
        if (d.ready)
            fillNotes(into);
    });
}

void WalletPageView::fillNotes(QVBoxLayout* into)
{
    const WalletPageData& d = m_inputs.data;
    // The offline message is left out here because drawAction shows it in a card with a retry
    // button.
    if (!d.message.isEmpty() && !offline()) {
        auto* line = words(d.message, T::row, &QuobiColors::badInk, m_notes);
        line->setObjectName(QStringLiteral("nv.wallet.message"));
        into->addWidget(line);
    }
    if (d.monthSummary) {
        auto* box = card(m_notes);
        box->setObjectName(QStringLiteral("nv.wallet.summary"));
        box->content()->addWidget(words(d.monthSummary->text, T::row, &QuobiColors::ink, box));
        auto* done = new QuobiButton(d.monthSummary->done, {QuobiButtonKind::ghost, false, false}, box);
        done->setObjectName(QStringLiteral("nv.wallet.summaryDone"));
        // The month is copied into the handler, since the page data may have been replaced by the
        // time the button is pressed.
        connect(done, &QAbstractButton::clicked, this, [this, month = d.monthSummary->month] {
            if (m_actions.onSummaryDone)
                m_actions.onSummaryDone(month);
        });
        box->content()->addWidget(leading(done, box));
        into->addWidget(box);
    }
    for (const QString& rise : d.priceRises) {
        auto* box = card(m_notes);
        box->setObjectName(QStringLiteral("nv.wallet.priceRise"));
        auto* row = new QWidget(box);
        auto* line = nvHStack(12, {}, row);
        line->addWidget(new QuobiIconPlate(QStringLiteral("info"), 34, row), 0, Qt::AlignTop);
        line->addWidget(words(rise, T::row, &QuobiColors::ink, row), 1);
        box->content()->addWidget(row);
        into->addWidget(box);
    }
    for (const RefundOfferData& offer : d.refundOffers) {
        auto* box = card(m_notes);
        box->setObjectName(QStringLiteral("nv.wallet.offer.") + offer.purchaseID);
        box->content()->addWidget(words(offer.text, T::row, &QuobiColors::ink, box));
        auto* buttons = new QWidget(box);
        auto* pair = nvHStack(12, {}, buttons);
        auto* keep = new QuobiButton(offer.keepLabel, {QuobiButtonKind::ghost, false, true}, buttons);
        // The purchase's ID keeps the names of several offers apart, so after a refill the focus
        // can return to the button of the same offer.
        keep->setObjectName(QStringLiteral("nv.wallet.keep.") + offer.purchaseID);
        auto* refund = new QuobiButton(offer.refundLabel, {QuobiButtonKind::ghost, false, true}, buttons);
        refund->setObjectName(QStringLiteral("nv.wallet.refund.") + offer.purchaseID);
        connect(keep, &QAbstractButton::clicked, this, [this, id = offer.purchaseID] {
            if (m_actions.onKeep)
                m_actions.onKeep(id);
        });
        connect(refund, &QAbstractButton::clicked, this, [this, id = offer.purchaseID] {
            if (m_actions.onRefund)
                m_actions.onRefund(id);
        });
        // Equal stretches give the two answers the same width.
        pair->addWidget(keep, 1);
        pair->addWidget(refund, 1);
        box->content()->addWidget(buttons);
        into->addWidget(box);
    }
    if (!m_inputs.status.isEmpty()) {
        auto* line = words(m_inputs.status, T::row, &QuobiColors::badInk, m_notes);
        line->setObjectName(QStringLiteral("nv.wallet.status"));
        into->addWidget(line);
    }
}

void WalletPageView::drawAction()
{
    const WalletPageData& d = m_inputs.data;
    // The recharge section is given the whole page data, so what it shows from that data has to be
    // listed here; a field left out would not refresh it.
    auto key = std::make_tuple(d.ready, offline(), m_inputs.buyingOffLine, d.canTopUp, d.priceChip, d.firstBonus,
                               d.topups, d.plusTax, d.taxLine, d.capLine, d.payVia, d.capNow, d.noCheckout);
    if (m_drawn->action == key)
        return;
    m_drawn->action = key;
    refill(m_action, [&](QVBoxLayout* into) {
        if (!d.ready)
            return;
        // One of three things is shown: being offline comes first, then the line that buying is
        // off, and the top-up offer when neither holds.
        if (offline()) {
            auto* box = card(m_action);
            box->setObjectName(QStringLiteral("nv.wallet.offline"));
            box->content()->addWidget(words(offlineText(), T::row, &QuobiColors::ink, box));
            auto* retry = new QuobiButton(nv::tr(QStringLiteral("common.try_again")), {QuobiButtonKind::ghost, false, false}, box);
            retry->setObjectName(QStringLiteral("nv.wallet.tryAgain"));
            connect(retry, &QAbstractButton::clicked, this, [this] {
                if (m_actions.onRefresh)
                    m_actions.onRefresh();
            });
            box->content()->addWidget(leading(retry, box));
            into->addWidget(box);
        } else if (m_inputs.buyingOffLine) {
            auto* box = card(m_action);
            box->setObjectName(QStringLiteral("nv.wallet.buyingOff"));
            box->content()->addWidget(words(*m_inputs.buyingOffLine, T::row, &QuobiColors::ink, box));
            into->addWidget(box);
        } else {
            into->addWidget(new WalletRechargeSection(d, m_actions.onTopup, m_action));
        }
    });
}

void WalletPageView::drawUse()
{
    const WalletPageData& d = m_inputs.data;
    // While buying is off, the title and the card are hidden. The rows do not depend on that, so
    // it is not part of their key and they are ready when the card returns.
    const bool shown = d.ready && !m_inputs.buyingOffLine;
    setWords(m_useTitle, nv::tr(QStringLiteral("wallet.use")));
    m_useTitle->setVisible(shown);
    m_useCard->setVisible(shown);
    if (m_drawn->use == d.use)
        return;
    m_drawn->use = d.use;
    // refill hides a section that received nothing, which is why the rows are shown again right
    // after it.
    refill(m_useRows, [&](QVBoxLayout* into) { fillUseRows(into); });
    // The card stands even when there is no row.
    m_useRows->show();
}

void WalletPageView::fillUseRows(QVBoxLayout* into)
{
    const QList<UseRowData>& list = m_inputs.data.use;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const UseRowData& row = list[i];
        auto* face = new QWidget;
        auto* line = nvHStack(12, {0, 12, 0, 12}, face);
        face->setMinimumHeight(int(kMinTap));
        // A target without a picture leaves no gap; its name starts at the row's edge.
        if (const auto tile = NVAppTile::name(row.target))
            line->addWidget(new QuobiPicture(*tile, kUseTile, std::nullopt, face), 0, Qt::AlignVCenter);
        line->addWidget(words(row.name, T::row, &QuobiColors::ink, face), 1, Qt::AlignVCenter);
        line->addSpacing(6);
        line->addWidget(new QuobiChip(row.chip, row.open ? QuobiChipKind::ok : QuobiChipKind::bad, face), 0,
                        Qt::AlignVCenter);
        auto* button = new QuobiTapButton(face, kUseTileRadius, m_useRows);
        button->setObjectName(QStringLiteral("nv.wallet.use.") + row.target);
        button->setAccessibleName(row.accessibleName);
        // The handler holds a copy of the row as it was drawn. A change in the list makes the rows
        // again, so the copy and the words on the button agree.
        connect(button, &QAbstractButton::clicked, this, [this, row] { use(row); });
        into->addWidget(button);
        // Lines stand between rows: three rows get two, and none follows the last.
        if (i + 1 < list.size())
            into->addWidget(new NVHairline(Qt::Horizontal, m_useRows));
    }
}

void WalletPageView::drawUseNote(bool animate)
{
    // The note stays true to its row: what a tap on it would say now, or nothing once the tap opens a spend.
    if (m_useNoteTarget) {
        // Stays empty when the row has left the list or a tap on it would now go through; the note
        // then disappears and its target is forgotten.
        std::optional<QString> now;
        for (const UseRowData& row : m_inputs.data.use)
            if (row.target == *m_useNoteTarget)
                now = noteFor(row);
        if (!now)
            m_useNoteTarget.reset();
        m_useNote = now;
    }
    const bool shown = m_useNote && m_inputs.data.ready;
    // Asks whether the label itself was hidden. isVisible would also be false while the whole page
    // is off screen, and a standing note would then pass for a new one.
    const bool wasShown = !m_useNoteText->isHidden();
    // Taken before the words change, as the fade starts from the old note.
    const QPixmap before = animate && wasShown && m_useNoteText->isVisible() ? NVFade::still(m_useNoteText) : QPixmap();
    if (m_useNote)
        setWords(m_useNoteText, *m_useNote);
    if (!shown) {
        m_useNoteText->hide();
        return;
    }
    // A new note eases in; one in place of another cross-fades.
    if (animate && !wasShown)
        NVFade::in(m_useNoteText, quick(this));
    else if (animate)
        NVFade::cross(m_useNoteText, before, quick(this));
    m_useNoteText->show();
}

void WalletPageView::drawWaiting()
{
    const WalletPageData& d = m_inputs.data;
    // Once the wallet is ready the message is left out of the key, so a new message does not
    // refill a section that stays empty.
    const std::pair<bool, QString> key{d.ready, d.ready ? QString() : d.message};
    if (m_drawn->waiting == key)
        return;
    m_drawn->waiting = key;
    // A new line only: the waiting indicator starts over with it, its tiles stay.
    if (!d.ready && !m_waiting->isHidden()) {
        if (auto* wait = m_waiting->findChild<QuobiWait*>(); wait) {
            wait->setLine(d.message);
            return;
        }
    }
    refill(m_waiting, [&](QVBoxLayout* into) {
        if (d.ready)
            return;
        QuobiWaitOptions wait;
        // Retrying does the same as the refresh button in the header.
        wait.onRetry = [this] {
            if (m_actions.onRefresh)
                m_actions.onRefresh();
        };
        wait.compact = true;
        auto* waiting = new QuobiWait(d.message, wait, m_waiting);
        waiting->setObjectName(QStringLiteral("nv.wallet.waiting"));
        into->addWidget(waiting);
        into->addWidget(new TileRow(m_waiting));
    });
}

void WalletPageView::drawSpending()
{
    const WalletPageData& d = m_inputs.data;
    // These labels last as long as the page and are compared one by one, so this card needs no key
    // in Drawn.
    setWords(m_spendingHead, nv::tr(QStringLiteral("mac.wallet3.spending")));
    setWords(m_spent, d.weekLine + QStringLiteral(" · ") + d.monthLine);
    setWords(m_limitsLine, d.limitsLine);
    const QString change = nv::tr(QStringLiteral("wallet.limitsChange"));
    if (m_change->text() != change)
        m_change->setText(change);
    m_change->setAccessibleDescription(nv::tr(QStringLiteral("wallet.limitsInApp")));
    setWords(m_statementTitle, nv::tr(QStringLiteral("wallet.statement")));
}

void WalletPageView::drawStatement()
{
    const WalletPageData& d = m_inputs.data;
    // The statement is made again as a whole when a row, the text for no rows or the closing line
    // changes.
    auto key = std::make_tuple(d.rows, d.noRows, d.closing);
    if (m_drawn->statement == key)
        return;
    m_drawn->statement = key;
    refill(m_statement, [&](QVBoxLayout* into) { into->addWidget(new WalletStatement(d.rows, d.noRows, d.closing, m_statement)); });
}

std::optional<QString> WalletPageView::noteFor(const UseRowData& row) const
{
    // The first reason that applies wins: the focus lock, then buying being off, then time still
    // left. A row that is open with 12 free minutes gets the still-open note with 12; one with 0
    // minutes, or one that is closed, gets none, and the tap goes through.
    if (m_inputs.focusLockedLine)
        return m_inputs.focusLockedLine;
    if (m_inputs.buyingOffLine)
        return m_inputs.buyingOffLine;
    if (row.open && row.freeMinutes > 0)
        return nv::tr(QStringLiteral("toast.stillOpen"), row.name, qint64(row.freeMinutes));
    return std::nullopt;
}

void WalletPageView::use(const UseRowData& row)
{
    // A tap leads either to a note or to the action, not both.
    if (const std::optional<QString> note = noteFor(row)) {
        say(*note);
        // Set after say, which clears the target. From now on, later draws work the note out
        // afresh from this row.
        m_useNoteTarget = row.target;
        return;
    }
    if (m_actions.onUse)
        m_actions.onUse(row.target);
}

void WalletPageView::say(const QString& text)
{
    NVAnnounce::polite(text);
    // Cleared before drawing; otherwise drawUseNote would replace the text with whatever the
    // earlier row's note says now.
    m_useNoteTarget.reset();
    m_useNote = text;
    drawUseNote(true);
}

void WalletPageView::toggleDetails()
{
    m_detailsOpen = !m_detailsOpen;
    // Stored at each toggle, so a page made later opens in the same state.
    m_prefs->setBool(kDetailsKey, m_detailsOpen);
    m_details->setOpen(m_detailsOpen, quick(this));
}

} // namespace nv
