// The caption under a screen-time number that says whether it counts this
// computer or all devices, with an information button whose popover explains
// how the numbers are counted. Its texts follow the mascot's language.
#pragma once

#include "core/todaydesks/NVNumberNote.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

class QLabel;

namespace nv {

class NVNumberNoteLine : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtonSide = 24;
    static constexpr qreal kSymbolSize = 12;
    static constexpr int kPopoverWidth = 360;

    NVNumberNoteLine(NVFigure figure, bool shared, QWidget* parent = nullptr);

    bool isOpen() const;
    void setOpen(bool open);
    QLabel* caption() const { return m_caption; }
    QAbstractButton* infoButton() const { return m_button; }
    // The explanation while it is up.
    QWidget* popover() const { return m_popover; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retext();
    void fitCaption();
    QString language() const;

    NVFigure m_figure;
    bool m_shared;
    QLabel* m_caption;
    QAbstractButton* m_button;
    QPointer<QWidget> m_popover;
};

} // namespace nv
