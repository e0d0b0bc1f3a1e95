// One device of the account in the sidebar's extras: a dot in the colour of
// its protection state and its name, marked when it is this computer.
#pragma once

#include "core/display/NVDevice.h"

#include <QWidget>

namespace nv {

class NVSidebarDevice : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kDot = 8;
    static constexpr qreal kGap = 8;
    static constexpr qreal kPadH = 8, kPadV = 3;

    explicit NVSidebarDevice(const NVDevice& device, QWidget* parent = nullptr);

    const NVDevice& device() const { return m_device; }
    // "Name (this device)" or the name alone.
    QString shownText() const;
    // The name, then the protection state in words when the account says it.
    QString spokenText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    NVDevice m_device;
};

} // namespace nv
