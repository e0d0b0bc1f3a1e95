// The sheet in which a person edits the about-me facts: birth year, city,
// contact phone and the other-apps switch. It fills itself from the setup
// answers (else the account's facts), asks the account for fresh facts as it
// opens without overwriting what the person has begun to type, and on Save
// writes the facts into the setup answers or sends what changed to the
// account. It closes 0.8 seconds after its saved line.
#pragma once

#include "core/account/NVAboutMe.h"
#include "gui/kit/NVFitSheet.h"

#include <functional>
#include <optional>

namespace nv {

class AboutMeDesk;
class GuardState;
class NVField;
class NVMenuField;
class NVRunsText;
class NVSetupCheckbox;
class OtherAppsDesk;
class SetupDesk;
class V3Button;

class AboutMeSheet : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 520, kPadding = 24, kSpacing = 12;
    static constexpr int kCloseMs = 800;

    struct Desks {
        SetupDesk& setup;
        OtherAppsDesk& other;
        AboutMeDesk& about;
        std::function<qint64()> engineVersion;
        QString region; // the computer's region, for phone numbers in national form
    };

    AboutMeSheet(GuardState& state, Desks desks, QWidget* parent = nullptr);

    NVAboutMe form() const;
    const NVAboutMe& start() const { return m_start; }
    std::optional<QString> problem() const { return m_problem; }
    std::optional<QString> saved() const { return m_saved; }
    bool working() const { return m_working; }

    NVMenuField* yearField() const { return m_year; }
    NVField* cityField() const { return m_city; }
    NVField* phoneField() const { return m_phone; }
    NVSetupCheckbox* otherAppsBox() const { return m_otherApps; }
    V3Button* saveButton() const { return m_save; }
    V3Button* cancelButton() const { return m_cancel; }

    void save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    AboutMeSheet(Parts parts, GuardState& state, Desks desks, QWidget* parent);
    NVAboutMe shown() const;
    void setForm(const NVAboutMe& form);
    void done();
    void render();
    bool signedIn() const;

    GuardState& m_state;
    Desks m_desks;
    NVAboutMe m_start;
    std::optional<QString> m_problem, m_saved;
    bool m_loaded = false;
    bool m_working = false;

    NVMenuField* m_year;
    NVField* m_city;
    NVField* m_phone;
    NVSetupCheckbox* m_otherApps;
    NVRunsText* m_checking;
    NVRunsText* m_problemText;
    NVRunsText* m_savedText;
    V3Button* m_cancel;
    V3Button* m_save;
};

} // namespace nv
