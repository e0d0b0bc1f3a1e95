// A text of the mascot screens that a person can select and copy by mouse
// and keyboard (a refusal's sentence, a checkout address): a mascot style
// at the user's text size in one colour of the world's colour set, plain
// text, wrapping. With a line limit it shows at most that many lines and
// cuts the text in its middle to fit them, the cut found by a text layout
// that may break anywhere (an address has no spaces).
#pragma once

#include "gui/design/QuobiColors.h"
#include "gui/design/QuobiTextStyle.h"

#include <QLabel>

namespace nv {

class QuobiSelectableText : public QLabel {
    Q_OBJECT
public:
    QuobiSelectableText(const QString& text, const QuobiTextStyle& style, QuobiColors::Field ink,
                        QWidget* parent = nullptr);

    // At most this many lines, the middle of the text left out (0: no limit).
    void setMiddleElided(int maxLines);
    const QString& fullText() const { return m_full; }

    // The lines a text takes at a width in a font, broken anywhere, with its
    // middle replaced by an ellipsis where it would take more than `maxLines`.
    static QStringList middleElidedLines(const QString& text, const QFont& font, qreal width, int maxLines);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();
    void fit(int width);

    QString m_full;
    QuobiTextStyle m_style;
    QuobiColors::Field m_ink;
    int m_maxLines = 0;
};

} // namespace nv
