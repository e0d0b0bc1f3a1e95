#include "gui/rules/BlockListCapRow.h"

#include "core/l10n/NVText.h"
#include "gui/design/NV.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nv {

BlockListCapRow::BlockListCapRow(int cap, std::function<void()> signIn, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.blocklist.capRow"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new NVCard(NVCardStyle::plain, 16, 14, false, this);
    outer->addWidget(card);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    QLabel* text = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text, true, card);
    text->setText(nv::tr(QStringLiteral("mac.blocklist.capRow"), cap));
    auto* button = new NVButton(nv::tr(QStringLiteral("mac.blocklist.capSignIn")),
                                {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false}, card);
    button->setObjectName(QStringLiteral("nv.blocklist.capSignIn"));
    connect(button, &QAbstractButton::clicked, this, [signIn = std::move(signIn)] {
        if (signIn)
            signIn();
    });
    row->addWidget(text, 1);
    row->addWidget(button, 0, Qt::AlignVCenter);
    card->content()->addLayout(row);
}

} // namespace nv
