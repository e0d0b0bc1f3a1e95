/*
 * Puts a picture and three texts on a tinted card and gives that card to the tap button as its
 * face. The base class needs the face when it is constructed, so the public constructor runs
 * makeFace() first and delegates to the private one, which keeps the pointers that setCard() later
 * writes to.
 */
#include "gui/mascot/TodayNoteCardView.h"

#include "core/l10n/QuobiLocaleStore.h"
#include "core/l10n/QuobiVoice.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/QuobiTintCard.h"
#include "gui/mascot/ScenePicture.h"
#include "gui/mascot/SceneWordsText.h"

#include <QHBoxLayout>

namespace nv {

// Static because it runs before the object exists. The picture and the texts are children of the
// tinted card, so they live as long as it does.
TodayNoteCardView::Face TodayNoteCardView::makeFace(const TodayNoteCard& card)
{
    auto* tint = new QuobiTintCard(&QuobiColors::softPink, kRadius, kPadding, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    tint->content()->addLayout(row);
    Face f{tint, new ScenePicture(card.image, ScenePicture::ContentMode::fit, tint),
           new SceneWordsText(card.label, QuobiTokens::Typography::caps, &QuobiColors::accentInk, tint),
           new SceneWordsText(card.quote, QuobiTokens::Typography::noteTitle, &QuobiColors::ink, tint),
           new SceneWordsText(card.action, QuobiTokens::Typography::buttonSm, &QuobiColors::accentInk, tint)};
    f.picture->setFixedSize(kPicture, kPicture);
    row->addWidget(f.picture, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    f.label->setObjectName(QStringLiteral("label"));
    f.quote->setObjectName(QStringLiteral("quote"));
    f.action->setObjectName(QStringLiteral("action"));
    texts->addWidget(f.label);
    texts->addWidget(f.quote);
    texts->addWidget(f.action);
    row->addLayout(texts, 1);
    return f;
}

TodayNoteCardView::TodayNoteCardView(const TodayNoteCard& card, std::function<void()> open, QWidget* parent)
    : TodayNoteCardView(card, std::move(open), parent, makeFace(card))
{
}

TodayNoteCardView::TodayNoteCardView(const TodayNoteCard& card, std::function<void()> open, QWidget* parent, Face face)
    : QuobiTapButton(face.face, kRadius, parent), m_card(card), m_picture(face.picture), m_label(face.label),
      m_quote(face.quote), m_action(face.action)
{
    NVAccessible::install();
    setObjectName(QStringLiteral("nv.today.note"));
    // An empty function is left unconnected, since calling it on a click would throw.
    if (open)
        connect(this, &QAbstractButton::clicked, this, std::move(open));
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &TodayNoteCardView::render);
    render();
}

void TodayNoteCardView::setCard(const TodayNoteCard& card)
{
    m_card = card;
    m_picture->setName(card.image);
    m_label->setWords(card.label);
    m_quote->setWords(card.quote);
    m_action->setWords(card.action);
    // The texts were updated one by one above, but the spoken name joins all three and has to be
    // built again.
    render();
}

void TodayNoteCardView::render()
{
    // The full stops make a screen reader pause between the caption, the note and the action.
    setAccessibleName(QuobiVoice::say(m_card.label) + QStringLiteral(". ") + QuobiVoice::say(m_card.quote)
                      + QStringLiteral(". ") + QuobiVoice::say(m_card.action));
}

} // namespace nv
