// Text a person wrote and has not sent yet (a suggestion, a message to
// support): before the program quits while such text is on screen, the
// person is asked, so it is never lost without a word. GUI thread only.
#pragma once

#include <functional>

class QWidget;

namespace nv {
class NVQuestionBox;
}

namespace nv::NVUnsentText {

// `holder` holds such text whenever `unsent` says so; it drops out when it is destroyed.
void hold(QWidget* holder, std::function<bool()> unsent);
// The first holder that holds unsent text now, or none.
QWidget* first();
// Asks over `holder`'s window whether to quit and lose the text; `quit` runs
// when the person says so. One question at a time: asked again, the open one comes forward.
NVQuestionBox* askBeforeQuit(QWidget* holder, std::function<void()> quit);

} // namespace nv::NVUnsentText
