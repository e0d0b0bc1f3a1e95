// The pass picker: the person chooses the length of a scrolling pass, and
// continue hands a new pass spend to the pass notice through the focus
// router. Everything it shows is the picker model, rebuilt from the focus
// desk and the protection state's Focus Lock whenever either publishes; it
// owns only the chosen length. While
// the desk has no price list it waits, with a retry that fetches the prices
// however recent the last fetch. Escape closes it like not now.
#pragma once

#include "core/focus/PassSheetModel.h"

#include <QDialog>

#include <functional>
#include <optional>

namespace nv {

class FocusDesk;
class FocusRouter;
class GuardState;
class PassOptionRow;
class V3Button;
class FocusSheetFrame;

class PassSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 520;

    PassSheet(FocusDesk& desk, FocusRouter& router, const GuardState& state, std::function<void()> onClose,
              QWidget* parent = nullptr);

    // The model drawn now; none while waiting for prices.
    const std::optional<PassSheetModel>& model() const { return m_model; }
    const std::optional<QString>& picked() const { return m_picked; }
    void pick(const QString& id);
    void continueWithPick();
    QList<PassOptionRow*> rows() const { return m_rows; }
    V3Button* continueButton() const { return m_continue; }
    V3Button* notNowButton() const { return m_notNow; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    std::optional<PassSheetModel> currentModel() const;

    FocusDesk& m_desk;
    FocusRouter& m_router;
    const GuardState& m_state;
    std::function<void()> m_onClose;
    std::optional<QString> m_picked;
    std::optional<PassSheetModel> m_model;
    bool m_drawn = false;
    FocusSheetFrame* m_frame = nullptr;
    QList<PassOptionRow*> m_rows;
    V3Button* m_continue = nullptr;
    V3Button* m_notNow = nullptr;
};

} // namespace nv
