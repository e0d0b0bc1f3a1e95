/*
 * Wraps a paid-door row in a tap button: the public constructor builds the row and hands it to the
 * private one, which names the button and connects the click.
 */
#include "gui/display/NVUseWalletButton.h"

#include "core/l10n/NVText.h"
#include "gui/display/NVPaidDoorRow.h"

namespace nv {

namespace {

constexpr qreal kRing = 18;

} // namespace

// The row is created before the button so that the base class and m_row receive the same pointer.
NVUseWalletButton::NVUseWalletButton(const QString& from, const QString& balance, NVButtonStyle::Size,
                                     std::function<void()> action, QWidget* parent)
    : NVUseWalletButton(new NVPaidDoorRow(nv::tr(QStringLiteral("door.3.title2")),
                                          nv::tr(QStringLiteral("door.3.subMoney"), balance)),
                        from, std::move(action), parent)
{
    // Repeats the row's two texts, so the balance is spoken too.
    setAccessibleName(nv::tr(QStringLiteral("door.3.title2")) + QStringLiteral(". ")
                      + nv::tr(QStringLiteral("door.3.subMoney"), balance));
    setAccessibleDescription(nv::tr(QStringLiteral("notice.badge")));
}

NVUseWalletButton::NVUseWalletButton(NVPaidDoorRow* row, const QString& from, std::function<void()> action,
                                     QWidget* parent)
    : QuobiTapButton(row, kRing, parent), m_from(from), m_row(row)
{
    setObjectName(QStringLiteral("nv.wallet.useButton"));
    setSinks(true);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        // An empty action is allowed; a press then does nothing.
        if (action)
            action();
    });
}

} // namespace nv
