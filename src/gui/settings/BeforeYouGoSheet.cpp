#include "gui/settings/BeforeYouGoSheet.h"

#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/settingscontent/NVBeforeYouGo.h"
#include "gui/display/NVDisplayText.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiArt.h"

#include <QHBoxLayout>
#include <QLabel>

namespace nv {

namespace {

QLabel* wrapped(const QString& text, const NVTextStyle& style, NVRoleKey ink, QWidget* parent)
{
    QLabel* label = NVDisplayText::productLabel(style, ink, true, parent);
    label->setText(text);
    return label;
}

} // namespace

BeforeYouGoSheet::BeforeYouGoSheet(qint64 streak, bool signedIn, bool shield, std::function<void()> lighter,
                                   std::function<void()> keep, std::function<void()> startWait, QWidget* parent)
    : QDialog(parent), m_keepAction(keep)
{
    setObjectName(QStringLiteral("nv.beforeYouGo"));
    setModal(true);
    setAccessibleName(nv::tr(QStringLiteral("mac.bye.title")));
    setFixedWidth(int(kWidth));
    nvFill(this, NVRoleKey::canvas);
    nvRoot(this, std::nullopt);
    auto* column = nvVStack(kSpacing, {kMargin, kMargin, kMargin, kMargin}, this);

    auto* head = nvHStack(12);
    auto* art = new QuobiArt(QStringLiteral("quobi_20_worried_thinking"), std::nullopt, 72.0, false, this);
    head->addWidget(art, 0, Qt::AlignVCenter);
    auto* words = nvVStack(4);
    QLabel* title = wrapped(nv::tr(QStringLiteral("mac.bye.title")), NV::Typography::displayM, NVRoleKey::text, this);
    title->setObjectName(QStringLiteral("title"));
    title->setAccessibleDescription(QStringLiteral("Heading"));
    words->addWidget(title);
    words->addWidget(wrapped(nv::tr(QStringLiteral("mac.bye.lead")), NV::Typography::body, NVRoleKey::text2, this));
    head->addLayout(words, 1);
    column->addLayout(head);

    auto* card = new NVCard(NVCardStyle::plain, 16, 14, false, this);
    card->setObjectName(QStringLiteral("facts"));
    card->content()->setSpacing(8);
    for (const QString& fact : NVBeforeYouGo::facts(streak, signedIn, shield, NVLanguage::current())) {
        auto* row = nvHStack(8);
        QLabel* dot = wrapped(QStringLiteral("•"), NV::Typography::callout, NVRoleKey::text2, card);
        dot->setWordWrap(false);
        dot->setAccessibleName(QString());
        row->addWidget(dot, 0, Qt::AlignTop);
        QLabel* line = wrapped(fact, NV::Typography::callout, NVRoleKey::text, card);
        m_facts << line;
        row->addWidget(line, 1);
        card->content()->addLayout(row);
    }
    column->addWidget(card);

    auto* buttons = nvHStack(12);
    const NVButtonStyle style{NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true};
    m_lighter = new NVButton(nv::tr(QStringLiteral("mac.bye.lighter")), style, this);
    m_lighter->setObjectName(QStringLiteral("nv.bye.lighter"));
    m_keep = new NVButton(nv::tr(QStringLiteral("mac.set.keepNorvale")), style, this);
    m_keep->setObjectName(QStringLiteral("nv.bye.keep"));
    m_startWait = new NVButton(nv::tr(shield ? QStringLiteral("mac.set.startWait") : QStringLiteral("mac.set.removeNow")),
                               style, this);
    m_startWait->setObjectName(QStringLiteral("nv.bye.startWait"));
    // One height for the three, however their words wrap.
    for (NVButton* b : {m_lighter, m_keep, m_startWait}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        buttons->addWidget(b, 1);
    }
    column->addLayout(buttons);

    // Each choice closes the sheet first, then acts.
    const auto choose = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            done(QDialog::Accepted);
            if (action)
                action();
        };
    };
    connect(m_lighter, &QAbstractButton::clicked, this, choose(std::move(lighter)));
    connect(m_keep, &QAbstractButton::clicked, this, choose(std::move(keep)));
    connect(m_startWait, &QAbstractButton::clicked, this, choose(std::move(startWait)));
}

void BeforeYouGoSheet::reject()
{
    // Escape is Keep Norvale.
    QDialog::reject();
    if (m_keepAction)
        m_keepAction();
}

} // namespace nv
