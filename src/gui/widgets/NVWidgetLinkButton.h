// A widget's tappable area: a rounded button that hands its address to the
// host (the application's own address handler in a preview, the desktop's
// scheme handler in the widget program). Reached by Tab; Space or a click opens it.
#pragma once

#include "gui/widgets/NVWidgetLabel.h"
#include "gui/widgets/NVWidgetPalette.h"

#include <QAbstractButton>
#include <QUrl>

#include <functional>

namespace nv {

using NVWidgetOpen = std::function<void(const QUrl&)>;

class NVWidgetLinkButton : public QAbstractButton {
    Q_OBJECT
public:
    struct Look {
        QColor fill;      // transparent: no fill
        QColor outline;   // transparent: no outline
        QColor text;
        qreal minHeight = 36;
    };
    NVWidgetLinkButton(const QUrl& url, const QString& label, const QString& spoken, const Look& look,
                       NVWidgetOpen open, QWidget* parent = nullptr);

    // The label shrinks down to this share of its size before it is cut.
    static constexpr qreal kLeastScale = 0.8;

    const QUrl& url() const { return m_url; }
    // The label as drawn at the button's size now, and its font and line in a box.
    QString drawnText() const;
    NVWidgetLabel::Drawn drawnLabel(QSize box) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QUrl m_url;
    Look m_look;
};

} // namespace nv
