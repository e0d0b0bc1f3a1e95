// The demonstration's commands on the main window, with no menu of their
// own: Ctrl+Shift+G opens the component gallery, as does "--gallery" given
// at start or handed over by a later launch.
#pragma once

#include <QObject>
#include <QStringList>

class QShortcut;
class QWidget;

namespace nv {

class DemoCommands : public QObject {
    Q_OBJECT
public:
    static const QString kGallery;

    explicit DemoCommands(QWidget* window);
    QShortcut* galleryShortcut() const { return m_gallery; }

    // Opens the gallery when the arguments ask for it; true when they did.
    static bool take(const QStringList& arguments);

private:
    QShortcut* m_gallery;
};

} // namespace nv
