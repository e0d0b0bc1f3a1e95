#include "gui/settings/RemovalSection.h"

#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/EngineMasterKey.h"
#include "core/settingsdesks/RemovalKeyDesk.h"
#include "core/settingsdesks/RemovalShieldDesk.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStack.h"
#include "gui/settings/RemovalKeyField.h"
#include "gui/settings/ShieldOffRow.h"

#include <QVBoxLayout>

namespace nv {

RemovalSection::RemovalSection(GuardState& state, ShieldOffDesk& off, RemovalShieldDesk& on, RemovalKeyDesk& keys,
                               QWidget* parent)
    : QWidget(parent), m_state(state), m_off(off), m_on(on), m_keys(keys)
{
    setObjectName(QStringLiteral("nv.set.removal"));
    nvVStack(0, {}, this)->addStretch();
    connect(&state, &GuardState::changed, this, &RemovalSection::rebuild);
    rebuild();
}

void RemovalSection::rebuild()
{
    const UninstallPhase::Kind phase = m_state.uninstall().kind;
    if (phase == UninstallPhase::Kind::none && m_phase != UninstallPhase::Kind::none)
        m_keys.reset();
    m_phase = phase;
    const bool keyShown =
        phase == UninstallPhase::Kind::waiting && m_state.engineVersion() >= Engine::kMasterKeyEngine;
    if (m_shown == m_state.removalShield() && m_keyShown == keyShown)
        return;
    m_shown = m_state.removalShield();
    m_keyShown = keyShown;
    delete m_rows;
    auto* section = new NVSettingsSection(nv::tr(QStringLiteral("nav.remove_norvale")), true, this);
    m_rows = section;
    if (*m_shown) {
        section->addRow(new ShieldOffRow(m_state, m_off, section));
    } else {
        auto* turnOn = new NVButton(nv::tr(QStringLiteral("mac.shield.on")),
                                    {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false});
        turnOn->setObjectName(QStringLiteral("nv.set.shieldOn"));
        connect(turnOn, &QAbstractButton::clicked, this, [this] { m_on.turnOn(m_state); });
        const auto follow = [turnOn, this] { turnOn->setEnabled(!m_on.busy()); };
        connect(&m_on, &RemovalShieldDesk::changed, turnOn, follow);
        follow();
        section->addRow(new NVSettingsRow(nv::tr(QStringLiteral("mac.shield.title")),
                                          nv::tr(QStringLiteral("mac.shield.line")), false, std::nullopt, turnOn, section));
    }
    if (keyShown)
        section->addRow(new RemovalKeyField(m_state, m_keys, section));
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, section);
}

} // namespace nv
