// The fixed footer of the first run: per step, the returning-person link,
// the back link with the agree button and what is still missing, Back and
// Install (or "an administrator is here"), the installing key, or Continue.
// Return presses its main button and Escape goes back, except while the
// place list is open.
#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace nv {

class InstallingButton;
class NVButton;
class NVKeyAction;
class NVSetupBackButton;
class NVSlowOnly;
class NVTextLink;
class OnboardingScreen;
class QuobiWait;

class OnboardingFooter : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPadTop = 16, kPadBottom = 20, kSpacing = 8, kRowSpacing = 12, kPrimaryWidth = 220;
    static constexpr qreal kAgreeMaxWidth = 360, kMinLink = 44;

    explicit OnboardingFooter(OnboardingScreen& screen, QWidget* parent = nullptr);

    void setContentWidth(qreal width);
    // Follows the model and the flow without rebuilding what has focus.
    void refresh();

    NVButton* primary() const { return m_primary; }
    NVButton* noticeBack() const { return m_noticeBack; }
    NVSetupBackButton* backLink() const { return m_backLink; }
    NVButton* agree() const { return m_agree; }
    QLabel* hint() const { return m_hint; }
    QuobiWait* wait() const { return m_wait; }
    NVSlowOnly* standard() const { return m_standard; }
    NVTextLink* usedBefore() const { return m_usedBefore; }
    InstallingButton* installing() const { return m_installing; }
    // Whether the footer shows at all (not while installing has stopped).
    bool shown() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void build();
    void buildPlace(QVBoxLayout* column);
    NVButton* makePrimary(const QString& title, QWidget* parent);

    OnboardingScreen& m_screen;
    QWidget* m_content = nullptr;
    NVButton* m_primary = nullptr;
    NVButton* m_noticeBack = nullptr;
    NVSetupBackButton* m_backLink = nullptr;
    NVButton* m_agree = nullptr;
    QLabel* m_hint = nullptr;
    QuobiWait* m_wait = nullptr;
    NVSlowOnly* m_standard = nullptr;
    NVTextLink* m_usedBefore = nullptr;
    InstallingButton* m_installing = nullptr;
    NVKeyAction* m_default = nullptr;
    NVKeyAction* m_cancel = nullptr;
};

} // namespace nv
