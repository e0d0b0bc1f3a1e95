#include "gui/rules/AdjustOffSheet.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVRoleKey.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/QuobiSheetHead.h"

#include <QVBoxLayout>

namespace nv {

AdjustOffSheet::AdjustOffSheet(std::function<void()> onKeep, std::function<void()> onTurnOff, QWidget* parent)
    : QDialog(parent)
    , m_onKeep(std::move(onKeep))
{
    setModal(true);
    nvRoot(this);
    setFixedWidth(520);
    setAccessibleName(nv::tr(QStringLiteral("adjust.askTitle")));
    nvTitleSheetWindow(this);
    nvFill(this, NVRoleKey::canvas);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(16);
    column->addWidget(new QuobiSheetHead(QStringLiteral("quobi_20_worried_thinking"), nv::tr(QStringLiteral("adjust.askTitle")),
                                         nv::tr(QStringLiteral("mac.adjust.askText2")), std::nullopt, 64));
    auto* buttons = new QWidget(this);
    buttons->setContentsMargins(0, 4, 0, 0);
    auto* columns = new NVEqualColumns(2, 420, 12, 1, buttons);
    const NVButtonStyle style{NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true};
    m_keep = new NVButton(nv::tr(QStringLiteral("mac.shield.keepOn")), style);
    m_turnOff = new NVButton(nv::tr(QStringLiteral("adjust.turnOffLater")), style);
    columns->addWidget(m_keep);
    columns->addWidget(m_turnOff);
    column->addWidget(buttons);
    connect(m_keep, &QAbstractButton::clicked, this, [this] { reject(); });
    connect(m_turnOff, &QAbstractButton::clicked, this, [this, onTurnOff = std::move(onTurnOff)] {
        m_onKeep = {};
        QDialog::accept();
        if (onTurnOff)
            onTurnOff();
    });
}

void AdjustOffSheet::reject()
{
    // Escape, the keep button and closing the window all keep it on.
    const auto keep = std::exchange(m_onKeep, {});
    QDialog::reject();
    if (keep)
        keep();
}

} // namespace nv
