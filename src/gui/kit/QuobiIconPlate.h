// A symbol on a soft rounded plate, at the start of settings rows and
// feature lines. Decorative: the row beside it carries the words.
#pragma once

#include <QWidget>

namespace nv {

class QuobiIconPlate : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kRadius = 10; // whatever the plate's size
    QuobiIconPlate(const QString& symbol, qreal size, QWidget* parent = nullptr);
    const QString& symbol() const { return m_symbol; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_symbol;
    qreal m_size;
};

} // namespace nv
