#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace nv::platform {

namespace {

QtClipboard& live()
{
    static QtClipboard clipboard;
    return clipboard;
}

Clipboard*& sharedSlot()
{
    static Clipboard* current = &live();
    return current;
}

} // namespace

Clipboard& Clipboard::shared()
{
    return *sharedSlot();
}

void Clipboard::setShared(Clipboard* clipboard)
{
    sharedSlot() = clipboard ? clipboard : &live();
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

} // namespace nv::platform
