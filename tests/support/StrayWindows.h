// Watches every widget of the program for one shown as a window of its own
// and later put into another widget: made without a parent and shown before
// it was placed. On a desktop that window flashes up, and whatever the window
// code did to it as a window (placing it on the screen) may follow it into
// its page. Each fault is one line naming the widget and where it went.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace nv::test {

class StrayWindows : public QObject {
public:
    StrayWindows();
    ~StrayWindows() override;

    // The widgets seen so far, one line each.
    const QStringList& faults() const { return m_faults; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<QWidget>> m_shownAsWindows;
    QStringList m_faults;
};

} // namespace nv::test
