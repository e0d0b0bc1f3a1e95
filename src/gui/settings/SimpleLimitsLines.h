// The lines under the daily limits on the limits page: the Shorts and Reels
// rule, a link to the wallet's spending limits when the wallet can run, and
// the row that opens the advanced limits page.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class GuardState;
class NVRunsText;
class SettingsNavRow;

class SimpleLimitsLines : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 12, kPadH = 16, kRadius = 14;

    SimpleLimitsLines(GuardState& state, std::function<void()> goAdvanced, std::function<void()> goWallet,
                      QWidget* parent = nullptr);

    // Whole minutes of the Shorts and Reels allowance, at least 1; none when
    // the engine's number is unusable.
    static std::optional<qint64> shortsMinutes(double seconds);

    NVRunsText* rule() const { return m_rule; }
    QWidget* walletLink() const { return m_wallet; }
    SettingsNavRow* advancedRow() const { return m_advanced; }

private:
    void refresh();

    GuardState& m_state;
    NVRunsText* m_rule;
    QWidget* m_wallet;
    SettingsNavRow* m_advanced;
};

} // namespace nv
