// The head of every settings page but the first: a back button named after
// the page above (it also answers Escape), then the page's own title as a
// heading.
#pragma once

#include "core/shell/NVSettingsPage.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

namespace nv {

class NVRunsText;

class SettingsPageHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 8, kPadBottom = 20;

    SettingsPageHeader(NVSettingsPage page, std::function<void()> back, QWidget* parent = nullptr);

    QAbstractButton* backButton() const { return m_back; }
    NVRunsText* title() const { return m_title; }

private:
    QAbstractButton* m_back;
    NVRunsText* m_title;
};

} // namespace nv
