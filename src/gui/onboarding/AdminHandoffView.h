// Shown in place of the install notice to a person who is not an
// administrator of this machine: why an administrator is needed, three steps
// to have one install Norvale, and a button that copies a note for them.
#pragma once

#include <QWidget>

class QLabel;

namespace nv {

class NVButton;

class AdminHandoffView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 16, kArt = 140, kStepSpacing = 12, kCardPadding = 16, kCardRadius = 14;
    static constexpr qreal kNumberSide = 28, kNumberFill = 0.15;

    explicit AdminHandoffView(QWidget* parent = nullptr);

    NVButton* copyButton() const { return m_copy; }
    QLabel* copiedLine() const { return m_copied; }

private:
    NVButton* m_copy;
    QLabel* m_copied;
};

} // namespace nv
