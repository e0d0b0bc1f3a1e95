// The sheet through which a signed-in person adds an e-mail address to the
// account or replaces it: one view per step of the e-mail desk (address,
// code, proof, proof code, has-e-mail, done), the error line and the waiting
// line. It keeps nothing of its own: every field writes to the desk and every
// button calls it. Its height follows the screen's visible height, and a
// short step sits in the middle of it.
#pragma once

#include "core/accountdesks/AddEmailDesk.h"
#include "gui/kit/NVFitSheet.h"

#include <optional>

class QShortcut;
class QTimer;
class QVBoxLayout;

namespace nv {

class AccountErrorLine;
class GuardState;
class NVButton;
class NVField;
class NVOTPField;
class QuobiWait;

class AddEmailSheet : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 600, kPadding = 32, kSpacing = 16, kMinHeight = 300, kIdealHeight = 400;
    static constexpr qreal kFieldWidth = 420, kButtonsWidth = 560, kPairMin = 360, kArt = 64;

    AddEmailSheet(AddEmailDesk& desk, GuardState& state, QWidget* parent = nullptr);

    // The tallest the sheet may be: the visible height less 120, never below
    // 480; 680 when the screen's height is unknown.
    static qreal maxHeight(std::optional<qreal> visibleHeight);
    // The screen's visible height (its work area), none without a screen.
    static std::optional<qreal> visibleHeight(const QWidget* widget);

    NVField* addressField() const { return m_address; }
    NVOTPField* codeField() const { return m_code; }
    NVButton* goButton() const { return m_go; }
    NVButton* notNowButton() const { return m_notNow; }
    NVButton* resendButton() const { return m_resend; }
    NVButton* otherAddressButton() const { return m_other; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    AddEmailSheet(QWidget* content, AddEmailDesk& desk, GuardState& state, QWidget* parent);
    void build();
    void refresh();
    void fitToScreen();
    void close(); // the flow's Not now and Done
    QWidget* heading(const QString& title, const QString& line, const QString& eyebrow);
    void buttons(const QString& go, bool enabled, std::function<void()> action);
    void codeRow(bool proof);
    void updateResend();

    AddEmailDesk& m_desk;
    GuardState& m_state;
    std::optional<AddEmailDesk::Step> m_built;
    QWidget* m_content;
    QWidget* m_stepView = nullptr;
    QVBoxLayout* m_stepLayout = nullptr;
    AccountErrorLine* m_error;
    QuobiWait* m_sendWait;
    QuobiWait* m_checkWait;
    NVField* m_address = nullptr;
    NVOTPField* m_code = nullptr;
    NVButton* m_go = nullptr;
    NVButton* m_notNow = nullptr;
    NVButton* m_resend = nullptr;
    NVButton* m_other = nullptr;
    std::function<void()> m_goAction;
    // The keys of the step's button pair, made again with it.
    QList<QShortcut*> m_keys;
    QTimer* m_tick;
};

// Shows the e-mail sheet over a window whenever the desk holds a request; a
// new request shows it anew, a dismissal closes the flow.
class AddEmailPresenter : public QObject {
    Q_OBJECT
public:
    AddEmailPresenter(AddEmailDesk& desk, GuardState& state, QWidget* window);
    AddEmailSheet* sheet() const { return m_sheet; }

private:
    void follow();

    AddEmailDesk& m_desk;
    GuardState& m_state;
    QWidget* m_window;
    std::optional<QUuid> m_shown;
    AddEmailSheet* m_sheet = nullptr;
};

} // namespace nv
