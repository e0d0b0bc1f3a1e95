// The frame of a whole mascot page: one leading-aligned column of sections
// 16 points apart, with 18-point side margins, 24 on top and 32 below, no
// wider than its maximum, centred in the window, on the world's page
// background. It scrolls by itself unless its owner scrolls for it.
#pragma once

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace nv {

class QuobiPage : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 16, kPadH = 18, kPadTop = 24, kPadBottom = 32;

    explicit QuobiPage(qreal maxWidth, bool scrolls = true, QWidget* parent = nullptr);

    // The page's sections go here, top to bottom.
    QVBoxLayout* content() const { return m_content; }
    QWidget* column() const { return m_column; }
    QScrollArea* scrollArea() const { return m_scroll; }

private:
    QWidget* m_column;
    QVBoxLayout* m_content;
    QScrollArea* m_scroll = nullptr;
};

} // namespace nv
