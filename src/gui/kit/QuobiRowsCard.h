// Settings-like rows grouped on one card: a column without gaps on the
// skin's surface with its 2-point hairline border, as wide as offered.
#pragma once

#include <QVBoxLayout>
#include <QWidget>

namespace nv {

class QuobiRowsCard : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kRadius = 22;
    static constexpr qreal kPadH = 14, kPadV = 2;
    explicit QuobiRowsCard(QWidget* parent = nullptr);

    // The rows go here, top to bottom.
    QVBoxLayout* rows() const { return m_rows; }
    void addRow(QWidget* row) { m_rows->addWidget(row); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QVBoxLayout* m_rows;
};

} // namespace nv
