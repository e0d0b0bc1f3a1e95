// One length of the pass picker: the minutes large, their unit with "of
// scrolling" beside, and the price at the far end, on a rounded face that
// turns soft blue with an accent border while chosen. A length that may not
// be bought now is drawn at half strength, words and all, and cannot be
// pressed.
#pragma once

#include "core/focus/PassSheetModel.h"

#include <QAbstractButton>

namespace nv {

class PassOptionRow : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal kPadding = 12, kRadius = 18, kBorder = 2, kMinutesWidth = 40, kGap = 12;
    static constexpr qreal kDisabledOpacity = 0.5;

    PassOptionRow(const PassSheetModel::Option& option, bool chosen, QWidget* parent = nullptr);

    const PassSheetModel::Option& option() const { return m_option; }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PassSheetModel::Option m_option;
};

} // namespace nv
