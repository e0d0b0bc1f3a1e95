// The top of the menu-bar panel: the brand medallion, "Today · HH:mm" and
// the protection tag (protected, or off while the engine is not answering
// or its health report raises an alarm).
#pragma once

#include <QDateTime>
#include <QWidget>

class QLabel;

namespace nv {

class NVStateTag;

class MenuBarHeader : public QWidget {
    Q_OBJECT
public:
    MenuBarHeader(bool stacked, QWidget* parent = nullptr);
    void update(const QDateTime& now, bool protectedNow);

    QLabel* title() const { return m_title; }
    NVStateTag* tag() const { return m_tag; }

private:
    QLabel* m_title;
    NVStateTag* m_tag;
};

} // namespace nv
