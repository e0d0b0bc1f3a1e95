// One device of the account at the device limit: a radio mark, the name and
// its one-line detail on a rounded card that fills with the soft colour and
// takes the accent border once chosen. Pressing it chooses the device.
#pragma once

#include "core/account/DeviceInfo.h"
#include "gui/kit/NVAccessible.h"

#include <QAbstractButton>

namespace nv {

class NVFocusRing;

class SignInDeviceRow : public QAbstractButton, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr qreal kPad = 12, kGap = 12, kLineGap = 2, kMinHeight = 48, kRadius = 18, kBorder = 2;
    static constexpr qreal kMark = 16, kDetailSize = 12;

    SignInDeviceRow(const DeviceInfo& device, bool chosen, QWidget* parent = nullptr);

    const QString& id() const { return m_id; }
    bool chosen() const { return m_chosen; }

    QAccessible::Role accessibleRole() const override { return QAccessible::RadioButton; }
    void addAccessibleState(QAccessible::State& state) const override;
    bool accessiblePressable() const override { return true; }
    void accessiblePress() override { click(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_id;
    bool m_chosen;
    NVFocusRing* m_ring;
};

} // namespace nv
