/*
 * Builds a page once, in the constructor: a scrolling QuobiPage fills the widget, and its column
 * takes a heading and one wrapping card with a picture, the sentence and perhaps a button. The
 * widgets belong to their Qt parents; m_text and m_button are plain pointers into that tree, and
 * m_button stays null when no button title is given.
 */
#include "gui/kit/QuobiMessagePage.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiButton.h"
#include "gui/kit/QuobiCard.h"
#include "gui/kit/QuobiPage.h"
#include "gui/kit/QuobiPicture.h"
#include "gui/kit/QuobiText.h"

namespace nv {

namespace {
constexpr qreal kCardPadding = 16, kCardSpacing = 12, kPictureWidth = 76;
} // namespace

QuobiMessagePage::QuobiMessagePage(const QString& title, const QString& text, const std::optional<QString>& button,
                                   std::function<void()> action, QWidget* parent)
    : QWidget(parent)
{
    namespace T = QuobiTokens::Typography;
    setAccessibleName(title);
    auto* page = new QuobiPage(kMaxWidth, true, this);
    nvVStack(0, {}, this)->addWidget(page);

    auto* heading = new QuobiText(title, T::title, &QuobiColors::ink, page->column());
    heading->setHeading(true);
    page->content()->addWidget(heading);

    auto* card = quobiWrappingCard(kCardPadding, page->column());
    card->content()->setSpacing(int(kCardSpacing));
    auto* row = new QWidget(card);
    auto* line = nvHStack(kCardSpacing, {}, row);
    line->addWidget(new QuobiPicture(QStringLiteral("quobi_07_proud"), kPictureWidth, std::nullopt, row), 0,
                    Qt::AlignVCenter);
    // The sentence stands centred on the picture's middle: an aligned text would
    // keep to a one-line height, so spacers above and below share what is left.
    auto* middle = new QWidget(row);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    middle->setSizePolicy(policy);
    auto* upright = nvVStack(0, {}, middle);
    m_text = new QuobiText(text, T::row, &QuobiColors::ink, middle);
    m_text->setObjectName(QStringLiteral("nv.message.text"));
    upright->addStretch(1);
    upright->addWidget(m_text);
    upright->addStretch(1);
    // The stretch gives the sentence the width that the picture and the gap leave: in a row of 300
    // that is 300 - 76 - 12 = 212.
    line->addWidget(middle, 1);
    card->content()->addWidget(row);
    // Only a missing title leaves the button out; an empty string still makes one.
    if (button) {
        m_button = new QuobiButton(*button, {QuobiButtonKind::primary, false, true}, card);
        m_button->setObjectName(QStringLiteral("nv.message.button"));
        // The connection keeps the action for as long as it lives. The check is needed because the
        // action is empty by default, and calling an empty std::function throws.
        connect(m_button, &QAbstractButton::clicked, this, [action = std::move(action)] {
            if (action)
                action();
        });
        card->content()->addWidget(m_button);
    }
    page->content()->addWidget(card);
}

} // namespace nv
