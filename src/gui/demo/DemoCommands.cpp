/*
 * Opens the component gallery from a window-wide shortcut or from a start argument; both roads end
 * in ComponentGallery::openWindow(), so neither keeps any state about whether the gallery is
 * already open.
 */
#include "gui/demo/DemoCommands.h"

#include "gui/demo/ComponentGallery.h"

#include <QShortcut>
#include <QWidget>

const QString nv::DemoCommands::kGallery = QStringLiteral("--gallery");

namespace nv {

DemoCommands::DemoCommands(QWidget* window) : QObject(window)
{
    m_gallery = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G), window);
    m_gallery->setObjectName(QStringLiteral("nv.gallery.shortcut"));
    m_gallery->setContext(Qt::WindowShortcut);
    connect(m_gallery, &QShortcut::activated, this, [] { ComponentGallery::openWindow(); });
}

bool DemoCommands::take(const QStringList& arguments)
{
    // Matches one whole argument, case included: "--gallery=1" does not count.
    if (!arguments.contains(kGallery))
        return false;
    ComponentGallery::openWindow();
    return true;
}

} // namespace nv
