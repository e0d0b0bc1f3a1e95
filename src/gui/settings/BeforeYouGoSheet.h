// Between the wish to remove Norvale and the removal itself: what staying
// keeps and what going involves, and three ways out: lighter limits, keep
// Norvale (Escape), or go on (the wait with the shield on, else the last
// question of an immediate removal). It holds no state; the page carries out
// the three choices. It is drawn whole, as tall as its wrapped facts, so none is cut,
// and at a large text size its buttons stand one above the other rather than break a word.
#pragma once

#include "gui/kit/NVFitSheet.h"

#include <functional>

class QLabel;

namespace nv {

class NVButton;

class BeforeYouGoSheet : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 600, kMargin = 24, kSpacing = 16;

    BeforeYouGoSheet(qint64 streak, bool signedIn, bool shield, std::function<void()> lighter,
                     std::function<void()> keep, std::function<void()> startWait, QWidget* parent = nullptr);

    NVButton* lighterButton() const { return m_lighter; }
    NVButton* keepButton() const { return m_keep; }
    NVButton* startWaitButton() const { return m_startWait; }
    QList<QLabel*> factLabels() const { return m_facts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    static Parts parts(qint64 streak, bool signedIn, bool shield);
    BeforeYouGoSheet(Parts parts, std::function<void()> lighter, std::function<void()> keep,
                     std::function<void()> startWait, QWidget* parent);
    // The buttons side by side while each one's words fit its third of `width`, else one above the other.
    void arrangeButtons(int width);

    NVButton* m_lighter;
    NVButton* m_keep;
    NVButton* m_startWait;
    QList<QLabel*> m_facts;
    std::function<void()> m_keepAction;
};

} // namespace nv
