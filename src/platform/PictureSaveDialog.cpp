/*
 * Asks for a PNG path with a modal dialog and returns it without writing anything.
 */
#include "platform/PictureSaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace nv::platform {

QString PictureSaveDialog::startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt may name a Pictures folder that does not exist, hence the check on disk.
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

std::optional<QString> PictureSaveDialog::ask(QWidget* parent, const QString& title, const QString& proposedName)
{
    QFileDialog dialog(parent, title, startFolder(), QStringLiteral("PNG (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QDir(startFolder()).filePath(proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    QString path = dialog.selectedFiles().first();
    if (path.isEmpty())
        return std::nullopt;
    // The default suffix serves names that have none. Here "a.PNG" stays as it is, while "a.jpg"
    // becomes "a.jpg.png".
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    return path;
}

} // namespace nv::platform
