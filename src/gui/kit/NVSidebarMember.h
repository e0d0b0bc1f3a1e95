// The account badge at the foot of the sidebar's extras: the member's
// initials on an accent disc and the name beside it. Pressing it asks for
// the account's page.
#pragma once

#include "core/display/NVDevice.h"

#include "gui/kit/NVPressable.h"

namespace nv {

class NVPressMotion;

class NVSidebarMember : public NVPressable {
    Q_OBJECT
public:
    static constexpr qreal kDisc = 34;
    static constexpr qreal kGap = 10;
    static constexpr qreal kPad = 8;

    explicit NVSidebarMember(QWidget* parent = nullptr);

    void setMember(const NVMember& member);
    const NVMember& member() const { return m_member; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    NVMember m_member;
    NVPressMotion* m_press = nullptr;
};

} // namespace nv
