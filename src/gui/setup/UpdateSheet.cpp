#include "gui/setup/UpdateSheet.h"

#include "core/base/Prefs.h"
#include "core/install/InstallChoices.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/install/InstallProgressView.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/QuobiSheetHead.h"
#include "gui/setup/NVSheetPair.h"

#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

namespace nv {

namespace {
using Kind = InstallFlow::Phase::Kind;
} // namespace

UpdateSheet::Choices UpdateSheet::choices(const GuardState& state, const Prefs& prefs)
{
    Choices c;
    if (const auto& health = state.health()) {
        c.contentFilter = health->familyDNS;
        c.strictNetwork = health->strict;
    } else {
        c.contentFilter = InstallChoices::contentFilter(prefs);
        c.strictNetwork = InstallChoices::strictNetwork(prefs);
    }
    c.dailyLimit = InstallChoices::dailyLimit(prefs);
    return c;
}

QString UpdateSheet::offerText(const GuardState& state, qint64 carried)
{
    if (!state.engineOutdated())
        return nv::tr(QStringLiteral("mac.set.osKeyUpdateText"));
    return trEn(QStringLiteral("mac.set.engineUpdateText"),
                QStringLiteral("This app carries engine v%1$@; this computer runs v%2$@. It asks for your password once. "
                               "Your rules and your account stay as they are."),
                QString::number(carried), QString::number(state.engineVersion()));
}

UpdateSheet::UpdateSheet(InstallFlow& flow, GuardState& state, Prefs* prefs, std::function<qint64()> carried,
                         bool whole, QWidget* parent)
    : UpdateSheet(Parts{}, flow, state, prefs, std::move(carried), whole, parent)
{
}

UpdateSheet::UpdateSheet(Parts parts, InstallFlow& flow, GuardState& state, Prefs* prefs,
                         std::function<qint64()> carried, bool whole, QWidget* parent)
    : NVFitSheet(kWidth, kPadding, kSpacing, whole, {}, parts.head, parts.body, parts.foot, parent), m_flow(&flow),
      m_state(state), m_prefs(prefs), m_carried(std::move(carried)), m_phase(flow.phase().kind)
{
    setObjectName(QStringLiteral("nv.set.updateSheet"));
    nvFill(this, NVRoleKey::canvas);
    const QString title = offerTitle();

    auto* head = new QVBoxLayout(parts.head);
    head->setContentsMargins(0, 0, 0, 0);
    m_offerHead = new QuobiSheetHead(QStringLiteral("quobi_08_flying_free"), title, std::nullopt, std::nullopt, kArt);
    head->addWidget(m_offerHead);
    // The run in three slices of one view's worth: title and rule stay in the
    // head, the steps scroll in the body, the outcome buttons stand in the foot.
    const auto installed = [this] { return m_state.installed(); };
    m_progressHead = new InstallProgressView(flow, installed, m_prefs, nullptr, InstallProgressView::Part::head);
    head->addWidget(m_progressHead);

    auto* body = new QVBoxLayout(parts.body);
    body->setContentsMargins(0, 0, 0, 0);
    m_offer = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text2, true);
    body->addWidget(m_offer);
    m_progress = new InstallProgressView(flow, installed, m_prefs, nullptr, InstallProgressView::Part::body);
    body->addWidget(m_progress);

    auto* foot = new QVBoxLayout(parts.foot);
    foot->setContentsMargins(0, 0, 0, 0);
    const NVSheetPair pair = nvSheetPair(this, trEn(QStringLiteral("mac.set.later"), QStringLiteral("Later")),
                                         trEn(QStringLiteral("mac.set.updateNow"), QStringLiteral("Update now")),
                                         kPairMin, [this] { return m_flow && m_flow->phase().kind == Kind::idle; });
    m_offerFoot = pair.widget;
    m_later = pair.cancel;
    m_update = pair.main;
    foot->addWidget(m_offerFoot);
    m_done = new NVButton(trEn(QStringLiteral("mac.set.done"), QStringLiteral("Done")),
                          {NVButtonStyle::Kind::primary, NVButtonStyle::Size::regular, true});
    nvSheetMeasure(m_done, QStringLiteral("main"));
    foot->addWidget(m_done);
    m_progressButtons = new InstallProgressView(flow, installed, m_prefs, nullptr, InstallProgressView::Part::buttons);
    foot->addWidget(m_progressButtons);
    const QList<QShortcut*> doneKeys = nvDefaultKeys(this, m_done);

    connect(m_later, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_update, &QAbstractButton::clicked, this, &UpdateSheet::updateNow);
    connect(m_done, &QAbstractButton::clicked, this, [this] {
        if (m_flow)
            m_flow->dismiss();
        accept();
    });
    connect(&flow, &InstallFlow::changed, this, [this, pair, doneKeys] {
        follow();
        const bool idle = m_flow && m_flow->phase().kind == Kind::idle;
        const bool done = m_flow && m_flow->phase().kind == Kind::done;
        pair.setKeysEnabled(idle);
        for (QShortcut* key : doneKeys)
            key->setEnabled(done);
    });
    connect(&state, &GuardState::changed, this, [this] { m_offer->setText(offerText(m_state, m_carried ? m_carried() : 0)); });
    for (QShortcut* key : doneKeys)
        key->setEnabled(flow.phase().kind == Kind::done);
    pair.setKeysEnabled(flow.phase().kind == Kind::idle);
    follow();
}

QString UpdateSheet::offerTitle()
{
    return trEn(QStringLiteral("mac.set.engineReadyDot"), QStringLiteral("An engine update is ready."));
}

Prefs& UpdateSheet::prefs() const { return m_prefs ? *m_prefs : Prefs::shared(); }

// Shows the offer while the flow rests and the run otherwise; a return to
// rest from any other phase closes the sheet.
void UpdateSheet::follow()
{
    if (!m_flow)
        return;
    const Kind kind = m_flow->phase().kind;
    const bool idle = kind == Kind::idle;
    m_offerHead->setVisible(idle);
    m_offer->setVisible(idle);
    m_offer->setText(offerText(m_state, m_carried ? m_carried() : 0));
    m_progressHead->setVisible(!idle);
    m_progress->setVisible(!idle);
    m_offerFoot->setVisible(idle);
    m_done->setVisible(kind == Kind::done);
    m_progressButtons->setVisible(kind == Kind::needsCert || kind == Kind::failed);
    // The window list and a reader name the sheet by what it says now.
    const QString title = idle ? offerTitle() : InstallProgressView::title(m_flow->phase(), m_flow->mode());
    setAccessibleName(title);
    setWindowTitle(title);
    const Kind before = m_phase;
    m_phase = kind;
    refit();
    if (idle && before != Kind::idle && isVisible())
        accept();
}

void UpdateSheet::updateNow()
{
    if (!m_flow)
        return;
    const Choices c = choices(m_state, prefs());
    m_flow->run(InstallFlow::Mode::update, c.contentFilter, c.strictNetwork, c.dailyLimit, std::nullopt, false);
}

} // namespace nv
