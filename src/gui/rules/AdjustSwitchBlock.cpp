/*
 * Shows the switch for adjusting the limit as AdjustDesk and GuardState have it, and sends the
 * person's moves to the desk. The changed signal of either leads to rebuild(), which compares a
 * snapshot of what is to be shown with the last one and replaces the whole body if they differ.
 * The desk's signal also runs followAsking(), which opens or closes the question asked before
 * turning off. The sheets are children of the block and not of the body, so a rebuild leaves them
 * open.
 */
#include "gui/rules/AdjustSwitchBlock.h"

#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/rules/AdjustDesk.h"
#include "core/setup/NVAdjustCopy.h"
#include "gui/design/NV.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/kit/NVFocusKeeper.h"
#include "gui/kit/NVRowLayout.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVStateGlyph.h"
#include "gui/kit/NVTextLink.h"
#include "gui/rules/AdjustOffSheet.h"
#include "gui/rules/DaysCountSheet.h"
#include "gui/rules/RulesText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

const QString nv::AdjustSwitchBlock::kTitle = QStringLiteral("Adjust my limit to how my days go");

namespace nv {

namespace {

NVTextStyle small()
{
    return sized(NV::Typography::callout, 12);
}

using RulesText::label;

// The line may be empty, as it is when the desk has no record of the switch; then the title stands
// alone and is read alone.
QWidget* titled(const QString& line, QWidget* parent)
{
    auto* words = new QWidget(parent);
    auto* v = new QVBoxLayout(words);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(label(RulesText::medium(NV::Typography::bodyDesktop), NVRoleKey::text, AdjustSwitchBlock::kTitle, words));
    if (!line.isEmpty())
        v->addWidget(label(small(), NVRoleKey::text3, line, words));
    words->setAccessibleName(line.isEmpty() ? AdjustSwitchBlock::kTitle : AdjustSwitchBlock::kTitle + QStringLiteral(". ") + line);
    return words;
}

} // namespace

AdjustSwitchBlock::AdjustSwitchBlock(GuardState& state, AdjustDesk& desk, bool demoAsking, QWidget* parent)
    : QWidget(parent)
    , m_state(&state)
    , m_desk(desk)
    , m_demoAsking(demoAsking)
    , m_linked(state.account().linked)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(12);
    connect(&desk, &AdjustDesk::changed, this, [this] {
        rebuild();
        followAsking();
    });
    connect(&state, &GuardState::changed, this, [this] {
        if (!m_state)
            return;
        // The desk is refreshed from here just when the sign-in flips, not on every state change.
        // m_linked is stored first, so a change signalled from within refresh() does not count as
        // a second flip.
        if (m_state->account().linked != m_linked) {
            m_linked = m_state->account().linked;
            m_desk.refresh(*m_state);
        }
        rebuild();
    });
    rebuild();
}

void AdjustSwitchBlock::showEvent(QShowEvent* event)
{
    // Coming into view asks the desk anew, as things may have changed while the block was hidden.
    QWidget::showEvent(event);
    if (m_state)
        m_desk.refresh(*m_state);
}

void AdjustSwitchBlock::rebuild()
{
    if (!m_state)
        return;
    // Whatever state the body draws from has to be in Shown, or a change in it would not redraw.
    // The day text stands beside sw so that new wording for the same offAt also counts as a
    // change. The wallet runs are left out, as openExplanation() reads them when its sheet opens.
    const auto& sw = m_desk.sw();
    // The state changes on every poll: the block is drawn again only when what it shows changed.
    Shown shown{m_state->account().linked, sw, m_desk.busy(), m_desk.load(), m_desk.status(),
                NVAdjustCopy::numbers(m_state->dayAdjust()), sw ? m_desk.dayText(sw->offAt) : std::nullopt};
    if (m_shown == shown)
        return;
    m_shown = shown;
    // Made before the old body is hidden, as hiding a widget takes the focus from what is inside
    // it.
    const NVFocusKeeper keeper(this);
    // A click inside the body can lead here through the desk's signal. So the old body is hidden
    // and taken out of the layout at once, but deleted only later, when the clicked button's
    // handler has returned.
    if (m_body) {
        m_body->hide();
        layout()->removeWidget(m_body);
        m_body->deleteLater();
    }
    // It pointed into the old body, and when signed out or without a record no new switch takes
    // its place.
    m_switch = nullptr;
    m_body = new QWidget(this);
    auto* column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    layout()->addWidget(m_body);

    if (m_state->account().linked) {
        QString rule;
        // Without a record the rule stays empty, and the row shows the title with no switch.
        if (sw)
            rule = sw->enabled ? NVAdjustCopy::lineOn(NVAdjustCopy::numbers(m_state->dayAdjust()))
                               : QStringLiteral("Off. Your limits stay as you set them. Turning it on applies at once.");
        auto* line = new QWidget(m_body);
        auto* row = new NVRowLayout({200, 16, 8}, line);
        row->addWidget(titled(rule, line));
        if (sw) {
            m_switch = new NVRowSwitch(kTitle, sw->enabled, line);
            m_switch->setObjectName(QStringLiteral("nv.adjust.switch"));
            m_switch->setEnabled(!m_desk.busy());
            // The switch shows the desk's record: a move the desk does not carry out springs back.
            connect(m_switch, &QAbstractButton::clicked, this, [this, on = sw->enabled] {
                // The click has already flipped the switch. If on is true it now reads off, is set
                // back to on, and the desk is asked for off. The reset comes first because
                // toggle() may bring a rebuild that replaces m_switch. setChecked() emits no
                // clicked signal, so this does not call itself again.
                m_switch->setChecked(on);
                if (m_state)
                    m_desk.toggle(!on, *m_state);
            });
            row->addWidget(m_switch);
        }
        column->addWidget(line);

        // Shows only while the record says a change is waiting. Its button asks the desk for on
        // outright, whatever the switch reads.
        if (sw && sw->waiting()) {
            auto* waiting = new QWidget(m_body);
            auto* waitRow = new NVRowLayout({240, 12, 8}, waiting);
            auto* words = new QWidget(waiting);
            auto* h = new QHBoxLayout(words);
            h->setContentsMargins(0, 0, 0, 0);
            h->setSpacing(8);
            h->addWidget(new NVStateGlyph(NVStateGlyphKind::pending, 12, words), 0, Qt::AlignTop);
            const QString tag = nv::tr(QStringLiteral("mac.adjust.waitingTag"));
            const QString when = NVAdjustCopy::waiting(m_desk.dayText(sw->offAt));
            h->addWidget(label(NV::Typography::label, NVRoleKey::text, tag, words), 0, Qt::AlignTop);
            h->addWidget(label(NV::Typography::callout, NVRoleKey::text, when, words), 1);
            words->setAccessibleName(tag + QStringLiteral(". ") + when);
            waitRow->addWidget(words);
            auto* keep = new NVButton(nv::tr(QStringLiteral("mac.shield.keepOn")),
                                      {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false}, waiting);
            keep->setObjectName(QStringLiteral("nv.adjust.keepOn"));
            keep->setAccessibleName(nv::tr(QStringLiteral("adjust.keepOnSpoken")));
            keep->setEnabled(!m_desk.busy());
            connect(keep, &QAbstractButton::clicked, this, [this] {
                if (m_state)
                    m_desk.set(true, *m_state);
            });
            waitRow->addWidget(keep);
            column->addWidget(waiting);
        }
        if (m_desk.load() == AdjustDesk::Load::needsEngine)
            column->addWidget(label(NV::Typography::callout, NVRoleKey::text2, QStringLiteral("Update the engine to change this."), m_body));
        if (m_desk.status())
            column->addWidget(label(NV::Typography::callout, NVRoleKey::text2, *m_desk.status(), m_body));
    } else {
        column->addWidget(titled(QStringLiteral("Sign in to use this. Our server scores your days, so it works only while you are signed in."),
                                 m_body));
    }
    // Built after both branches, so the explanation can be opened whether signed in or not. The
    // URL is empty, as the link works through its callback.
    auto* link = new NVTextLink(QStringLiteral("How your days count"), QUrl(), NVInk(NV::Role::text2), small(),
                                [this] { openExplanation(); }, QStringLiteral("Opens the explanation"), m_body);
    link->setObjectName(QStringLiteral("nv.adjust.daysCount"));
    column->addWidget(link, 0, Qt::AlignLeft);
}

void AdjustSwitchBlock::openExplanation()
{
    // A sheet still held is left as it is, so a second click opens no other. The numbers passed on
    // are those at the time of opening.
    if (m_daysSheet || !m_state)
        return;
    m_daysSheet = DaysCountSheet::make(NVAdjustCopy::numbers(m_state->dayAdjust()), m_state->walletRuns(), false, {}, this);
    m_daysSheet->open();
}

void AdjustSwitchBlock::followAsking()
{
    // Once the desk stops asking, an open question is closed. While it asks, m_demoAsking keeps a
    // sheet from being opened here, and one that is already open is left alone, so repeated
    // signals do not stack questions.
    if (!m_desk.asking() || m_demoAsking) {
        if (m_offSheet && !m_desk.asking())
            m_offSheet->close();
        return;
    }
    if (m_offSheet)
        return;
    // At most one of the two callbacks runs: the sheet drops the keep callback before it reports
    // turning off, and rejecting it counts as keeping.
    m_offSheet = new AdjustOffSheet(
        [this] { m_desk.setAsking(false); },
        [this] {
            // The asking ends before set(), so a signal that call may cause does not open the
            // question again.
            m_desk.setAsking(false);
            if (m_state)
                m_desk.set(false, *m_state);
        },
        this);
    // A fresh sheet is made for each question, so a closed one deletes itself.
    m_offSheet->setAttribute(Qt::WA_DeleteOnClose);
    m_offSheet->open();
}

} // namespace nv
