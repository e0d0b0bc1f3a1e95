/*
 * Draws the refund list by dropping the old widgets and building new ones from the desk's current
 * phase. Changes in the desk or the language go straight to rebuild(), while account changes pass
 * through follow(), which acts when the linked flag has flipped. The refund, keep, confirm and
 * retry buttons alter no widget here: they call the desk, and its changed signal brings the next
 * drawing. Loads are asked for in showEvent(), in follow() while visible and by the retry button,
 * so the constructor draws whatever phase the desk already holds.
 */
#include "gui/money/TopupRefundSection.h"

#include "core/install/DemoTestBuild.h"
#include "core/install/NVMakerPage.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/money/NVRefundCopy.h"
#include "core/protection/GuardState.h"
#include "core/wallet/TopupRefundDesk.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVFocusKeeper.h"
#include "gui/kit/NVPalette.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStack.h"
#include "platform/UrlOpener.h"

#include <QBoxLayout>

namespace nv {

namespace {

const QString kRowIcon = QStringLiteral("arrow.uturn.backward");
constexpr qreal kBlockGap = 12, kLineGap = 8, kConfirmGap = 8, kStoreGap = 4, kButtonGap = 12;

NVRunsText* medium(const QString& text, QWidget* parent)
{
    auto* t = new NVRunsText(text, parent);
    // This is a copy, so changing the face below leaves the shared bodyDesktop style as it was for
    // its other users.
    NVTextStyle style = NV::Typography::bodyDesktop;
    style.face = QLatin1String("Inter-Medium");
    nvType(t, style);
    return t;
}

NVRunsText* callout(const QString& text, QWidget* parent)
{
    auto* t = new NVRunsText(text, parent);
    nvType(t, NV::Typography::callout);
    t->setColor(&NVPalette::text2);
    return t;
}

NVButton* button(const QString& title, NVButtonStyle::Kind kind, bool fullWidth, QWidget* parent)
{
    return new NVButton(title, {kind, NVButtonStyle::Size::compact, fullWidth}, parent);
}

} // namespace

QUrl TopupRefundSection::webPage()
{
    return NVMakerPage::accountPage(QStringLiteral("/wallet"));
}

// Both references are kept for the widget's whole life, so the state and the desk must outlive it.
TopupRefundSection::TopupRefundSection(GuardState& state, TopupRefundDesk& desk, QWidget* parent,
                                       std::function<QDateTime()> now)
    : QWidget(parent), m_state(state), m_desk(desk), m_now(std::move(now))
{
    // The clock may be left out, but addTopup() calls it without a check and an empty
    // std::function throws when called, so a UTC clock fills the gap.
    if (!m_now)
        m_now = [] { return QDateTime::currentDateTimeUtc(); };
    setObjectName(QStringLiteral("nv.refunds"));
    nvVStack(0, {}, this);
    // Taken before the signals are connected, as the value follow() compares against; the first
    // drawing below already reflects it.
    m_linked = m_state.account().linked;
    connect(&m_desk, &TopupRefundDesk::changed, this, &TopupRefundSection::rebuild);
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &TopupRefundSection::rebuild);
    connect(&m_state, &GuardState::changed, this, &TopupRefundSection::follow);
    rebuild();
}

bool TopupRefundSection::shows() const
{
    return m_state.account().linked && !DemoTestBuild::testEdition();
}

void TopupRefundSection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs again each time the section comes on screen. The linked flag goes along, so the desk is
    // told when there is no account to load for.
    m_desk.refresh(m_state.account().linked);
}

void TopupRefundSection::follow()
{
    const bool linked = m_state.account().linked;
    // The state's changed signal covers more than the account. Without this test, unrelated
    // changes would load again and rebuild the widgets under the user.
    if (linked == m_linked)
        return;
    m_linked = linked;
    // Off screen the drawing is brought up to date but the desk is not asked to load; showEvent()
    // does that with the account of that moment.
    if (!isVisible()) {
        rebuild();
        return;
    }
    if (linked)
        m_desk.refresh(true);
    else
        m_desk.clear();
    // Drawn here as well, so that the section appears or goes with the account even if the desk
    // has no change to announce. Drawing twice does no harm, since rebuild() starts from nothing.
    rebuild();
}

void TopupRefundSection::rebuild()
{
    // Made before the old section is detached and destroyed on whichever return is taken, so its
    // lifetime spans the whole swap of widgets.
    const NVFocusKeeper keeper(this);
    nvDetach(m_section);
    // Cleared before the early return, so section() gives null rather than the old section when
    // nothing is to be shown.
    m_section = nullptr;
    if (!shows())
        return;
    m_section = new NVSettingsSection(nv::tr(QStringLiteral("mac.refund.title")), true, this);
    layout()->addWidget(m_section);

    const TopupRefundDesk::Phase& phase = m_desk.phase();
    switch (phase.kind) {
    case TopupRefundDesk::PhaseKind::idle:
    case TopupRefundDesk::PhaseKind::loading:
        addPhaseRow(nv::tr(QStringLiteral("mac.refund.loading")), nullptr);
        return;
    // There is no retry button in this phase; the way on is the web page.
    case TopupRefundDesk::PhaseKind::outdated:
        addPhaseRow(nv::tr(QStringLiteral("mac.refund.outdated")), webButton(nullptr));
        return;
    case TopupRefundDesk::PhaseKind::failed: {
        NVButton* retry = button(nv::tr(QStringLiteral("mac.pay.retry")), NVButtonStyle::Kind::secondary, false, nullptr);
        retry->setObjectName(QStringLiteral("nv.refunds.retry"));
        // The linked flag is read at the click, not when the button was built.
        connect(retry, &QAbstractButton::clicked, this, [this] { m_desk.refresh(m_state.account().linked); });
        addPhaseRow(nv::tr(QStringLiteral("mac.pay.failed")), retry);
        return;
    }
    case TopupRefundDesk::PhaseKind::loaded:
        break;
    }

    // The whole loaded content goes into one widget that becomes a single row of the section. The
    // order is fixed: the empty notice, top-ups, store steps, the last failure, then the web
    // button.
    auto* list = new QWidget(m_section);
    auto* column = nvVStack(0, {}, list);
    const NVRefundOptions& options = phase.options;
    // The notice needs both lists to be empty; with no top-ups but one store entry, the store's
    // steps stand alone. The window's length goes into the text, so a windowDays of 30 passes
    // "30".
    if (options.topups.isEmpty() && options.stores.isEmpty()) {
        auto* none = new NVSettingsRow(nv::tr(QStringLiteral("mac.refund.none"), QString::number(options.windowDays)),
                                       std::nullopt, true, std::nullopt, nullptr, list);
        none->setObjectName(QStringLiteral("nv.refunds.none"));
        column->addWidget(none);
    }
    for (const NVRefundTopup& t : options.topups)
        addTopup(t, list);
    for (const NVStoreRefund& s : options.stores)
        addStore(s, list);
    // A failure kept by the desk is shown below the list instead of replacing it, so the rows stay
    // usable. This is separate from the failed phase above, where there is no list.
    if (m_desk.failure()) {
        NVRunsText* failure = callout(*m_desk.failure(), list);
        failure->setObjectName(QStringLiteral("nv.refunds.failure"));
        failure->setContentsMargins(0, int(kLineGap), 0, int(kLineGap));
        column->addWidget(failure);
    }
    auto* webLine = new QWidget(list);
    auto* webRow = nvHStack(0, {0, kLineGap, 0, kLineGap}, webLine);
    webRow->addStretch(1);
    webRow->addWidget(webButton(webLine));
    column->addWidget(webLine);
    m_section->addRow(list);
}

// Needs m_section to be set already. The widget beside the title may be null; callers make it
// without a parent and hand it to the row.
void TopupRefundSection::addPhaseRow(const QString& title, QWidget* beside)
{
    auto* row = new NVSettingsRow(title, std::nullopt, false, std::nullopt, beside, m_section);
    row->setObjectName(QStringLiteral("nv.refunds.phase"));
    m_section->addRow(row);
}

QWidget* TopupRefundSection::webButton(QWidget* parent)
{
    NVButton* web = button(nv::tr(QStringLiteral("mac.refund.web")), NVButtonStyle::Kind::quiet, false, parent);
    web->setObjectName(QStringLiteral("nv.refunds.web"));
    web->setAccessibleDescription(nv::tr(QStringLiteral("mac.pay.opensBrowser")));
    connect(web, &QAbstractButton::clicked, this, [] { platform::openOutsideLink(webPage()); });
    return web;
}

void TopupRefundSection::addTopup(const NVRefundTopup& t, QWidget* into)
{
    const QString language = NVLanguage::current();
    const QDateTime now = m_now();
    // A purchase the desk has already said something about shows that text in place of its usual
    // lines, and its refund button is left out.
    const std::optional<QString> outcome =
        m_desk.said().contains(t.purchaseID) ? std::optional(m_desk.said().value(t.purchaseID)) : std::nullopt;
    const bool asking = m_desk.asking() == t.purchaseID;
    NVButton* refund = nullptr;
    // The button needs three things: no outcome yet, a top-up still open at this moment, and no
    // question already open for it, because the confirmation block below then takes its place.
    if (!outcome && t.openForRefund(now) && !asking) {
        refund = button(nv::tr(QStringLiteral("mac.refund.button")), NVButtonStyle::Kind::secondary, false, nullptr);
        refund->setObjectName(QStringLiteral("nv.refunds.refund.") + t.purchaseID);
        // While one refund is being sent the buttons of the other rows stay visible but cannot
        // start a second.
        refund->setEnabled(!m_desk.busy());
        // The ID is copied into the handler because t refers to the desk's own list, which may
        // have changed by the time of the click.
        connect(refund, &QAbstractButton::clicked, this, [this, id = t.purchaseID] { m_desk.ask(id); });
    }
    const QString sub = outcome.value_or(NVRefundCopy::lines(t, now, language).join(u' '));
    auto* row = new NVSettingsRow(NVRefundCopy::title(t, language), sub, true, kRowIcon, refund, into);
    row->setObjectName(QStringLiteral("nv.refunds.row.") + t.purchaseID);
    into->layout()->addWidget(row);
    if (!asking)
        return;

    // Worded once for both the question and the confirm button, so the two cannot show different
    // amounts.
    const QString money = refundMoneyText(t.refundableMinor, t.currency);
    auto* confirm = new QWidget(into);
    confirm->setObjectName(QStringLiteral("nv.refunds.confirm"));
    auto* column = nvVStack(kConfirmGap, {0, kBlockGap, 0, kBlockGap}, confirm);
    NVRunsText* question = medium(nv::tr(QStringLiteral("mac.refund.confirmQ"), money), confirm);
    column->addWidget(question);
    column->addWidget(callout(nv::tr(QStringLiteral("mac.refund.confirmText")), confirm));
    auto* buttons = new QWidget(confirm);
    auto* pair = nvHStack(kButtonGap, {}, buttons);
    NVButton* keep = button(nv::tr(QStringLiteral("mac.refund.keep")), NVButtonStyle::Kind::secondary, true, buttons);
    keep->setObjectName(QStringLiteral("nv.refunds.keep"));
    connect(keep, &QAbstractButton::clicked, this, [this] { m_desk.keep(); });
    // busy() names the purchase being sent. The button changes its words just for that purchase,
    // but is disabled below whichever purchase is busy.
    const bool sending = m_desk.busy() == t.purchaseID;
    NVButton* go = button(sending ? nv::tr(QStringLiteral("mac.refund.sending"))
                                  : nv::tr(QStringLiteral("mac.refund.confirm"), money),
                          NVButtonStyle::Kind::secondary, true, buttons);
    go->setObjectName(QStringLiteral("nv.refunds.send"));
    go->setEnabled(!m_desk.busy());
    // No purchase ID is passed: the desk itself holds which top-up is being asked about.
    connect(go, &QAbstractButton::clicked, this, [this] { m_desk.confirm(NVLanguage::current()); });
    pair->addWidget(keep, 1);
    pair->addWidget(go, 1);
    column->addWidget(buttons);
    confirm->setAccessibleName(question->text());
    into->layout()->addWidget(confirm);
    // The question opens with the focus on keeping the money.
    if (!m_desk.busy() && !isAncestorOf(focusWidget()))
        keep->setFocus(Qt::OtherFocusReason);
}

void TopupRefundSection::addStore(const NVStoreRefund& s, QWidget* into)
{
    auto* block = new QWidget(into);
    block->setObjectName(QStringLiteral("nv.refunds.store.") + s.store);
    auto* column = nvVStack(kStoreGap, {0, kBlockGap, 0, kBlockGap}, block);
    // Any store other than "google" gets the apple heading, so a further store needs a case of its
    // own here.
    column->addWidget(medium(nv::tr(s.store == u"google" ? QStringLiteral("mac.refund.store.google")
                                                         : QStringLiteral("mac.refund.store.apple")),
                             block));
    const QStringList keys = s.stepKeys();
    // Steps are counted from 1 for the reader: with three keys, indexes 0 to 2 become "1. " to "3.
    // ".
    for (qsizetype i = 0; i < keys.size(); ++i)
        column->addWidget(callout(QString::number(i + 1) + QStringLiteral(". ") + nv::tr(keys.at(i)), block));
    // A store without an address still shows its steps, just without the button. The address is
    // copied into the handler, which outlives s.
    if (s.url) {
        NVButton* open = button(nv::tr(QStringLiteral("mac.refund.store.open")), NVButtonStyle::Kind::secondary, false, block);
        open->setObjectName(QStringLiteral("nv.refunds.storeOpen.") + s.store);
        open->setAccessibleDescription(nv::tr(QStringLiteral("mac.pay.opensBrowser")));
        connect(open, &QAbstractButton::clicked, this, [url = *s.url] { platform::openOutsideLink(url); });
        column->addWidget(open, 0, Qt::AlignLeft);
    }
    into->layout()->addWidget(block);
}

} // namespace nv
