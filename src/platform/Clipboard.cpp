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

void Clipboard::setShared(Clipboard* clipboard)
{
    clipboardSlot() = clipboard ? clipboard : &liveClipboard();
}

void QtClipboard::setPlainText(const QString& text)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    QClipboard* board = QGuiApplication::clipboard();
    board->clear();
    // Only a text flavour: no rich text or old contents ride along.
    auto* data = new QMimeData;
    data->setText(text);
    board->setMimeData(data);
}

void QtClipboard::setImage(const QImage& image)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    QClipboard* board = QGuiApplication::clipboard();
    board->clear();
    auto* data = new QMimeData;
    data->setImageData(image);
    board->setMimeData(data);
}

} // namespace nv::platform
