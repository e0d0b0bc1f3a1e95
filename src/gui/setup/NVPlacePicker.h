// The searchable list of countries, or of one country's regions, shown over
// the first run's place step and the settings' place sheet. "Rather not say"
// always comes first; the current answer is marked where it stands. A region
// list loads through the setup facts desk, with a waiting line while it
// loads and a Try again when it fails. The picker decides nothing: every
// choice, Back and Cancel (Escape) go to the presenting screen, which
// dismisses it or gives it a new route (the typed search stays). Still, it
// draws the same card as a picture: no entry, no load, no focus moves.
#pragma once

#include "core/onboarding/OnboardingModel.h"
#include "core/setup/NVSetupRegions.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace nv {

class AboutYouDesk;
class NVButton;
class NVWaitSlot;
class QuobiWait;

class NVPlacePicker : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 480, kPadH = 24, kPadTop = 12, kPadBottom = 16, kRadius = 28, kBorder = 2;
    static constexpr qreal kListHeight = 430, kTitleSize = 28, kTitleGap = 4, kTitleBelow = 12, kSearchBelow = 8;
    static constexpr qreal kHeaderMin = 44, kSearchMin = 44, kSearchRadius = 14, kSearchText = 16;
    static constexpr qreal kRowMin = 44, kRowPadV = 8, kRowPadH = 4, kRowGap = 10, kRowNameSize = 15, kRowSubSize = 12;
    static constexpr qreal kBlockPad = 16, kBlockGap = 10, kCheck = 13, kBackGap = 4;
    static constexpr qreal kCursorRing = 2;

    struct Actions {
        std::function<void(const std::optional<QString>& code)> chooseCountry;
        std::function<void(const std::optional<NVSetupRegion>& region, const QString& country)> chooseRegion;
        std::function<void()> back;
        std::function<void()> cancel;
    };

    static constexpr int kTitleFocusMs = 150;

    // For a screen drawn as a still: the regions to show and whether the failure block shows.
    struct Still {
        std::optional<NVSetupRegions> regions;
        bool failed = false;
    };

    NVPlacePicker(const NVPlacePickerRoute& route, const NVSetupPlace& current, Actions actions, AboutYouDesk& desk,
                  QWidget* parent = nullptr, std::optional<Still> still = std::nullopt);
    bool still() const { return m_still.has_value(); }

    const NVPlacePickerRoute& route() const { return m_route; }
    // Another list on the same card, for the answer as it now stands; the search text stays.
    void setRoute(const NVPlacePickerRoute& route, const NVSetupPlace& current);
    void setListHeight(qreal height);

    // Loads the route's regions; unless `again`, only when the desk holds none yet.
    void load(bool again);
    bool loading() const { return m_loading; }
    bool failed() const { return m_failed; }

    QLineEdit* search() const { return m_search; }
    QListWidget* list() const { return m_list; }
    QLabel* title() const { return m_title; }
    NVButton* backButton() const { return m_back; }
    NVButton* cancelButton() const { return m_cancel; }
    NVButton* retryButton() const { return m_retry; }
    QWidget* failureBlock() const { return m_failure; }
    QuobiWait* waiting() const;

    // Whether a name passes the search: trimmed of spaces and tabs, found
    // anywhere in it, ignoring case and accents.
    static bool matches(const QString& name, const QString& query);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuild();
    void filter();
    void fitList();
    void choose(QListWidgetItem* item);
    void showStatus();
    std::optional<NVSetupRegions> regions() const;

    NVPlacePickerRoute m_route;
    NVSetupPlace m_current;
    Actions m_actions;
    AboutYouDesk& m_desk;
    std::optional<Still> m_still;
    qreal m_listHeight = kListHeight;
    bool m_loading = false;
    bool m_failed = false;
    NVButton* m_back;
    NVButton* m_cancel;
    QLabel* m_title;
    QLabel* m_countryName;
    QWidget* m_searchBox;
    QLineEdit* m_search;
    QListWidget* m_list;
    QWidget* m_failure;
    NVButton* m_retry;
    NVWaitSlot* m_waitSlot;
};

} // namespace nv
