// The licence notice of every font family the application ships, each with
// its full licence text, and a link to the maker's page of every notice.
// 640 by 560 points; the list scrolls between the head and Done (Return).
#pragma once

#include <QDialog>

namespace nv {

class NVButton;

class OpenSourceSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 640, kHeight = 560;
    static constexpr qreal kPadding = 32, kSpacing = 16;

    explicit OpenSourceSheet(QWidget* parent = nullptr);
    NVButton* doneButton() const { return m_done; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    NVButton* m_done;
};

} // namespace nv
