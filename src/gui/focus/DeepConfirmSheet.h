// The last step before a Deep Focus session: a sheet over the main window
// that says what the session will do, lets the person choose the
// applications and sites that stay usable and up to three goals, and starts
// the session through the focus desk. It owns the choices and the actions
// and builds the content's model from the live stores on every change.
// Site changes reach the engine at once; the applications are stored only
// when a session starts. Escape goes back to the focus page in Deep mode,
// fresh, with no length picked.
#pragma once

#include "core/focus/DeepConfirmModel.h"
#include "gui/kit/NVFitSheet.h"

#include <QTimer>

#include <functional>
#include <optional>

namespace nv {

class DeepConfirmContent;
class FocusDesk;
class FocusRouter;
class GuardState;
struct FocusReply;

class DeepConfirmSheet : public NVFitSheet {
    Q_OBJECT
public:
    // Asks the person for one application; its desktop entry id, or none.
    using AppChooser = std::function<std::optional<QString>(QWidget* over)>;

    DeepConfirmSheet(qint64 minutes, std::function<void()> onClose, GuardState& state, FocusDesk& desk,
                     FocusRouter& router, AppChooser chooser = {}, OnMeasure onMeasure = {}, QWidget* parent = nullptr);

    DeepConfirmContent* content() const { return m_content; }
    DeepConfirmModel model() const;
    const QStringList& apps() const { return m_apps; }
    const QString& siteText() const { return m_siteText; }
    bool starting() const { return m_starting; }
    const std::optional<QString>& failure() const { return m_failure; }
    const QStringList& goalLines() const { return m_goalLines; }

    void chooseApp();
    void addSite();
    void removeSite(const QString& domain);
    void start();

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    DeepConfirmSheet(DeepConfirmContent* content, qint64 minutes, std::function<void()> onClose, GuardState& state,
                     FocusDesk& desk, FocusRouter& router, AppChooser chooser, OnMeasure onMeasure, QWidget* parent);
    void redraw();
    void back();
    // A refused site add's line: full for "allow_full", else not a site.
    QString siteRefusal(const FocusReply& reply) const;
    void startSession();
    void started(const FocusReply& reply);

    qint64 m_minutes;
    std::function<void()> m_onClose;
    GuardState& m_state;
    FocusDesk& m_desk;
    FocusRouter& m_router;
    AppChooser m_chooser;
    DeepConfirmContent* m_content;
    QStringList m_apps;
    QString m_siteText;
    bool m_starting = false;
    std::optional<QString> m_failure;
    QStringList m_goalLines{QString(), QString(), QString()};
    bool m_shown = false;
    // The end it names moves with the clock, so it is the end the session gets.
    QTimer m_clock;
    QString m_title;
};

} // namespace nv
