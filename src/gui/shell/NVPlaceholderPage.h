// A page whose content comes later: its header alone, at the top left, in
// the product's title style over the window's background.
#pragma once

#include <QWidget>

class QLabel;

namespace nv {

class NVPlaceholderPage : public QWidget {
    Q_OBJECT
public:
    // The title is re-read through the function after every language change.
    NVPlaceholderPage(std::function<QString()> title, QWidget* parent = nullptr);

    QString title() const;

protected:
    bool event(QEvent* event) override;

private:
    std::function<QString()> m_title;
    QLabel* m_label = nullptr;
};

} // namespace nv
