// The home page's update card drawn from plain values: the mascot, "Norvale
// <version> is ready" over the running version, the update's progress while
// it runs or the reason it failed, and the update and later buttons while
// nothing runs. It knows nothing of the updater.
#pragma once

#include "core/install/Updater.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace nv {

class NVButton;
class QuobiWait;

class HomeUpdateBannerView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPadding = 12, kRadius = 14, kSpacing = 12, kTextSpacing = 2, kArt = 56;
    static constexpr qreal kButtonsMinWidth = 300, kButtonSpacing = 8;

    HomeUpdateBannerView(const QString& version, const QString& mine, const Updater::Phase& phase,
                         std::function<void()> onUpdate, std::function<void()> onLater, QWidget* parent = nullptr);

    void set(const QString& version, const QString& mine, const Updater::Phase& phase);

    // The line under the header for a phase; empty when none shows.
    static QString phaseLine(const Updater::Phase& phase);

    QLabel* title() const { return m_title; }
    QLabel* line() const { return m_line; }
    // The line under the header as shown: the waiting indicator's or the failure's.
    QString phaseText() const;
    QLabel* failureLabel() const { return m_failure; }
    QuobiWait* wait() const { return m_wait; }
    bool phaseShown() const;
    bool buttonsShown() const;
    NVButton* updateButton() const { return m_update; }
    NVButton* laterButton() const { return m_later; }

private:
    QLabel* m_title;
    QLabel* m_line;
    QuobiWait* m_wait;
    QLabel* m_failure;
    QWidget* m_buttons;
    NVButton* m_update;
    NVButton* m_later;
};

} // namespace nv
