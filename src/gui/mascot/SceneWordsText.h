// A text of the mascot pages held as words, rendered in the mascot's
// language and rendered again whenever the language changes.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "gui/kit/QuobiText.h"

namespace nv {

class SceneWordsText : public QuobiText {
    Q_OBJECT
public:
    SceneWordsText(const QuobiWords& words, const QuobiTextStyle& style, QuobiColors::Field ink,
                   QWidget* parent = nullptr);

    void setWords(const QuobiWords& words);
    const QuobiWords& words() const { return m_words; }

private:
    void render();
    QuobiWords m_words;
};

} // namespace nv
