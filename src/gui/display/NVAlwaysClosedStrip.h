// Shorts, Reels and TikTok: closed always, not for minutes and not for
// money, with how many tries to play one failed today.
#pragma once

#include <QWidget>

namespace nv {

class NVAlwaysClosedStrip : public QWidget {
    Q_OBJECT
public:
    explicit NVAlwaysClosedStrip(qint64 attemptsToday, QWidget* parent = nullptr);

    // The line under the heading, always in English.
    static QString footnote(qint64 attemptsToday);

protected:
    bool event(QEvent* event) override;

private:
    void recolour();
};

} // namespace nv
