// The first page of the settings tab: one card of rows, one per main area,
// each with a one-line summary of that area's state, leading to its page.
#pragma once

#include "core/account/AccountInfo.h"
#include "core/shell/NVSettingsPage.h"
#include "gui/design/NVAppearance.h"

#include <QDateTime>
#include <QMap>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class GuardState;
class SettingsNavRow;

class SettingsFirstPage : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 16, kRadius = 14;

    // What the summaries read of the protection state.
    struct Facts {
        bool engineRunning = false;
        bool healthAlarm = false;
        bool selfTestFailed = false; // the last self-test failed
        double ytDaily = 0; // seconds
        double igDaily = 0;
        std::optional<QDateTime> focusUntil;
        // The end of the Deep Focus session that runs, if one does (the focus desk's).
        std::optional<QDateTime> deepUntil;
        AccountInfo account;
        // A build (or engine) without accounts says so on the account page alone.
        bool accountsInBuild = true;
        static Facts of(const GuardState& state);
    };

    SettingsFirstPage(GuardState& state, std::function<void(NVSettingsPage)> go, QWidget* parent = nullptr);

    // The line under a page's row; none for a page without one.
    static std::optional<QString> sub(NVSettingsPage page, const Facts& facts, const QString& language,
                                      NVAppearance::Mode mode, const QDateTime& now);

    SettingsNavRow* row(NVSettingsPage page) const { return m_rows.value(page); }

private:
    // Titles and summaries again, after the state, the language or the look changed.
    void refresh();

    GuardState& m_state;
    QMap<NVSettingsPage, SettingsNavRow*> m_rows;
};

} // namespace nv
