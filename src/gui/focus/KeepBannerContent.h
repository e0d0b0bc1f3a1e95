// The keep banner drawn from its model: a coin, the sentence with the
// amount, an add button and a close button (named for screen readers and
// with a tooltip), one row on a rounded face with a border.
#pragma once

#include "core/focus/KeepBannerModel.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

namespace nv {

class V3SoftButton;

class KeepBannerContent : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kRadius = 18, kBorder = 2, kMinHeight = 44, kLeading = 10, kSpacing = 8;
    static constexpr qreal kCoinWidth = 26, kCloseSide = 44, kCloseGlyph = 14, kMinGap = 6;

    KeepBannerContent(const KeepBannerModel& model, std::function<void()> onAdd, std::function<void()> onHide,
                      QWidget* parent = nullptr);

    V3SoftButton* addButton() const { return m_add; }
    QAbstractButton* hideButton() const { return m_hide; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    V3SoftButton* m_add = nullptr;
    QAbstractButton* m_hide = nullptr;
};

} // namespace nv
