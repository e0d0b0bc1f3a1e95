// The help page's support and legal card: help, writing to support, the
// support address, the seller, complaints (in the application when the
// engine takes them, else on the web), the block lists, suggesting a site,
// contact, the Board and the dark-pattern audit when the legal view names
// them, and the legal links, the open-source notices and the version line.
#pragma once

#include "gui/settings/SettingsRowsSection.h"
#include "gui/settings/SettingsSections.h"

namespace nv {

class SupportDesk;

class SupportSection : public SettingsRowsSection {
    Q_OBJECT
public:
    SupportSection(SettingsPageParts& page, SupportDesk& support, QWidget* parent = nullptr);

    // The complaint row's action: the in-app form, or the web form.
    void makeComplaint();

protected:
    QString title() const override;
    void fill(NVSettingsSection& section) override;

private:
    QString drawnKey() const;
    GuardState& m_state;
    std::function<void(const SettingsSheet&)> m_open;
    SupportDesk& m_support;
};

} // namespace nv
