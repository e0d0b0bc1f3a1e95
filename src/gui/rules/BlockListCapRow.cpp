/*
 * Lays out the signed-out notice once, in the constructor: a card with a column of text that takes
 * the spare width and, where an account is possible, a button beside it. Nothing is updated
 * afterwards, so the number and the choice of controls hold for the row's life, and its owner just
 * shows or hides it.
 */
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

// With `canSignIn` false the second line and the button are not made, and text() and
// signInButton() return null.
BlockListCapRow::BlockListCapRow(int cap, bool canSignIn, std::function<void()> signIn, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.blocklist.capRow"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new NVCard(NVCardStyle::plain, kPadding, kRadius, false, this);
    outer->addWidget(card);
    auto* row = new QHBoxLayout;
    row->setSpacing(int(kSpacing));
    auto* lines = new QVBoxLayout;
    lines->setSpacing(int(kLineSpacing));
    NVTextStyle medium = NV::Typography::callout;
    medium.face = NV::FontFace::sansMedium;
    m_lead = NVDisplayText::productLabel(medium, NVRoleKey::text, true, card);
    // `cap` fills the placeholder: 3 gives "keeps 3 sites on its block list".
    m_lead->setText(trEn(QStringLiteral("mac.blocklist.capRow"),
                         QStringLiteral("Signed out, this computer keeps %1$@ sites on its block list."), cap));
    lines->addWidget(m_lead);
    row->addLayout(lines, 1);
    // A build without accounts offers no sign-in: it neither asks for one nor
    // says that signing in would add sites.
    if (canSignIn) {
        m_text = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, card);
        m_text->setText(trEn(QStringLiteral("mac.blocklist.capText"),
                             QStringLiteral("Sign in to add more sites. Signing in is free.")));
        lines->addWidget(m_text);
        m_signIn = new NVButton(trEn(QStringLiteral("mac.blocklist.capSignIn"), QStringLiteral("Sign in")),
                                {NVButtonStyle::Kind::primary, NVButtonStyle::Size::compact, false}, card);
        m_signIn->setObjectName(QStringLiteral("nv.blocklist.capSignIn"));
        // The callback is moved into the connection because a click comes long after the
        // constructor's parameter is gone. An empty one makes the click do nothing.
        connect(m_signIn, &QAbstractButton::clicked, this, [signIn = std::move(signIn)] {
            if (signIn)
                signIn();
        });
        row->addSpacing(int(kSpacing));
        row->addWidget(m_signIn, 0, Qt::AlignVCenter);
    }
    card->content()->addLayout(row);
}

} // namespace nv
