// A page of the main window: a vertical scroll area whose content column is
// padded, at most 1264 points wide and centred, on the page background,
// named for assistive technologies. The first time a page of a name comes
// on screen in a run, the time from making it to that moment goes to the
// diagnostics sender (which drops it unless the person allows diagnostics).
#pragma once

#include "gui/design/Color.h"

#include <QScrollArea>

#include <optional>

class QVBoxLayout;

namespace nv {

class NVScreen : public QScrollArea {
    Q_OBJECT
public:
    static constexpr qreal kMaxWidth = 1264;
    static constexpr qreal kPadH = 32, kPadTop = 24, kPadBottom = 48;

    explicit NVScreen(const QString& label, std::optional<Color> background = std::nullopt,
                      QWidget* parent = nullptr);

    // The page's content goes here, top to bottom.
    QVBoxLayout* content() const { return m_content; }
    QWidget* column() const { return m_column; }
    // The column takes the width it is given, up to its cap, from the top
    // leading corner instead of standing centred at its own width.
    void alignLeading();
    // The content is at most `width` wide. The column itself takes the cap: a
    // vertical layout measures a child's wrapped height at the whole width,
    // whatever the child's own maximum, and would then give it too little.
    void capContent(qreal width);

    // "Block list" times as block_list.
    static QString timingKey(const QString& label);
    // Milliseconds since boot when the page was made.
    qint64 madeAt() const { return m_madeAt; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void timeFirstShowing();
    QString m_label;
    qint64 m_madeAt;
    QWidget* m_column;
    QVBoxLayout* m_content;
};

} // namespace nv
