// The settings section of what the person answered during setup: gender, age
// band, place, the about-me facts and the other-apps switch, the category
// levels and the display name, each with a way to change or remove it. It
// changes nothing itself but through the desks, and opens the answers,
// about-me, age and place sheets.
#pragma once

#include "core/setup/NVSetupAnswers.h"
#include "core/setupdesks/AboutMeDesk.h"
#include "gui/design/NVRoleKey.h"
#include "gui/setup/SetupAnswersSheet.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace nv {

class CategoryDesk;
class GuardState;
class NVButton;
class OtherAppsDesk;
class NVSettingsSection;
class Prefs;
class SetupDesk;

class SetupAnswersSection : public QWidget {
    Q_OBJECT
public:
    SetupAnswersSection(SetupDesk& desk, CategoryDesk& categories, SetupAnswersSheet::Limits limits,
                        std::function<qint64()> engineVersion, QWidget* parent = nullptr);

    // The levels as "Category: Level" parts joined with " · ", the engine's level first.
    static QString summary(const SetupDesk& desk, const CategoryDesk& categories, const QMap<QString, qint64>& levels);
    // The line about where the answers are: pending, sent, or the account's message.
    static std::optional<QString> statusLine(const SetupDesk& desk);

    // The about-me row (which opens its sheet) and the other-apps switch, for
    // the account of `state`.
    struct AboutMe {
        GuardState& state;
        AboutMeDesk& about;
        OtherAppsDesk& other;
    };
    void showAboutMe(AboutMe aboutMe);
    // The one line of birth year, city and phone, from the answers or the account.
    static std::optional<QString> aboutMeSummary(const SetupDesk& desk, const AboutMeDesk& about);
    // What the about-me row says of its reading of the account, while signed in.
    static std::optional<QString> checkLine(bool signedIn, NVAboutMeCheck check);

    void openAnswers();
    void openAboutMe();
    void openAge();
    void openPlace();
    QDialog* openSheet() const { return m_sheet; }
    // A row's control by its object name ("nv.set.gender.remove" and the like).
    NVButton* button(const QString& name) const;

protected:
    bool event(QEvent* event) override;

private:
    void rebuild();
    void fillRows();
    void present(QDialog* sheet);
    void addRow(const QString& title, const std::optional<QString>& sub, bool divider, QWidget* trailing);
    void addLine(const QString& text, NVRoleKey ink, qreal size, const QString& name);
    void addAboutMeRows();
    // Each time the section comes on screen: the live levels, the account's facts, a waiting switch.
    void appeared();
    // Clears birth year, city and phone: in the answers when there are any, else on the account.
    void removeAboutMe(const std::optional<NVSetupAnswers>& answers);

    SetupDesk& m_desk;
    CategoryDesk& m_categories;
    SetupAnswersSheet::Limits m_limits;
    std::function<qint64()> m_engineVersion;
    bool m_nameRemoved = false;
    // The outcome of the last removal, in place of the check line until Change is pressed.
    std::optional<QString> m_aboutNote;
    bool m_shownLinked = false;
    NVSettingsSection* m_section;
    QWidget* m_host;
    QVBoxLayout* m_rows;
    QPointer<QDialog> m_sheet;
    std::optional<AboutMe> m_aboutMe;
};

} // namespace nv
