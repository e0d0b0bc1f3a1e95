// Fills the main window while the engine says this version is no longer
// supported: one sentence on why, the updater's progress (download, check,
// install), the update button and a way to reach support. Nothing dismisses
// it; protection keeps running meanwhile. Return presses the update button
// while it is enabled.
#pragma once

#include "core/install/Updater.h"
#include "core/settings/NVUpdateGate.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace nv {

class NVButton;
class QuobiWait;
class UpdateGateDesk;

class RequiredUpdateScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kMaxWidth = 640, kPadding = 32, kSpacing = 16, kArt = 96;

    // Follows the desk's gate and the updater's phase and release.
    RequiredUpdateScreen(UpdateGateDesk& desk, Updater& updater, QWidget* parent = nullptr);

    // "This version (1.4.0) is no longer supported. Version 1.5.0 is ready. Protection stays on while you update."
    static QString sentence(const NVUpdateGate& gate, bool dev);
    // The line under the sentence for a phase; none while idle or checking.
    static std::optional<QString> statusLine(const Updater::Phase& phase, const QString& product);
    static bool buttonEnabled(const Updater::Phase& phase);
    // "Norvale", or "Norvale Test" in the test edition.
    static QString productName();

    // Shows a phase and whether a release is held (the updater's signals call it).
    void showPhase(const Updater::Phase& phase, bool releaseHeld);

    NVButton* updateButton() const { return m_update; }
    NVButton* helpButton() const { return m_help; }
    QString sentenceText() const;
    QString statusText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refreshSentence();

    UpdateGateDesk& m_desk;
    QLabel* m_sentence = nullptr;
    QuobiWait* m_wait = nullptr;
    QLabel* m_failure = nullptr;
    NVButton* m_update = nullptr;
    NVButton* m_help = nullptr;
};

} // namespace nv
