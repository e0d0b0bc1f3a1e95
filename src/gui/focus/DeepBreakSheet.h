// The sheet before a paid break of a running Deep Focus session: the picture
// band, then the spend notice card once the flow holds a priced intent (a
// waiting indicator before, a failure with a keep-going button when no
// price came). The flow pays; the sheet toasts the paid break, clears the
// failed-payment mark and closes. The flow outlives the sheet: a checkout
// still open in the browser when the person closes the sheet is followed,
// and its toast still shows once the break is seen paid.
#pragma once

#include "core/focus/V3SpendFlow.h"

#include "gui/focus/V3NoticeView.h"
#include "gui/kit/QuobiWait.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

class QVBoxLayout;

namespace nv {

class FocusDesk;
class GuardState;
class QuobiWait;
class V3NoticeArt;
class V3NoticeView;

class DeepBreakSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 520;
    static constexpr qreal kArtHeight = 140;

    DeepBreakSheet(std::shared_ptr<V3SpendFlow> flow, FocusDesk& desk, GuardState& guard, std::function<void()> onClose,
                   QWidget* parent = nullptr);

    V3SpendFlow& flow() const { return *m_flow; }
    V3NoticeArt* art() const { return m_art; }
    V3NoticeView* card() const { return m_card; }
    QuobiWait* waiting() const { return m_wait; }
    QWidget* failureView() const { return m_failure; }

    // The end of a paid break, run by the flow once the payment landed.
    static std::function<void(const std::optional<QString>&)> finisher(const std::shared_ptr<V3SpendFlow>& flow,
                                                                      FocusDesk& desk, const QString& lang,
                                                                      std::function<void()> onClose);

    // Tests step the card on their own uptime clock.
    void setUptime(std::function<double()> uptime) { m_uptime = std::move(uptime); }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    enum class Face { none, done, waiting, failure, card };
    void redraw();
    void clearFace();
    void pay();

    std::shared_ptr<V3SpendFlow> m_flow;
    FocusDesk& m_desk;
    GuardState& m_guard;
    std::function<void()> m_onClose;
    std::function<double()> m_uptime;
    V3NoticeArt* m_art = nullptr;
    QVBoxLayout* m_body = nullptr;
    Face m_face = Face::none;
    QPointer<V3NoticeView> m_card;
    QPointer<QuobiWait> m_wait;
    QPointer<QWidget> m_failure;
    QPointer<QWidget> m_done;
    bool m_shown = false;
};

} // namespace nv
