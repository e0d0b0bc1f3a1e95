/*
 * Draws one row whose text and button depend on whether the guard state holds a turn-off time. A
 * click goes to the desk with the guard state, and the row is redrawn when that state reports a
 * change, not by the click handler itself. The desk's own signal only switches the row between
 * enabled and disabled.
 */
#include "gui/settings/ShieldOffRow.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/ShieldOffDesk.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVSettingsRow.h"

#include <QVBoxLayout>

namespace nv {

QString ShieldOffRow::offText(const QDateTime& offAt)
{
    return NVFormat::pattern(offAt, QStringLiteral("EEEE d MMMM")) + u' '
        + NVFormat::pattern(offAt, QStringLiteral("HH:mm"));
}

ShieldOffRow::ShieldOffRow(GuardState& state, ShieldOffDesk& desk, QWidget* parent)
    : QWidget(parent), m_state(state), m_desk(desk)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
    connect(&state, &GuardState::changed, this, &ShieldOffRow::rebuild);
    connect(&desk, &ShieldOffDesk::changed, this, [this] { setEnabled(!m_desk.busy()); });
    // The signal tells later changes only, so a request already running is read here.
    setEnabled(!desk.busy());
}

void ShieldOffRow::rebuild()
{
    const auto offAt = m_state.removalShieldOffAt();
    const bool waiting = offAt.has_value();
    const QString id = waiting ? QStringLiteral("nv.set.shieldKeepOn") : QStringLiteral("nv.set.shieldOff");
    // The plain row has nothing that varies, so it stays. A waiting row is drawn anew each time,
    // as its date may have moved while the button's name stayed the same.
    if (m_button && m_button->objectName() == id && !waiting)
        return;
    // Takes out the layout's item, not the row widget, which the loop below deletes. On the first
    // call there is no item, and deleting null does nothing.
    delete layout()->takeAt(0);
    for (QWidget* old : findChildren<NVSettingsRow*>(Qt::FindDirectChildrenOnly))
        delete old;
    m_button = new NVButton(nv::tr(waiting ? QStringLiteral("mac.shield.keepOn") : QStringLiteral("mac.shield.off")),
                            {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false});
    m_button->setObjectName(id);
    connect(m_button, &QAbstractButton::clicked, this, [this, waiting] {
        if (waiting)
            m_desk.keepOn(m_state);
        else
            m_desk.turnOff(m_state);
    });
    const QString sub = waiting ? nv::tr(QStringLiteral("mac.shield.offOn"), offText(*offAt))
                                : nv::tr(QStringLiteral("mac.shield.offSub"));
    layout()->addWidget(
        new NVSettingsRow(nv::tr(QStringLiteral("mac.shield.onTitle")), sub, false, std::nullopt, m_button, this));
}

} // namespace nv
