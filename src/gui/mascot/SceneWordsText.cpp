/*
 * Keeps the words rather than the finished string, so render() can say them again after setWords()
 * or a language change.
 */
#include "gui/mascot/SceneWordsText.h"

#include "core/l10n/QuobiLocaleStore.h"
#include "core/l10n/QuobiVoice.h"

namespace nv {

SceneWordsText::SceneWordsText(const QuobiWords& words, const QuobiTextStyle& style, QuobiColors::Field ink,
                               QWidget* parent)
    : QuobiText(QuobiVoice::say(words), style, ink, parent), m_words(words)
{
    // Repeats the style to add the mascot's language, which the base constructor was not given.
    setQuobiStyle(style, TextLanguage::mascot);
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &SceneWordsText::render);
}

void SceneWordsText::setWords(const QuobiWords& words)
{
    if (words == m_words)
        return;
    m_words = words;
    render();
}

void SceneWordsText::render()
{
    setText(QuobiVoice::say(m_words));
    setAccessibleName(text());
    // New words may need a different size, so the layout has to ask again.
    updateGeometry();
}

} // namespace nv
