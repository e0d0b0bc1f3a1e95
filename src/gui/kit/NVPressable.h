// The common ground of the kit's drawn buttons: focus from Tab and clicks,
// Return and Enter press it as Space does, it redraws while held, and it
// measures again when what it draws with changes.
#pragma once

#include <QAbstractButton>

namespace nv {

class NVPressable : public QAbstractButton {
    Q_OBJECT
public:
    explicit NVPressable(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    // Called when the scope's values change, before the new measure.
    virtual void environmentChanged() {}
};

} // namespace nv
