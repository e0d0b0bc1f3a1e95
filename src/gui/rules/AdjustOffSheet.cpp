#include "gui/rules/AdjustOffSheet.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVRoleKey.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiSheetHead.h"

namespace nv {

namespace {
constexpr qreal kWidth = 520;
constexpr qreal kPadding = 32;
constexpr qreal kSpacing = 20;
} // namespace

AdjustOffSheet::AdjustOffSheet(std::function<void()> onKeep, std::function<void()> onTurnOff, QWidget* parent)
    : AdjustOffSheet(Parts{}, std::move(onKeep), std::move(onTurnOff), parent)
{
}

// A fit sheet, so the question's lines take the height they wrap to at every text size.
AdjustOffSheet::AdjustOffSheet(Parts parts, std::function<void()> onKeep, std::function<void()> onTurnOff, QWidget* parent)
    : NVFitSheet(kWidth, kPadding, kSpacing, false, {}, parts.head, parts.body, parts.foot, parent)
    , m_onKeep(std::move(onKeep))
{
    // The question is the body, so it scrolls when the largest text leaves it too little room.
    parts.head->hide();
    setModal(true);
    setAccessibleName(nv::tr(QStringLiteral("adjust.askTitle")));
    nvTitleSheetWindow(this);
    nvFill(this, NVRoleKey::canvas);
    nvVStack(0, {}, parts.body)
        ->addWidget(new QuobiSheetHead(QStringLiteral("quobi_20_worried_thinking"), nv::tr(QStringLiteral("adjust.askTitle")),
                                       nv::tr(QStringLiteral("mac.adjust.askText2")), std::nullopt, 64));
    // Side by side at the sheet's one width, each as tall as its words wrap.
    auto* row = nvHStack(12, {}, parts.foot);
    const NVButtonStyle style{NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true};
    m_keep = new NVButton(nv::tr(QStringLiteral("mac.shield.keepOn")), style, parts.foot);
    m_turnOff = new NVButton(nv::tr(QStringLiteral("adjust.turnOffLater")), style, parts.foot);
    row->addWidget(m_keep, 1, Qt::AlignVCenter);
    row->addWidget(m_turnOff, 1);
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
