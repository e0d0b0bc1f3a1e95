// The rounded box an entry of the product sits in (NVField::paintBox): its
// border follows the focus of the entry inside it.
#pragma once

#include <QPointer>
#include <QWidget>

namespace nv {

class NVFieldBox : public QWidget {
    Q_OBJECT
public:
    explicit NVFieldBox(QWidget* parent = nullptr);
    // The entry whose focus the border shows.
    void setInput(QWidget* input);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_input;
};

} // namespace nv
