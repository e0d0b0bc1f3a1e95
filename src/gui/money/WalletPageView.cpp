#include "gui/money/WalletPageView.h"

#include "core/base/Prefs.h"
#include "core/engine/NVNamespace.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"
#include "core/money/NVAppTile.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFlowLayout.h"
#include "gui/kit/NVHairline.h"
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
#include "gui/money/WalletDetails.h"
#include "gui/money/WalletRechargeSection.h"
#include "gui/money/WalletStatement.h"
#include "gui/money/WalletJarScene.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QShortcut>

namespace nv {

namespace {

namespace T = QuobiTokens::Typography;

constexpr qreal kCardPadding = 16, kTileHeight = 116, kTileRadius = 22, kUseTile = 34, kUseTileRadius = 10,
                kMinTap = 44;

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

// A column whose height follows its content's height for its width.
QWidget* stackColumn(QWidget* parent)
{
    auto* w = new QWidget(parent);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    w->setSizePolicy(policy);
    // No alignment of its own: an aligned column keeps to a one-line height guess.
    nvVStack(WalletPageView::kSpacing, {}, w);
    return w;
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

WalletPageView::CreditMark WalletPageView::CreditMark::of(const WalletPageData& data)
{
    return {data.ready, data.balanceMinor, data.newestCreditID, data.newestCreditAmount};
}

WalletPageView::WalletPageView(Inputs inputs, Actions actions, Prefs* prefs, QWidget* parent)
    : QWidget(parent), m_inputs(std::move(inputs)), m_actions(std::move(actions)),
      m_prefs(prefs ? prefs : &Prefs::shared())
{
    setObjectName(QStringLiteral("nv.wallet.page"));
    setAccessibleName(nv::tr(QStringLiteral("wallet.title")));
    m_detailsOpen = m_prefs->boolValue(kDetailsKey).value_or(false);
    m_mark = CreditMark::of(m_inputs.data);

    auto* page = new QuobiPage(kMaxWidth, true, this);
    nvVStack(0, {}, this)->addWidget(page);
    buildHeader(page->content());
    m_columns = new QWidget(page->column());
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    m_columns->setSizePolicy(policy);
    page->content()->addWidget(m_columns);
    // The jar's place lives across rebuilds, so the jar keeps its own motion.
    m_jar = new QWidget(this);
    m_jar->setObjectName(QStringLiteral("nv.wallet.jar"));
    m_jarSlot = nvVStack(0, {}, m_jar);
    auto* scene = new WalletJarScene(jarInputs(), {}, m_jar);
    m_jarSlot->addWidget(scene);
    connect(this, &WalletPageView::jarInputsChanged, scene, &WalletJarScene::setInputs);
    m_jar->hide();

    auto* reload = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    reload->setContext(Qt::WindowShortcut);
    connect(reload, &QShortcut::activated, this, [this] {
        if (!m_inputs.loading && m_actions.onRefresh)
            m_actions.onRefresh();
    });
    rebuild();
}

void WalletPageView::buildHeader(QVBoxLayout* into)
{
    auto* header = new QWidget(this);
    auto* row = nvHStack(12, {}, header);
    auto* lead = new QWidget(header);
    auto* stack = nvVStack(2, {}, lead);
    auto* title = words(nv::tr(QStringLiteral("wallet.title")), T::title, &QuobiColors::ink, lead);
    title->setHeading(true);
    stack->addWidget(title);
    stack->addWidget(words(nv::tr(QStringLiteral("wallet.sub")), T::subtitle, &QuobiColors::ink2, lead));
    auto* why = new QuobiLink(nv::tr(QStringLiteral("growth.mac.wallet.whyPay")),
                              NVMakerPage::url(QStringLiteral("/norvale/why-pay")), lead);
    why->setQuobiStyle(T::label);
    why->setObjectName(QStringLiteral("nv.wallet.whyPay"));
    why->setAccessibleDescription(nv::tr(QStringLiteral("growth.mac.opensBrowser")));
    stack->addWidget(why, 0, Qt::AlignLeft);
    row->addWidget(lead, 1);
    m_refresh = new QuobiButton(nv::tr(QStringLiteral("wallet3.refresh")), {QuobiButtonKind::ghost, true, false}, header);
    m_refresh->setObjectName(QStringLiteral("nv.wallet.refresh"));
    m_refresh->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_R).toString(QKeySequence::NativeText));
    connect(m_refresh, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onRefresh)
            m_actions.onRefresh();
    });
    row->addWidget(m_refresh, 0, Qt::AlignTop);
    into->addWidget(header);
    followLoading();
}

void WalletPageView::followLoading()
{
    m_refresh->setEnabled(!m_inputs.loading);
}

void WalletPageView::setInputs(const Inputs& inputs)
{
    if (inputs == m_inputs)
        return;
    m_inputs = inputs;
    followLoading();
    rebuild();
    const CreditMark mark = CreditMark::of(m_inputs.data);
    if (mark != m_mark) {
        m_mark = mark;
        noteCredit(mark);
    }
}

bool WalletPageView::offline() const
{
    return m_inputs.data.message == offlineText();
}

void WalletPageView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // What shows when the page appears counts as seen; a page that is not
    // ready yet leaves the first ready wallet to set what was seen.
    if (m_inputs.data.ready) {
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
    if (!m_seenBalance) {
        m_seenBalance = mark.balance;
        m_seenCredit = mark.credit;
        return;
    }
    if (*m_seenBalance < mark.balance) {
        if (!mark.credit || mark.credit == m_seenCredit)
            return;
        m_seenBalance = mark.balance;
        m_seenCredit = mark.credit;
        m_addedChip = mark.amount ? std::optional(nv::tr(QStringLiteral("recharge.addedMoney"), *mark.amount))
                                  : std::nullopt;
        m_dropToken = mark.credit;
        NVAnnounce::polite(m_addedChip.value_or(QString()));
        rebuild();
        return;
    }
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
    if (!data.ready || data.message == offline)
        return std::nullopt;
    if (data.balanceMinor < 1)
        return nv::tr(QStringLiteral("wallet3.empty.text"));
    if (!data.jarLowBelow || data.balanceMinor >= *data.jarLowBelow)
        return data.aboutMinutes;
    return nv::tr(QStringLiteral("wallet3.low.text"), data.balance);
}

void WalletPageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_measuredWidth = event->size().width();
    if ((m_measuredWidth >= kTwoColumnsFrom) != m_twoColumns)
        rebuild();
}

void WalletPageView::rebuild()
{
    // Keyboard focus stays on the control of the same name, or on refresh when it went.
    QWidget* focused = QApplication::focusWidget();
    const bool hadFocus = focused && m_columns->isAncestorOf(focused);
    const QString focusName = hadFocus ? focused->objectName() : QString();

    m_jar->setParent(this);
    m_jar->hide();
    if (QLayout* old = m_columns->layout()) {
        while (QLayoutItem* item = old->takeAt(0)) {
            if (QWidget* w = item->widget()) {
                w->hide();
                w->deleteLater();
            }
            delete item;
        }
        delete old;
    }
    for (QWidget* child : m_columns->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->deleteLater();
    }

    m_twoColumns = m_measuredWidth >= kTwoColumnsFrom;
    m_left = stackColumn(m_columns);
    m_left->setObjectName(QStringLiteral("nv.wallet.left"));
    m_right = stackColumn(m_columns);
    m_right->setObjectName(QStringLiteral("nv.wallet.right"));
    buildLeft(stackOf(m_left));
    buildRight(stackOf(m_right));
    // The shorter column keeps its pieces at the top.
    stackOf(m_left)->addStretch(1);
    stackOf(m_right)->addStretch(1);
    if (m_twoColumns) {
        auto* row = nvHStack(kColumnGap, {}, m_columns);
        m_left->setFixedWidth(int(kLeftWidth));
        m_right->setMinimumWidth(int(kRightMin));
        row->addWidget(m_left, 0);
        row->addWidget(m_right, 1);
    } else {
        // One column: the left's pieces, then the right's, at most 560 wide and centred.
        auto* row = nvHStack(0, {}, m_columns);
        auto* single = stackColumn(m_columns);
        single->setMaximumWidth(int(kNarrowMax));
        stackOf(single)->addWidget(m_left);
        stackOf(single)->addWidget(m_right);
        stackOf(single)->addStretch(1);
        row->addStretch(0);
        row->addWidget(single, 100);
        row->addStretch(0);
    }
    m_right->setVisible(m_inputs.data.ready);
    emitJar();

    if (!hadFocus)
        return;
    QWidget* again = focusName.isEmpty() ? nullptr : m_columns->findChild<QWidget*>(focusName);
    (again && again->isEnabled() ? again : static_cast<QWidget*>(m_refresh))->setFocus(Qt::TabFocusReason);
}

QWidget* WalletPageView::hero()
{
    const WalletPageData& d = m_inputs.data;
    auto* box = quobiWrappingCard(0, m_left);
    box->setObjectName(QStringLiteral("nv.wallet.hero"));
    m_jar->setParent(box);
    box->content()->addWidget(m_jar);
    m_jar->setVisible(m_jarSlot->count() > 0);

    auto* block = new QWidget(box);
    auto* stack = nvVStack(4, {16, 12, 16, 12}, block);
    const QString label = nv::tr(QStringLiteral("wallet.balance"));
    stack->addWidget(words(label, T::caps, &QuobiColors::ink2, block));
    auto* balance = d.ready ? words(d.balance, T::numberXl, &QuobiColors::ink, block)
                            : words(nv::tr(QStringLiteral("wallet.x.loading")), T::row, &QuobiColors::ink2, block);
    balance->setObjectName(QStringLiteral("nv.wallet.balance"));
    balance->setWraps(false);
    balance->setAccessibleName(label + QLatin1Char(' ') + d.balance);
    stack->addWidget(balance);
    if (d.ready) {
        const QString note = nv::tr(QString::fromLatin1(testEdition() ? "wallet.x.testMoney" : "wallet.neverOnly"));
        stack->addWidget(words(note, T::small, &QuobiColors::ink2, block));
        if (d.androidOnly)
            stack->addWidget(words(*d.androidOnly, T::small, &QuobiColors::ink2, block));
        auto* chips = new QWidget(block);
        chips->setContentsMargins(0, 4, 0, 0);
        auto* flow = new NVFlowLayout(8, 6, chips);
        if (d.keptReady)
            flow->addWidget(new QuobiStatusChip(*d.keptReady, QuobiStatusChip::Tone::plain, QStringLiteral("heart.fill"), chips));
        if (m_addedChip) {
            auto* added = new QuobiStatusChip(*m_addedChip, QuobiStatusChip::Tone::ok, QStringLiteral("checkmark"), chips);
            added->setObjectName(QStringLiteral("nv.wallet.added"));
            flow->addWidget(added);
        }
        if (testEdition())
            flow->addWidget(new QuobiStatusChip(nv::tr(QStringLiteral("wallet3.testChip")), QuobiStatusChip::Tone::warn,
                                                std::nullopt, chips));
        stack->addWidget(chips);
    }
    box->content()->addWidget(block);
    return box;
}

void WalletPageView::buildLeft(QVBoxLayout* into)
{
    const WalletPageData& d = m_inputs.data;
    into->addWidget(hero());
    if (!d.ready) {
        QuobiWaitOptions wait;
        wait.onRetry = [this] {
            if (m_actions.onRefresh)
                m_actions.onRefresh();
        };
        wait.compact = true;
        auto* waiting = new QuobiWait(d.message, wait, m_left);
        waiting->setObjectName(QStringLiteral("nv.wallet.waiting"));
        into->addWidget(waiting);
        auto* tiles = new QWidget(m_left);
        auto* row = nvHStack(12, {}, tiles);
        for (int i = 0; i < 3; ++i)
            row->addWidget(new Tile(tiles), 1);
        tiles->setAccessibleName(QString());
        into->addWidget(tiles);
        return;
    }
    if (const auto helper = helperLine(d, offlineText())) {
        auto* line = words(*helper, T::subtitle, &QuobiColors::ink2, m_left);
        line->setObjectName(QStringLiteral("nv.wallet.helper"));
        line->setCentered(true);
        into->addWidget(line);
    }
    notes(into);
    if (offline()) {
        auto* box = card(m_left);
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
        auto* box = card(m_left);
        box->setObjectName(QStringLiteral("nv.wallet.buyingOff"));
        box->content()->addWidget(words(*m_inputs.buyingOffLine, T::row, &QuobiColors::ink, box));
        into->addWidget(box);
    } else {
        into->addWidget(new WalletRechargeSection(d, m_actions.onTopup, m_left));
    }
    if (!m_inputs.buyingOffLine) {
        into->addWidget(sectionTitle(nv::tr(QStringLiteral("wallet.use")), m_left));
        auto* box = quobiWrappingCard(kCardPadding, m_left);
        box->setObjectName(QStringLiteral("nv.wallet.use"));
        box->content()->setSpacing(0);
        box->content()->addWidget(useRows());
        into->addWidget(box);
    }
    if (m_useNote) {
        auto* note = words(*m_useNote, T::row, &QuobiColors::ink2, m_left);
        note->setObjectName(QStringLiteral("nv.wallet.useNote"));
        into->addWidget(note);
    }
}

void WalletPageView::notes(QVBoxLayout* into)
{
    const WalletPageData& d = m_inputs.data;
    if (!d.message.isEmpty() && !offline()) {
        auto* line = words(d.message, T::row, &QuobiColors::badInk, m_left);
        line->setObjectName(QStringLiteral("nv.wallet.message"));
        into->addWidget(line);
    }
    if (d.monthSummary) {
        auto* box = card(m_left);
        box->setObjectName(QStringLiteral("nv.wallet.summary"));
        box->content()->addWidget(words(d.monthSummary->text, T::row, &QuobiColors::ink, box));
        auto* done = new QuobiButton(d.monthSummary->done, {QuobiButtonKind::ghost, false, false}, box);
        done->setObjectName(QStringLiteral("nv.wallet.summaryDone"));
        connect(done, &QAbstractButton::clicked, this, [this, month = d.monthSummary->month] {
            if (m_actions.onSummaryDone)
                m_actions.onSummaryDone(month);
        });
        box->content()->addWidget(leading(done, box));
        into->addWidget(box);
    }
    for (const QString& rise : d.priceRises) {
        auto* box = card(m_left);
        box->setObjectName(QStringLiteral("nv.wallet.priceRise"));
        auto* row = new QWidget(box);
        auto* line = nvHStack(12, {}, row);
        line->addWidget(new QuobiIconPlate(QStringLiteral("info"), 34, row), 0, Qt::AlignTop);
        line->addWidget(words(rise, T::row, &QuobiColors::ink, row), 1);
        box->content()->addWidget(row);
        into->addWidget(box);
    }
    for (const RefundOfferData& offer : d.refundOffers) {
        auto* box = card(m_left);
        box->setObjectName(QStringLiteral("nv.wallet.offer.") + offer.purchaseID);
        box->content()->addWidget(words(offer.text, T::row, &QuobiColors::ink, box));
        auto* buttons = new QWidget(box);
        auto* pair = nvHStack(12, {}, buttons);
        auto* keep = new QuobiButton(offer.keepLabel, {QuobiButtonKind::ghost, false, true}, buttons);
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
        pair->addWidget(keep, 1);
        pair->addWidget(refund, 1);
        box->content()->addWidget(buttons);
        into->addWidget(box);
    }
    if (!m_inputs.status.isEmpty()) {
        auto* line = words(m_inputs.status, T::row, &QuobiColors::badInk, m_left);
        line->setObjectName(QStringLiteral("nv.wallet.status"));
        into->addWidget(line);
    }
}

QWidget* WalletPageView::useRows()
{
    auto* rows = new QWidget;
    auto* stack = nvVStack(0, {}, rows);
    const QList<UseRowData>& list = m_inputs.data.use;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const UseRowData& row = list[i];
        auto* face = new QWidget;
        auto* line = nvHStack(12, {0, 12, 0, 12}, face);
        face->setMinimumHeight(int(kMinTap));
        if (const auto tile = NVAppTile::name(row.target))
            line->addWidget(new QuobiPicture(*tile, kUseTile, std::nullopt, face), 0, Qt::AlignVCenter);
        line->addWidget(words(row.name, T::row, &QuobiColors::ink, face), 1, Qt::AlignVCenter);
        line->addSpacing(6);
        line->addWidget(new QuobiChip(row.chip, row.open ? QuobiChipKind::ok : QuobiChipKind::bad, face), 0,
                        Qt::AlignVCenter);
        auto* button = new QuobiTapButton(face, kUseTileRadius, rows);
        button->setObjectName(QStringLiteral("nv.wallet.use.") + row.target);
        button->setAccessibleName(row.accessibleName);
        connect(button, &QAbstractButton::clicked, this, [this, row] { use(row); });
        stack->addWidget(button);
        if (i + 1 < list.size())
            stack->addWidget(new NVHairline(Qt::Horizontal, rows));
    }
    return rows;
}

void WalletPageView::use(const UseRowData& row)
{
    if (m_inputs.focusLockedLine)
        return say(*m_inputs.focusLockedLine);
    if (m_inputs.buyingOffLine)
        return say(*m_inputs.buyingOffLine);
    if (row.open && row.freeMinutes > 0)
        return say(nv::tr(QStringLiteral("toast.stillOpen"), row.name, QString::number(row.freeMinutes)));
    if (m_actions.onUse)
        m_actions.onUse(row.target);
}

void WalletPageView::say(const QString& text)
{
    NVAnnounce::polite(text);
    m_useNote = text;
    rebuild();
}

QWidget* WalletPageView::spending()
{
    const WalletPageData& d = m_inputs.data;
    auto* box = quobiWrappingCard(kCardPadding, m_right);
    box->setObjectName(QStringLiteral("nv.wallet.spending"));
    box->content()->setSpacing(8);
    auto* heading = words(nv::tr(QStringLiteral("mac.wallet3.spending")), T::section, &QuobiColors::ink, box);
    heading->setHeading(true);
    box->content()->addWidget(heading);
    box->content()->addWidget(words(d.weekLine + QStringLiteral(" · ") + d.monthLine, T::row, &QuobiColors::ink, box));
    box->content()->addWidget(words(d.limitsLine, T::small, &QuobiColors::ink2, box));
    auto* change = new QuobiLink(nv::tr(QStringLiteral("wallet.limitsChange")), [this] {
        if (m_actions.onLimits)
            m_actions.onLimits();
    }, nv::tr(QStringLiteral("wallet.limitsInApp")), box);
    change->setQuobiStyle(T::label);
    change->setObjectName(QStringLiteral("nv.wallet.limits"));
    box->content()->addWidget(change, 0, Qt::AlignLeft);
    return box;
}

void WalletPageView::buildRight(QVBoxLayout* into)
{
    const WalletPageData& d = m_inputs.data;
    if (!d.ready)
        return;
    into->addWidget(spending());
    into->addWidget(sectionTitle(nv::tr(QStringLiteral("wallet.statement")), m_right));
    auto* box = quobiWrappingCard(kCardPadding, m_right);
    box->content()->setSpacing(0);
    box->content()->addWidget(new WalletStatement(d.rows, d.noRows, d.closing, box));
    into->addWidget(box);
    into->addWidget(new WalletDetails(m_detailsOpen, {d.plusTax, d.taxLine, d.spendableOn}, [this] { toggleDetails(); },
                                      m_actions.onRefunds, m_actions.onPayments, m_right));
}

void WalletPageView::toggleDetails()
{
    m_detailsOpen = !m_detailsOpen;
    m_prefs->setBool(kDetailsKey, m_detailsOpen);
    // Rebuilt after the press has returned: the pressed header goes with it.
    QMetaObject::invokeMethod(this, [this] { rebuild(); }, Qt::QueuedConnection);
}

} // namespace nv
