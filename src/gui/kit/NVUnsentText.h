// Text a person wrote and has not sent yet (a suggestion, a message to
// support): before the program quits while such text is on screen, the
// person is asked, so it is never lost without a word. GUI thread only.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace nv {
class NVQuestionBox;
}

namespace nv::NVUnsentText {

// `entry` holds what the person typed there (`text`) while it is not blank,
// not the text last marked sent, and `offered` says it is still on offer (by
// default: while the entry shows). It drops out when it is destroyed.
void hold(QWidget* entry, std::function<QString()> text, std::function<bool()> offered = {});
// `text` went out from `entry` and may stay on screen: a quit need not ask
// for it. Edited into anything else, it is unsent again.
void markSent(QWidget* entry, const QString& text);
// The first holder that holds unsent text now, or none.
QWidget* first();
// Asks over `holder`'s window whether to quit and lose the text; `quit` runs
// when the person says so. One question at a time: asked again, the open one comes forward.
NVQuestionBox* askBeforeQuit(QWidget* holder, std::function<void()> quit);

} // namespace nv::NVUnsentText
