// The last step of the first run: a reminder when the engine's certificate
// still waits for trust, what technical diagnostics are sent (always, only
// with consent, never, and for how long they are kept), the sharing switch
// (in the test edition a statement that detailed diagnostics are always on)
// and the privacy links. It only shows and collects: the footer's Continue
// calls handOn() and then ends the first run.
#pragma once

#include <QWidget>

class QLabel;

namespace nv {

class DiagnosticsDesk;
class GuardState;
class NVAlertBanner;
class NVSwitch;
class Prefs;

class DiagnosticsStep : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 16, kTitleSpacing = 8, kBlockSpacing = 12, kCardPadding = 16, kRadius = 14;

    DiagnosticsStep(GuardState& state, DiagnosticsDesk& desk, bool testEdition, Prefs* prefs = nullptr,
                    QWidget* parent = nullptr);

    struct Block {
        QString heading;
        QString text;
    };
    // The step line and the four blocks of what is sent, for an edition.
    static QString line(bool testEdition);
    // Without accounts in this build, no wallet or paid feature is promised.
    static QList<Block> blocks(bool testEdition, bool accounts = true);

    bool shareMore() const { return m_shareMore; }
    // Continue: the regular edition tells the desk the answer; the test edition sends nothing.
    void handOn();

    QLabel* heading() const { return m_heading; }
    NVAlertBanner* certBanner() const { return m_banner; }
    NVSwitch* shareSwitch() const { return m_switch; }

protected:
    bool event(QEvent* event) override;

private:
    void refreshBanner();

    GuardState& m_state;
    DiagnosticsDesk& m_desk;
    bool m_test;
    Prefs* m_prefs;
    bool m_shareMore = false;
    QLabel* m_heading;
    NVAlertBanner* m_banner;
    NVSwitch* m_switch = nullptr;
};

} // namespace nv
