// The "Norvale components" window's content: the kit's components in their
// states (buttons of every kind and size, switches, state tags, settings
// rows, fields, the waiting indicator, a toast, the limit tiles), the tester
// screens and the test edition's banner, light or dark. Its window shows
// toasts as the main window does.
#pragma once

#include <QTemporaryDir>
#include <QWidget>

#include <memory>

class QCheckBox;

namespace nv {

class Prefs;
class TestBuildDesk;

class ComponentGallery : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 900, kMinHeight = 640, kWidth = 1280, kHeight = 780;

    explicit ComponentGallery(QWidget* parent = nullptr);
    ~ComponentGallery() override;

    void setDark(bool dark);
    bool dark() const { return m_dark; }

    // The gallery in a window of its own, opened once and raised after.
    static QWidget* openWindow();
    // That window while it is open.
    static ComponentGallery* shown();

    QCheckBox* darkBox() const { return m_darkBox; }

private:
    QWidget* m_content;
    QCheckBox* m_darkBox;
    bool m_dark = false;
    // The tester screens shown here keep their choices away from the real ones.
    QTemporaryDir m_dir;
    std::unique_ptr<Prefs> m_prefs;
    std::unique_ptr<TestBuildDesk> m_desk;
};

} // namespace nv
