// What the spend sheet shows for each phase of its flow: the picker of
// minutes, the wait for the price, the notice with its picture band, a
// refused question, and the messages of a payment made in the browser.
// Button presses become flow operations; the notice view is kept (and given
// its new model and phase) while the flow stays in its notice, so its clock
// and first showing survive every change.
#pragma once

#include "core/wallet/SpendFlow.h"
#include "gui/money/NVSpendNotice.h"
#include "gui/kit/V3NoticeArt.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace nv {

class SpendSheetBody : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 560;
    static constexpr qreal kArtHeight = 120;

    SpendSheetBody(SpendFlow& flow, qreal noticeHeightLimit, std::function<void()> close, std::function<void()> done,
                   QWidget* parent = nullptr);

    void setNoticeHeightLimit(qreal limit);
    // The notice's room for a height limit: the limit less the band and
    // margins, never under 320.
    static qreal noticeRoom(qreal noticeHeightLimit);

    NVSpendNotice* notice() const { return m_notice; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void refresh();
    QWidget* pick();
    QWidget* option(const SpendOptionData& option);
    QWidget* working();
    QWidget* failed(const QString& text, bool askAgain);
    QWidget* message(const QString& text, const QString& button, std::function<void()> action, bool waitsForPay);
    QWidget* noticeView();
    static V3NoticeArt* noticeArt(bool spent, QWidget* parent);
    QWidget* notNow(QWidget* parent);
    void show(QWidget* view);

    SpendFlow& m_flow;
    qreal m_limit;
    std::function<void()> m_close;
    std::function<void()> m_done;
    QVBoxLayout* m_layout = nullptr;
    QPointer<QWidget> m_view;
    QPointer<NVSpendNotice> m_notice;
    QPointer<V3NoticeArt> m_art;
    bool m_artSpent = false;
    SpendFlow::Phase m_shownPhase = SpendFlow::Phase::pick();
    std::optional<SpendOptionData> m_shownChosen;
};

} // namespace nv
