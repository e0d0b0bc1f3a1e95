// A page whose content comes later: its page header alone, at the top, over
// the window's background.
#pragma once

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace nv {

class NVPageHeader;

class NVPlaceholderPage : public QWidget {
    Q_OBJECT
public:
    // The title is read through the function again after every language change.
    NVPlaceholderPage(std::function<QString()> title, QWidget* parent = nullptr);

    QString title() const { return m_shown; }
    NVPageHeader* header() const { return m_header; }

protected:
    bool event(QEvent* event) override;

private:
    void showTitle();

    std::function<QString()> m_title;
    QString m_shown;
    QVBoxLayout* m_layout = nullptr;
    NVPageHeader* m_header = nullptr;
};

} // namespace nv
