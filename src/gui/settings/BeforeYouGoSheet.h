// Between the wish to remove Norvale and the removal itself: what staying
// keeps and what going involves, and three ways out: lighter limits, keep
// Norvale (Escape), or go on (the wait with the shield on, else the last
// question of an immediate removal). It holds no state; the page carries out
// the three choices. It is drawn whole, as tall as its wrapped facts, so none is cut.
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
    void reject() override;

private:
    struct Parts {
        QWidget* head;
        QWidget* body;
        QWidget* foot;
    };
    static Parts parts(qint64 streak, bool signedIn, bool shield);
    BeforeYouGoSheet(Parts parts, std::function<void()> lighter, std::function<void()> keep,
                     std::function<void()> startWait, QWidget* parent);

    NVButton* m_lighter;
    NVButton* m_keep;
    NVButton* m_startWait;
    QList<QLabel*> m_facts;
    std::function<void()> m_keepAction;
};

} // namespace nv
