// The focus page as a sheet over the main window: it owns the page's state
// (the chosen mode and length, a Focus Lock under way, its failure, a note
// after signing in), builds the page's model from the live stores on every
// change and hands it to the content. A Focus Lock starts right here and
// closes the sheet with a toast; a Deep Focus start hands over to the deep
// confirm sheet through the focus router. Escape closes it.
#pragma once

#include "core/focus/FocusPageModel.h"
#include "gui/kit/NVFitSheet.h"

#include <optional>

namespace nv {

class FocusDesk;
class FocusPageContent;
class FocusRouter;
class GuardState;
namespace platform {
class OSInternet;
}

class FocusPageSheet : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 560, kPadding = 24, kSpacing = 12;

    FocusPageSheet(FocusPageModel::Mode startMode, std::function<void()> onClose, GuardState& state, FocusDesk& desk,
                   platform::OSInternet& net, FocusRouter& router, OnMeasure onMeasure = {}, QWidget* parent = nullptr);

    FocusPageContent* content() const { return m_content; }
    FocusPageModel model() const;
    FocusPageModel::Mode mode() const { return m_mode; }
    std::optional<qint64> picked() const { return m_picked; }
    bool locking() const { return m_locking; }
    const std::optional<QString>& failure() const { return m_failure; }

    void setMode(FocusPageModel::Mode mode);
    void setPicked(qint64 minutes);
    void start();

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    FocusPageSheet(FocusPageContent* content, FocusPageModel::Mode startMode, std::function<void()> onClose,
                   GuardState& state, FocusDesk& desk, platform::OSInternet& net, FocusRouter& router,
                   OnMeasure onMeasure, QWidget* parent);
    void redraw();

    std::function<void()> m_onClose;
    GuardState& m_state;
    FocusDesk& m_desk;
    platform::OSInternet& m_net;
    FocusRouter& m_router;
    FocusPageContent* m_content;
    FocusPageModel::Mode m_mode = FocusPageModel::Mode::traps;
    std::optional<qint64> m_picked;
    bool m_locking = false;
    std::optional<QString> m_failure;
    std::optional<QString> m_note;
    bool m_shown = false;
};

} // namespace nv
