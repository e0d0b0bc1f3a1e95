// The body both money notices of the focus sheets share: the picture band,
// then the spend notice card once the flow holds a priced intent and the desk
// a price list (a waiting indicator before, a failure with one way out when
// no price came, a spinner that closes once paid). The sheet that uses it
// gives its pictures, its card texts, its failure button and what happens
// once the payment landed. The flow outlives the sheet: a checkout still open
// in the browser when the person closes the sheet is followed to its end.
#pragma once

#include "core/focus/V3Intent.h"
#include "core/focus/V3NoticeContent.h"
#include "core/focus/V3Pricing.h"
#include "core/focus/V3SpendFlow.h"
#include "core/kit/V3Words.h"
#include "gui/focus/V3NoticeView.h"
#include "gui/kit/QuobiWait.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace nv {

class FocusDesk;
class V3NoticeArt;

class V3NoticeSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 520;
    static constexpr qreal kArtHeight = 140, kDoneSpinner = 16;

    using Finish = std::function<void(const std::optional<QString>& via)>;

    struct Parts {
        QString background;
        QString quobi;
        // The one button under a failure that came before any notice.
        QString failureKey;
        QString failureName;
        // Whether the closing spinner waits for the card's facts; without
        // them a finished flow shows the waiting indicator until `finish`.
        bool spinnerNeedsCard = false;
        // The card's texts; none when this flow's intent cannot make them.
        std::function<std::optional<V3NoticeContent>(const V3Intent&, const V3Pricing&, const V3Words&)> content;
        // What runs once the payment landed, in the sheet's language.
        std::function<Finish(const QString& lang)> finish;
    };

    V3NoticeSheet(std::shared_ptr<V3SpendFlow> flow, FocusDesk& desk, std::function<void()> onClose, Parts parts,
                  QWidget* parent = nullptr);

    V3SpendFlow& flow() const { return *m_flow; }
    V3NoticeArt* art() const { return m_art; }
    V3NoticeView* card() const { return m_card; }
    QuobiWait* waiting() const { return m_wait; }
    QWidget* failureView() const { return m_failure; }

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
    std::function<void()> m_onClose;
    Parts m_parts;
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
