/*
 * Shows one sector's head row, status line, meter and doors from the Input given to update on each
 * pass. update first compares the shape; when it differs, rebuild replaces the body and points the
 * child members at the new widgets. Only then are the time-dependent values written. That order
 * matters, because m_head and m_line are null before the first rebuild, while m_value and m_meter
 * stay null for the kinds that have no use for them.
 */
#include "gui/shell/MenuBarSectorBlock.h"

#include "core/shell/MenuBarPanelFacts.h"
#include "gui/design/NVMetrics.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/display/NVDoorPair.h"
#include "gui/display/NVWalletSlotView.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiMeter.h"
#include "gui/shell/MenuBarRow.h"

#include <QLabel>

namespace nv {

namespace {

namespace F = MenuBarPanelFacts;
constexpr qreal kBarHeight = 6;

// The switch has no default, so a compiler can warn when a tone is added; the last return covers a
// value outside the enum.
QuobiMeter::Tone toneOf(F::Rule::Tone tone)
{
    switch (tone) {
    case F::Rule::Tone::accent: return QuobiMeter::Tone::accent;
    case F::Rule::Tone::gold: return QuobiMeter::Tone::gold;
    case F::Rule::Tone::quiet: return QuobiMeter::Tone::quiet;
    }
    return QuobiMeter::Tone::quiet;
}

} // namespace

MenuBarSectorBlock::MenuBarSectorBlock(Actions actions, QWidget* parent) : QWidget(parent), m_actions(std::move(actions))
{
    nvVStack(0, {0, NV::Space::xs, 0, 0}, this);
}

void MenuBarSectorBlock::update(const Input& in)
{
    const NVSector& s = in.sector;
    // Holds what rebuild fixes into widgets. The doors, passes and wallet are here because their
    // views receive them only when constructed; now is left out, or each tick would rebuild. Any
    // further input that rebuild reads belongs here too, or it goes stale. m_shape starts empty
    // and so differs from any shape, which makes the first update build.
    const Shape shape{s.key, s.state.kind, in.stacked, in.doors, in.passesLeft, in.wallet};
    if (m_shape != shape) {
        m_shape = shape;
        rebuild(in);
    }
    const double left = s.secondsLeft(in.now);
    QString spoken;
    if (m_value) {
        m_value->set(F::rowValue(s, in.now));
        spoken = m_value->text();
    }
    m_head->speak(spoken);
    const auto line = F::line(s, in.now);
    m_line->setVisible(line.has_value());
    m_line->setText(line.value_or(QString()));
    if (m_meter) {
        const F::Rule rule = F::rule(s, left);
        m_meter->setFraction(rule.fraction);
        m_meter->setTone(toneOf(rule.tone));
    }
    setAccessibleName(s.name());
}

void MenuBarSectorBlock::rebuild(const Input& in)
{
    if (m_body) {
        // Hiding takes the old body out of the layout at once. Deletion waits for the event loop,
        // so a rebuild set off by one of its own buttons does not destroy that button during its
        // signal.
        m_body->hide();
        m_body->deleteLater();
    }
    const NVSector& s = in.sector;
    const QString target = s.id();
    m_body = new QWidget(this);
    layout()->addWidget(m_body);
    auto* column = nvVStack(0, {}, m_body);
    m_value = F::headShowsValue(s.state.kind) ? new MenuBarRowValue : nullptr;
    m_head = new MenuBarRow(s.glyph(), s.name(), m_value, in.stacked, m_body);
    column->addWidget(m_head);

    auto* details = nvVStack(NV::Space::s, {NV::Space::l, 0, NV::Space::l, NV::Space::m});
    column->addLayout(details);
    m_line = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, m_body);
    m_line->setObjectName(QStringLiteral("line"));
    details->addWidget(m_line);
    // Cleared first, so that update cannot write to the meter of the body being deleted.
    m_meter = nullptr;
    if (F::showsRule(s.state.kind)) {
        m_meter = new QuobiMeter(0, QuobiMeter::Tone::accent, kBarHeight, m_body);
        m_meter->setObjectName(QStringLiteral("rule"));
        details->addWidget(m_meter);
    }
    if (F::showsDoors(s.state.kind)) {
        // The callbacks keep copies of the action and the sector's id, since the input reference
        // may be gone by the time a door is pressed.
        auto* pair = new NVDoorPair(
            in.doors.now, in.doors.later, in.passesLeft,
            [door = m_actions.door, target](NVDoorKind kind) {
                if (door)
                    door(kind, target);
            },
            true, m_body);
        pair->setObjectName(QStringLiteral("doors"));
        auto* padded = nvVStack(0, {0, NV::Space::xs, 0, 0});
        padded->addWidget(pair);
        details->addLayout(padded);
        auto* wallet = new NVWalletSlotView(
            in.wallet,
            [spend = m_actions.spend, target] {
                if (spend)
                    spend(target);
            },
            m_actions.signIn, m_body);
        wallet->setObjectName(QStringLiteral("wallet"));
        details->addWidget(wallet);
    }
    m_head->setFocusPolicy(Qt::NoFocus);
}

} // namespace nv
