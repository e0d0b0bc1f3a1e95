// What the application asks of the desktop once the engine is installed:
// leave to post notifications and its login item. This desktop asks no
// notification permission, so the question counts as decided as soon as it
// is put; the login item is the autostart entry. Both answers are kept in
// the preferences and only ever go from false to true. GUI thread.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace nv {

class Prefs;

class PermissionDesk : public QObject {
    Q_OBJECT
public:
    static const QString kAnswered;
    static const QString kLoginExplained;

    struct Backend {
        // Writes the login item; blocks, so it runs off the GUI thread.
        std::function<void()> registerLoginItem;
        std::function<bool()> loginItemEnabled;
        static Backend live();
    };

    PermissionDesk(Prefs& prefs, Backend backend = Backend::live(), QObject* parent = nullptr);
    static PermissionDesk& shared();

    bool answered() const { return m_answered; }
    bool loginExplained() const { return m_loginExplained; }
    bool justAnswered() const { return m_justAnswered; }
    // Never true here: no prompt is ever waited for.
    bool asking() const { return false; }

    void allowNotifications();
    // The explainer's Not now: the question counts as answered in this run
    // without asking anything, and the login item is registered all the same.
    void answerUnasked();
    void checkAnswer() {}
    void leftExplainer();
    // Writes the login item in the background; `written` runs here once it is.
    void registerLoginItem(bool explained, std::function<void()> written = {});
    // The start-up pass.
    void launch();

Q_SIGNALS:
    void changed();

private:
    void noteAnswered(bool now);

    Prefs& m_prefs;
    Backend m_backend;
    bool m_answered = false;
    bool m_loginExplained = false;
    bool m_justAnswered = false;
};

} // namespace nv
