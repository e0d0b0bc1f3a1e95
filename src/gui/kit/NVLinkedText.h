// A sentence in which given titles are links: the first occurrence of each
// title (case-sensitive) is set in the semibold face, in the text colour and
// underlined, and opens its address in the browser. A title that does not
// occur is left out. Everything else stays plain text. Tab reaches the
// sentence, which shows the focus ring round it, and goes between its links;
// Return or Space opens the link that has the keys, ahead of any default
// button of the screen around it.
#pragma once

#include "gui/design/NVTextStyle.h"

#include <QLabel>
#include <QList>
#include <QPair>
#include <QUrl>

namespace nv {

class NVLinkedText : public QLabel {
    Q_OBJECT
public:
    using Links = QList<QPair<QString, QUrl>>;

    NVLinkedText(const QString& text, const Links& links, const NVTextStyle& style, QWidget* parent = nullptr);

    // The sentence as escaped rich text with the found titles as anchors.
    static QString html(const QString& text, const Links& links, const QColor& ink, const QString& linkFamily);
    // The titles that became links, in the order they stand in the text.
    static QStringList linked(const QString& text, const Links& links);
    // The title of the link that has the keys, else empty.
    QString focusedLink() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void render();
    QString m_text;
    Links m_links;
};

} // namespace nv
