// A text of the mascot pages in a fixed colour (white on a night card, the
// share card's blues), held as words and rendered again whenever the
// language changes.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "gui/design/Color.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/kit/NVRunsText.h"

namespace nv {

class SceneInkText : public NVRunsText {
    Q_OBJECT
public:
    SceneInkText(const QuobiWords& words, const QuobiTextStyle& style, const Color& ink, QWidget* parent = nullptr);

    void setWords(const QuobiWords& words);
    const QuobiWords& words() const { return m_words; }

private:
    void render();
    QuobiWords m_words;
};

} // namespace nv
