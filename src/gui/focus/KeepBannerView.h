// The keep banner in the Today page's to-do card: drawn while the server's
// prompt asks for it and nothing holds it back (see KeepBannerModel). It
// tells the server once per view that it was shown, and when it was tapped
// or hidden; add opens the wallet's top-up of the banner's item. Whether it
// goes away after hiding is the server's answer: the "hidden" toast shows
// only once that answer no longer asks for the banner, and a failed answer
// shows nothing.
#pragma once

#include "core/focus/KeepBannerModel.h"

#include <QWidget>

#include <optional>

namespace nv {

class FocusDesk;
class FocusRouter;
class GuardState;
class KeepBannerContent;

class KeepBannerView : public QWidget {
    Q_OBJECT
public:
    KeepBannerView(FocusDesk& desk, GuardState& state, FocusRouter& router, QWidget* parent = nullptr);

    KeepBannerContent* content() const { return m_content; }
    bool reported() const { return m_reported; }
    void addTopUp();
    void hideBanner();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    void reportShown();

    FocusDesk& m_desk;
    GuardState& m_state;
    FocusRouter& m_router;
    std::optional<KeepBannerModel> m_model;
    bool m_drawn = false;
    bool m_reported = false;
    KeepBannerContent* m_content = nullptr;
};

} // namespace nv
