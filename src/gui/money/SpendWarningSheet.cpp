#include "gui/money/SpendWarningSheet.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/DeepSafeArea.h"

#include "core/account/LegalInfo.h"
#include "core/base/Clock.h"
#include "core/l10n/NVLanguage.h"
#include "core/kit/NVToastCenter.h"
#include "core/money/TargetName.h"
#include "core/protection/GuardState.h"
#include "core/shell/AppRouter.h"
#include "core/wallet/MoneyStore.h"
#include "core/wallet/SpendPickData.h"
#include "gui/display/QuobiWorlds.h"
#include "gui/kit/NVScope.h"
#include "gui/money/NVSheetParentHeight.h"
#include "gui/money/SpendSheetBody.h"

#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

constexpr double kClockOffsetFloor = 2.0;

} // namespace

QUrl SpendWarningSheet::legalPage()
{
    return LegalInfo::builtInPage();
}

SpendContext SpendWarningSheet::contextOf(const GuardState* state, const QString& target)
{
    SpendContext c;
    c.refundURL = legalPage();
    if (!state)
        return c;
    c.wallet = state->moneyWallet();
    c.pricing = state->moneyPricing();
    c.paidUntil = state->paidUntil(target);
    if (state->disclosure().refundURL)
        c.refundURL = state->disclosure().refundURL;
    // Read at the moment of use: the account's offset may change meanwhile.
    const QPointer<const GuardState> held(state);
    c.localDate = [held](const QDateTime& date) {
        const double offset = held ? held->account().clockOffset : 0;
        return std::abs(offset) >= kClockOffsetFloor ? date.addMSecs(-qint64(std::llround(offset * 1000))) : date;
    };
    c.hasIphone = std::any_of(state->accountDevices().begin(), state->accountDevices().end(), [](const AccountDevice& d) {
        return d.platform == u"ios" || d.platform == u"iphone";
    });
    return c;
}

SpendWarningSheet::SpendWarningSheet(const QString& target, GuardState* state, QWidget* parent, MoneyStore* store,
                                     SpendClock clock)
    : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("nv.spendSheet"));
    nvRoot(this);
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    // The sheet closes through its own buttons only.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                   & ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
    setWindowTitle(SpendPickData::headingFor(TargetName::of(target), NVLanguage::current()));
    setAccessibleName(TargetName::of(target));

    NVScopeValues scope;
    scope.world = state ? QuobiWorlds::of(*state) : QuobiWorld::free;
    NVScope::on(this).set(scope);

    const QPointer<GuardState> held(state);
    m_flow = new SpendFlow(
        target, NVNoticeModel::Kind::minutes, store, [held, target] { return contextOf(held, target); }, clock, this);
    m_flow->onBalance = [held](qint64 minor) {
        if (held)
            held->noteBalance(minor);
    };

    m_probe = new NVSheetParentHeight(this, [this](qreal h) {
        m_parentHeight = h;
        if (m_body)
            m_body->setNoticeHeightLimit(noticeHeightLimit());
    });
    if (m_probe->height())
        m_parentHeight = m_probe->height();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_body = new SpendSheetBody(*m_flow, noticeHeightLimit(), [this] { closeSheet(); }, [this] { done(); }, this);
    layout->addWidget(m_body);

    if (state) {
        auto last = std::make_shared<QList<IntentPaid>>(state->intentPaid());
        connect(state, &GuardState::changed, this, [this, held, last] {
            if (!held || held->intentPaid() == *last)
                return;
            *last = held->intentPaid();
            m_flow->settle(*last);
        });
    }
}

SpendWarningSheet::~SpendWarningSheet()
{
    AppRouter::shared().setSpendSheetOpen(false);
}

qreal SpendWarningSheet::noticeHeightLimit() const
{
    const QScreen* s = screen();
    const std::optional<double> visible = s ? DeepSafeArea::visibleHeight(s) : std::nullopt;
    return NVSheetParentHeight::noticeHeightLimit(visible, m_parentHeight);
}

void SpendWarningSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A minimised window hides and shows its sheets again; they stay open meanwhile.
    if (!event->spontaneous())
        AppRouter::shared().setSpendSheetOpen(true);
    if (MoneyStore* store = m_flow->store())
        store->load(false);
}

void SpendWarningSheet::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        AppRouter::shared().setSpendSheetOpen(false);
    QDialog::hideEvent(event);
}

void SpendWarningSheet::closeSheet()
{
    m_closing = true;
    QDialog::reject();
}

void SpendWarningSheet::done()
{
    const auto* spent = std::get_if<NVNoticePhase::Spent>(&m_flow->noticePhase().value);
    std::optional<NVReceipt> receipt = spent ? std::optional(spent->receipt) : std::nullopt;
    closeSheet();
    if (receipt) {
        NVToast toast;
        toast.glyph = NVStateGlyphKind::paid;
        toast.lead = receipt->title;
        toast.text = receipt->text + u' ' + receipt->money;
        toast.money = true;
        NVToastCenter::shared().show(toast);
    }
}

// Escape reaches the sheet where no notice took it: the buttons that carry
// the cancel shortcut close without paying.
void SpendWarningSheet::reject()
{
    if (m_flow->phase().kind == SpendFlow::Phase::Kind::notice)
        return;
    closeSheet();
}

void SpendWarningSheet::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

SpendWarningSheet* openSpendSheet(const QString& target, QWidget* over, GuardState* state)
{
    auto* sheet = new SpendWarningSheet(target, state, over ? over->window() : nullptr);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->show();
    return sheet;
}

} // namespace nv
