// The home page's update banner bound to the updater: it shows the card while
// a newer release is on offer, unless the person put that version off and
// the updater rests; "Later" remembers the version put off across launches.
// It never checks, downloads or talks to the engine itself.
#pragma once

#include <QPointer>
#include <QWidget>

namespace nv {

class HomeUpdateBannerView;
class Prefs;
class Updater;

class HomeUpdateBanner : public QWidget {
    Q_OBJECT
public:
    static const QString kLaterKey;
    // The home page's side column that holds it.
    static constexpr qreal kSideWidth = 320, kSidePadding = 24;

    HomeUpdateBanner(Updater& updater, Prefs* prefs = nullptr, QWidget* parent = nullptr);

    // Whether the card shows for the updater's state and the version put off.
    static bool shows(const Updater& updater, const QString& later);
    HomeUpdateBannerView* card() const { return m_card; }
    bool showing() const;

    // A page with the banner in its side column beside `main`, which it adopts.
    static QWidget* besideMain(QWidget* main, Updater& updater);

private:
    void refresh();
    Prefs& prefs() const;

    QPointer<Updater> m_updater;
    Prefs* m_prefs;
    HomeUpdateBannerView* m_card = nullptr;
};

} // namespace nv
