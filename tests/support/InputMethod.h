// Text as an input method hands it to an entry: committed whole, the way a
// person typing another script (or pasting from a phone's keyboard) gives it.
#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QWidget>

namespace nv::test {

inline void commitText(QWidget* entry, const QString& text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(entry, &commit);
    QApplication::processEvents();
}

// Six Adlam digits, 0 to 5: six characters in twelve UTF-16 units.
inline QString adlamCode()
{
    return QString::fromUcs4(U"\U0001E950\U0001E951\U0001E952\U0001E953\U0001E954\U0001E955", 6);
}

} // namespace nv::test
