// The server's top-up suggestion: an empty wallet, one button per amount on
// offer (an amount that would pass the wallet's cap is shown but cannot be
// picked) and the not-now answers. It tells the server what was shown and
// chosen, never waiting for it, and carries out the answer: a top-up opens
// the wallet's top-up of that item; signed out, the item is remembered and
// the Today page asks for the sign-in first, with nothing sent. One answer a
// sheet; Escape answers "closed".
#pragma once

#include "core/focus/EmergencySheetModel.h"

#include <QDialog>

#include <functional>
#include <optional>

namespace nv {

class EmergencyArt;
class FocusDesk;
class FocusRouter;
class GuardState;
class V3Button;
class FocusSheetFrame;

class EmergencySheetView : public QDialog {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 520;
    using Button = EmergencySheetModel::Button;

    EmergencySheetView(GuardState& state, FocusDesk& desk, FocusRouter& router, std::function<void()> onClose,
                       QWidget* parent = nullptr);

    const std::optional<EmergencySheetModel>& model() const { return m_model; }
    QList<V3Button*> buttons() const { return m_buttons; }
    EmergencyArt* art() const { return m_art; }
    bool answered() const { return m_answered; }
    // One answer: a button, or none for the exit command.
    void choose(const std::optional<Button>& button);

    // Escape and the window's close: the answer "closed".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void redraw();
    std::optional<EmergencySheetModel> currentModel() const;
    void send(const QString& event, const std::optional<QString>& choice, const std::optional<QString>& buttonText,
              const QString& lang);
    void close();

    GuardState& m_state;
    FocusDesk& m_desk;
    FocusRouter& m_router;
    std::function<void()> m_onClose;
    bool m_answered = false;
    bool m_entered = false; // on screen, its art come in
    bool m_drawn = false;
    std::optional<EmergencySheetModel> m_model;
    FocusSheetFrame* m_frame = nullptr;
    EmergencyArt* m_art = nullptr;
    QList<V3Button*> m_buttons;
};

} // namespace nv
