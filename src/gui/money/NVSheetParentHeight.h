// The height of the window a sheet was opened over, kept current while that
// window is resized, and the height the spend notice may use from it and the
// screen. The probe follows its sheet's parent window; it draws nothing.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class NVSheetParentHeight : public QObject {
    Q_OBJECT
public:
    // `report` hears the parent window's height once at once and again on
    // every change; a sheet without a parent window reports nothing.
    NVSheetParentHeight(QWidget* sheet, std::function<void(qreal)> report);

    std::optional<qreal> height() const { return m_height; }

    // The room the notice may take: the screen's visible height less 120 (at
    // least 480; 680 without a screen), and no more than the parent's height
    // less 16 (at least 400).
    static qreal noticeHeightLimit(std::optional<qreal> screenVisibleHeight, std::optional<qreal> parentHeight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void write(qreal height);

    QPointer<QWidget> m_parent;
    std::function<void(qreal)> m_report;
    std::optional<qreal> m_height;
};

} // namespace nv
