// The product's labelled date entry: the small label of an entry over its
// rounded box, the date in the product's type, a calendar to pick from, and
// no spin arrows. The caller sets its locale, format and range on input().
#pragma once

#include <QWidget>

class QDateEdit;

namespace nv {

class NVDateField : public QWidget {
    Q_OBJECT
public:
    explicit NVDateField(const QString& label, QWidget* parent = nullptr);

    QDateEdit* input() const { return m_input; }

protected:
    bool event(QEvent* event) override;

private:
    QDateEdit* m_input;
};

} // namespace nv
