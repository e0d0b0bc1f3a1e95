// A row that leads to another settings page: an optional icon plate, the
// title with an optional summary under it, and a chevron at the end. The
// whole row takes clicks, Space, Return and Enter, and reads as one button
// named by its title and summary.
#pragma once

#include "core/shell/NVSettingsPage.h"
#include "gui/kit/NVPressable.h"

#include <functional>
#include <optional>

namespace nv {

class NVRunsText;

class SettingsNavRow : public NVPressable {
    Q_OBJECT
public:
    static constexpr qreal kMinHeight = 52, kSpacing = 12, kLineGap = 2, kPlate = 34, kChevron = 13, kPadV = 8;

    SettingsNavRow(const QString& title, const std::optional<QString>& sub, const std::optional<QString>& icon,
                   std::function<void()> action, QWidget* parent = nullptr);

    QString title() const;
    // Empty or none: no second line.
    void setTitle(const QString& title);
    void setSub(const std::optional<QString>& sub);
    std::optional<QString> sub() const;
    bool hasPlate() const { return m_plate != nullptr; }
    // The page the row opens, when it opens one (focus returns to it on the way back).
    std::optional<NVSettingsPage> leadsTo() const { return m_leadsTo; }
    void setLeadsTo(NVSettingsPage page) { m_leadsTo = page; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void updateAccessibleName();

    QWidget* m_plate = nullptr;
    std::optional<NVSettingsPage> m_leadsTo;
    NVRunsText* m_title;
    NVRunsText* m_sub;
};

} // namespace nv
