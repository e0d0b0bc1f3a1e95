/*
 * Lays out an icon, a text and a button once, in the constructor; update() then only rewrites the
 * words that MenuBarPanelFacts::focusRow() derives from the lock's end. The button has no label
 * until the first update(), so the owner calls that before the row is seen.
 */
#include "gui/shell/MenuBarFocusRow.h"

#include "core/install/DemoTestBuild.h"
#include "core/l10n/NVText.h"
#include "core/shell/MenuBarPanelFacts.h"
#include "gui/design/NVColors.h"
#include "gui/design/NVMetrics.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVIcon.h"
#include "gui/shell/MenuBarRow.h"

#include <QBoxLayout>
#include <QLabel>

namespace nv {

MenuBarFocusRow::MenuBarFocusRow(bool stacked, std::function<void()> onLock, QWidget* parent) : QWidget(parent)
{
    QBoxLayout* row = MenuBarRow::sectionLayout(this, stacked);
    auto* icon = new NVIcon(NVIconKind::lock, 14, false, true, this);
    icon->setColor(NV::Role::text2);
    m_text = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text, stacked, this);
    m_text->setObjectName(QStringLiteral("focusText"));
    m_button = new NVButton(QString(), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact}, this);
    m_button->setObjectName(QStringLiteral("focusLock"));
    m_button->setAccessibleDescription(nv::tr(QStringLiteral("mac.panel.focusHint"), DemoTestBuild::shownName()));
    // The lambda owns the callback, and an empty one makes the click do nothing.
    connect(m_button, &NVButton::clicked, this, [onLock = std::move(onLock)] {
        if (onLock)
            onLock();
    });
    row->addWidget(icon, 0, stacked ? Qt::AlignLeading : Qt::AlignVCenter);
    row->addWidget(m_text, 0, stacked ? Qt::AlignLeading : Qt::AlignVCenter);
    // Side by side, the stretch pushes the button to the far edge, and the fixed spacing keeps a
    // gap when a long text uses up the stretch.
    if (!stacked) {
        row->addStretch(1);
        row->addSpacing(int(NV::Space::s));
    }
    row->addWidget(m_button, 0, stacked ? Qt::AlignLeading : Qt::AlignVCenter);
}

void MenuBarFocusRow::update(const std::optional<QDateTime>& lockEnd)
{
    const MenuBarPanelFacts::FocusRow row = MenuBarPanelFacts::focusRow(lockEnd);
    m_text->setText(row.text);
    m_button->setText(row.button);
    // Set along with the label, so a screen reader hears the same words after each change.
    m_button->setAccessibleName(row.button);
}

} // namespace nv
