/*
 * Keeps the words rather than the finished string, so a language change can say them again through
 * the same render() that serves new words.
 */
#include "gui/mascot/SceneInkText.h"

#include "core/l10n/QuobiLocaleStore.h"
#include "core/l10n/QuobiVoice.h"

namespace nv {

SceneInkText::SceneInkText(const QuobiWords& words, const QuobiTextStyle& style, const Color& ink, QWidget* parent)
    : NVRunsText(QString(), parent), m_words(words)
{
    setQuobiStyle(style, TextLanguage::mascot);
    setColor(ink);
    render();
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &SceneInkText::render);
}

void SceneInkText::setWords(const QuobiWords& words)
{
    if (words == m_words)
        return;
    m_words = words;
    render();
}

void SceneInkText::render()
{
    // The text is set first because the accessible name is read back from it, which keeps both in
    // step.
    setText(QuobiVoice::say(m_words));
    setAccessibleName(text());
    updateGeometry();
}

} // namespace nv
