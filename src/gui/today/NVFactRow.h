// One labelled figure of a statistics card: the label on the leading side,
// the figure on the trailing side on the same first baseline, both wrapping
// rather than cut, and a dotted rule under every row but a card's last. A
// screen reader hears the row as one element: the label, ": " and the
// spoken form of the figure.
#pragma once

#include <QWidget>

#include <optional>

class QLabel;

namespace nv {

class NVFactRow : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 12, kSpacerMin = 8, kPadV = 10;

    NVFactRow(const QString& label, const QString& value, const std::optional<QString>& spoken, bool money, bool last,
              QWidget* parent = nullptr);

    QLabel* labelText() const { return m_label; }
    QLabel* valueText() const { return m_value; }
    bool hasRule() const { return m_rule != nullptr; }

private:
    QLabel* m_label;
    QLabel* m_value;
    QWidget* m_rule = nullptr;
};

} // namespace nv
