// One choice of what a complaint is about: a title and a line under it on a
// rounded tile, filled and ringed while chosen; read as a radio button.
#pragma once

#include "gui/kit/NVChoiceButton.h"

class QLabel;

namespace nv {

class ComplaintTile : public NVChoiceButton {
    Q_OBJECT
public:
    static constexpr qreal kRadius = 14;
    static constexpr int kMinHeight = 64;

    ComplaintTile(const QString& title, const QString& subtitle, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLabel* m_title;
    QLabel* m_subtitle;
};

} // namespace nv
