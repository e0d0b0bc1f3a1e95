// The sheet that shares the streak card. This desktop has no share menu, so
// it offers the card's picture (drawn at twice the density, 680 by 840
// pixels) for the clipboard or as a PNG file where the person puts it;
// nothing is written anywhere else.
#pragma once

#include "gui/mascot/SceneSheet.h"

#include <QImage>

#include <functional>

class QLabel;

namespace nv {

class NVRunsText;
class SceneButton;

class ShareStreakSheet : public SceneSheet {
    Q_OBJECT
public:
    // Asks where to save the picture; an empty answer saves nothing.
    using AskPath = std::function<QString(QWidget* parent, const QString& suggestedName)>;

    ShareStreakSheet(int days, std::function<void()> close, QWidget* parent = nullptr, AskPath askPath = {});

    const QImage& picture() const { return m_image; }
    SceneButton* copyButton() const { return m_copy; }
    SceneButton* saveButton() const { return m_save; }
    // What the last copy or save did, in words; empty before.
    QString note() const;

    void copyPicture();
    void savePicture();

private:
    void say(const QString& key);

    int m_days;
    QImage m_image;
    AskPath m_askPath;
    SceneButton* m_copy = nullptr;
    SceneButton* m_save = nullptr;
    NVRunsText* m_note = nullptr;
};

} // namespace nv
