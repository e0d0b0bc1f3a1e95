// One house ad for the person, in the Today page's side column and on the
// progress page: the heading, the picture, the title and text, Open (the
// link in the browser) and Hide (for good; the next ad that fits shows). It
// works out on every change which ad fits (online, house ads on, not hidden,
// old enough) and asks the desk to refresh each time it comes on screen.
// With nothing to show it keeps no height.
#pragma once

#include "core/growth/NVHouseAd.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace nv {

class HouseAdsDesk;
class V3Button;

class HouseAdCard : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPad = 16, kGap = 8, kRowGap = 12, kTextGap = 4, kPicture = 72, kPictureRadius = 16,
                           kRadius = 22, kBelow = 20;

    // The facts the card reads besides the desk; the application's own when empty.
    struct Sources {
        std::function<bool()> online;
        std::function<std::optional<qint64>()> setupBirthYear;
        std::function<std::optional<qint64>()> aboutBirthYear;
        std::function<int()> year;
    };

    explicit HouseAdCard(HouseAdsDesk& desk, Sources sources = {}, QWidget* parent = nullptr);

    // The ad on screen, if any.
    const std::optional<NVHouseAd>& shown() const { return m_shown; }
    bool showsPicture() const;
    V3Button* openButton() const;
    V3Button* hideButton() const;
    // Redraws from the sources (they have their own change signals in the application).
    void follow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();

    HouseAdsDesk& m_desk;
    Sources m_sources;
    QVBoxLayout* m_column;
    std::optional<NVHouseAd> m_shown;
    QString m_shownKey;
};

} // namespace nv
