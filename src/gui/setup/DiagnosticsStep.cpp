/*
 * Builds the page once from fixed texts chosen by edition and by whether the wallet runs, and
 * keeps one answer, m_shareMore, in step between the switch and the desk. Toggling the switch
 * writes m_shareMore; the desk's changed signal and each Show event write it back from the desk,
 * so a late answer replaces what the switch showed. The choice reaches the desk only through
 * handOn(), together with a snapshot of the guard state. In the test edition m_switch stays null,
 * so code that touches the switch checks for it first.
 */
#include "gui/setup/DiagnosticsStep.h"

#include "core/install/InstallFlow.h"
#include "core/rating/NVRatingHook.h"

#include "core/account/LegalInfo.h"
#include "core/accountdesks/DiagnosticsDesk.h"
#include "core/base/Prefs.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVAlertBanner.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVLinkRow.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVStateTag.h"

#include <QLabel>
#include <QVBoxLayout>


namespace nv {

namespace {

// The slash is added here, so a leaf is passed without one: a built-in path of /en and the leaf
// "privacy" give /en/privacy. Scheme, host and the rest stay as LegalInfo returns them.
QUrl makerPage(const QString& leaf)
{
    QUrl url = LegalInfo::builtInPage();
    url.setPath(url.path() + u'/' + leaf);
    return url;
}

QLabel* text(const NVTextStyle& style, NVRoleKey ink, const QString& words)
{
    QLabel* label = NVDisplayText::productLabel(style, ink, true);
    label->setText(words);
    return label;
}

} // namespace

QString DiagnosticsStep::line(bool testEdition)
{
    return testEdition
               ? QStringLiteral("Norvale Test always sends detailed technical diagnostics to our server, as the tester "
                                "agreement says. They help us find and fix problems on every kind of device, and they "
                                "stop when you uninstall Norvale Test.")
               : QStringLiteral("To find and fix problems on every kind of device, Norvale can send technical "
                                "diagnostics to our server. We switch them on or off from our server, for each "
                                "platform, and for your device only if you ask support for help.");
}

// The order of the four blocks is fixed and the page shows them as they come. For the last block
// testEdition is asked first, so accounts makes no difference there in the test edition. Only the
// regular edition without accounts reads that text from the locale table, asked for in English
// like the literals around it.
QList<DiagnosticsStep::Block> DiagnosticsStep::blocks(bool testEdition, bool accounts)
{
    const QString product = testEdition ? QStringLiteral("Norvale Test") : QStringLiteral("Norvale");
    return {
        {QStringLiteral("Part of running ") + product,
         QStringLiteral("Errors, self-check results (for example \"certificate trusted\") and how fast our server answers.")},
        {testEdition ? QStringLiteral("Also in Norvale Test (detailed)") : QStringLiteral("Only if you switch it on"),
         testEdition ? QStringLiteral("How long operations take, rule decisions (for example \"YouTube closed by the "
                                      "daily limit\") and log lines.")
                     : QStringLiteral("Also how long operations take, rule decisions (for example \"YouTube closed by "
                                      "the daily limit\") and log lines.")},
        {QStringLiteral("Never"),
         QStringLiteral("Full web addresses, video or page titles, searches, page content, phone numbers, emails, "
                        "tokens or keys, IP addresses, contacts, location, or file paths in your home folder.")},
        {QStringLiteral("Kept for"),
         testEdition ? QStringLiteral("30 days, then deleted.")
         : accounts  ? QStringLiteral("30 days, then deleted. Your wallet and every paid feature work the same with "
                                      "diagnostics off.")
                     : QuobiLocale::text(QStringLiteral("mac.setup.diagKept.noWallet"), {}, QStringLiteral("en"))},
    };
}

// State and desk are kept by reference, so both must outlive the step. A null prefs is allowed and
// means the shared store, which refreshBanner() looks up when it needs it.
DiagnosticsStep::DiagnosticsStep(GuardState& state, DiagnosticsDesk& desk, bool testEdition, Prefs* prefs,
                                 QWidget* parent)
    : QWidget(parent), m_state(state), m_desk(desk), m_test(testEdition), m_prefs(prefs),
      m_shareMore(desk.shareMore())
{
    setObjectName(QStringLiteral("nv.setup.diagnostics"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(kSpacing));

    const QString language = QuobiLocale::current();
    m_banner = new NVAlertBanner(QuobiLocale::text(QStringLiteral("mac.setup.certLaterLead"), {}, language),
                                 QuobiLocale::text(QStringLiteral("mac.setup.certLaterText"), {}, language));
    column->addWidget(m_banner);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(int(kTitleSpacing));
    m_heading = text(NV::Typography::displayM, NVRoleKey::text, QStringLiteral("Technical diagnostics."));
    m_heading->setObjectName(QStringLiteral("nv.setup.heading"));
    NVAccessible::markHeading(m_heading);
    m_heading->setFocusPolicy(Qt::TabFocus);
    titles->addWidget(m_heading);
    titles->addWidget(text(NV::Typography::body, NVRoleKey::text2, line(testEdition)));
    column->addLayout(titles);

    auto* sent = new NVCard(NVCardStyle::plain, kCardPadding, kRadius);
    sent->content()->setSpacing(int(kBlockSpacing));
    // The blocks take the card's whole width, so their texts wrap at its edge.
    sent->content()->setAlignment(Qt::AlignTop);
    // walletRuns() is read once, here. The labels are not rebuilt, so a later change of the state
    // leaves the texts as they are.
    for (const Block& b : blocks(testEdition, state.walletRuns())) {
        auto* pair = new QVBoxLayout;
        pair->setSpacing(2);
        QLabel* heading = text(NV::Typography::label, NVRoleKey::text, b.heading);
        QLabel* body = text(NV::Typography::callout, NVRoleKey::text2, b.text);
        // Read as one: the heading carries its text, which is not read again.
        heading->setAccessibleName(b.heading + QStringLiteral(". ") + b.text);
        body->setAccessibleName(QString());
        pair->addWidget(heading);
        pair->addWidget(body);
        sent->content()->addLayout(pair);
    }
    column->addWidget(sent);

    // One slot, two fillings: a fixed tag in the test edition, the switch otherwise. Only the
    // second branch sets m_switch.
    QWidget* control = nullptr;
    if (testEdition) {
        control = new NVStateTag(NVTagState{NVTagState::Kind::on, {}}, QStringLiteral("Always on"));
    } else {
        m_switch = new NVRowSwitch(QStringLiteral("Share technical diagnostics"), m_shareMore);
        m_switch->setObjectName(QStringLiteral("nv.setup.diagnostics.share"));
        // Connected after the switch got its first value, so building the page does not run this
        // handler. It only remembers the answer; the desk hears of it in handOn().
        connect(m_switch, &QAbstractButton::toggled, this, [this](bool on) { m_shareMore = on; });
        control = m_switch;
    }
    auto* sharing = new NVCard(NVCardStyle::plain, 0, kRadius);
    sharing->content()->setContentsMargins(20, 0, 20, 0);
    sharing->content()->addWidget(new NVSettingsRow(
        testEdition ? QStringLiteral("Detailed diagnostics are always on in Norvale Test")
                    : QStringLiteral("Help improve Norvale by sharing technical diagnostics"),
        testEdition ? QStringLiteral("You agreed to them in the tester agreement. They stop when you uninstall Norvale Test.")
                    : QStringLiteral("You can change this at any time in Settings \u203A Advanced."),
        false, std::nullopt, control));
    column->addWidget(sharing);

    column->addWidget(new NVLinkRow({{QStringLiteral("Privacy notice"), makerPage(QStringLiteral("privacy"))},
                                     {QStringLiteral("Your rights"), makerPage(QStringLiteral("contact"))},
                                     {QStringLiteral("Complain to the Data Protection Board of India"),
                                      makerPage(QStringLiteral("contact"))}}));
    column->addStretch(1);

    // An answer from the engine moves the switch.
    connect(&m_desk, &DiagnosticsDesk::changed, this, [this] {
        // m_shareMore is set before the switch moves. The toggled handler that setChecked() sets
        // off then writes the same value again, and nothing goes back to the desk, so the two
        // cannot chase each other.
        m_shareMore = m_desk.shareMore();
        if (m_switch && m_switch->isChecked() != m_shareMore)
            m_switch->setChecked(m_shareMore);
    });
    connect(&m_state, &GuardState::changed, this, &DiagnosticsStep::refreshBanner);
    // Connecting emits nothing, so the banner's first visibility is set by hand.
    refreshBanner();
}

void DiagnosticsStep::refreshBanner()
{
    Prefs& prefs = m_prefs ? *m_prefs : Prefs::shared();
    // Either reason is enough: the engine reports that trust is needed, or the pending mark is
    // stored as true. A mark that was never stored counts as false. No signal for the preference
    // is connected here, so a change to it alone shows at the next state change or the next Show.
    m_banner->setVisible(m_state.certTrustNeeded() || prefs.boolValue(InstallFlow::kCertPendingKey).value_or(false));
}

// Coming back to the step drops a switch position that was not handed on, because Show reads the
// desk again.
bool DiagnosticsStep::event(QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // Each appearance starts from the desk's answer and asks the engine for its own.
        m_shareMore = m_desk.shareMore();
        if (m_switch)
            m_switch->setChecked(m_shareMore);
        refreshBanner();
        // Asked after the switch was reset. An answer that comes in through changed, even at once,
        // is therefore not overwritten by the older value.
        m_desk.load(GuardSnapshot::of(m_state));
        RatingFacts facts;
        facts.inSetup = true;
        // Read afresh on each Show, so the hook decides on the present value and not on one from
        // when the page was built.
        facts.mayAsk = NVRatingHook::mayAsk();
        NVRatingHook::shared().maybeAsk(RatingMoment::setup, facts);
    }
    // Show is passed on as well, so QWidget still does its own handling of it.
    return QWidget::event(event);
}

// Sends the answer even if the person never touched the switch, so Continue confirms the value on
// show.
void DiagnosticsStep::handOn()
{
    if (!m_test)
        m_desk.set(m_shareMore, GuardSnapshot::of(m_state));
}

} // namespace nv
