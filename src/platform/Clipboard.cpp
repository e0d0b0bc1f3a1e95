/*
 * Callers reach the clipboard through a replaceable pointer that starts at a Qt-backed object.
 * Both writes build a fresh QMimeData and hand it to replaceClipboard(), which owns it from then
 * on.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace nv::platform {

namespace {

QtClipboard& liveClipboard()
{
    static QtClipboard clipboard;
    return clipboard;
}

// Returns the pointer by reference, so shared() reads and setShared() writes the same slot.
Clipboard*& clipboardSlot()
{
    static Clipboard* current = &liveClipboard();
    return current;
}

} // namespace

Clipboard& Clipboard::shared()
{
    return *clipboardSlot();
}

// Ownership stays with the caller, who must keep the object alive until another one or nullptr is
// set.
void Clipboard::setShared(Clipboard* clipboard)
{
    clipboardSlot() = clipboard ? clipboard : &liveClipboard();
}

// Whatever was there goes; `data` becomes the clipboard's only content.
static void replaceClipboard(QMimeData* data)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) {
        // No clipboard takes the data over without a GUI application, so it is freed here.
        delete data;
        return;
    }
    QClipboard* board = QGuiApplication::clipboard();
    board->clear();
    board->setMimeData(data);
}

void QtClipboard::setPlainText(const QString& text)
{
    // Only a text flavour: no rich text or old contents ride along.
    auto* data = new QMimeData;
    data->setText(text);
    replaceClipboard(data);
}

void QtClipboard::setImage(const QImage& image)
{
    auto* data = new QMimeData;
    data->setImageData(image);
    replaceClipboard(data);
}

QString QtClipboard::plainText() const
{
    // Qt's clipboard needs a QGuiApplication; without one the answer is an empty string.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    return QGuiApplication::clipboard()->text();
}

} // namespace nv::platform
