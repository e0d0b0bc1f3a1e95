// The frame of a third-generation sheet: its content in a column 12 points
// apart, padded 24 points, exactly `width` wide, on the sheet background.
#pragma once

#include <QVBoxLayout>
#include <QWidget>

namespace nv {

class V3SheetFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPadding = 24;
    static constexpr qreal kSpacing = 12;

    explicit V3SheetFrame(qreal width, QWidget* parent = nullptr);

    QVBoxLayout* content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QVBoxLayout* m_content;
};

} // namespace nv
