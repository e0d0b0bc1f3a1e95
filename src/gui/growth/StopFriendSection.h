// The stop-friend section of the settings' advanced page: a trusted friend
// whom the server tells by e-mail when protection stops. It shows the sign-in
// row, the wait of the first load, the failed first load (with Try again
// unless the engine is too old), the form to name the friend, the named
// friend with Remove, or the row that says naming is not open yet; a later
// failure adds its line under the face. Typing never rebuilds the face.
#pragma once

#include "core/growth/NVGrowthIssue.h"
#include "core/growth/NVStopFriend.h"
#include "gui/growth/GrowthRebuild.h"

#include <QWidget>

class QVBoxLayout;

namespace nv {

class NVButton;
class NVField;
class StopFriendDesk;

class StopFriendSection : public QWidget {
    Q_OBJECT
public:
    enum class Face { signIn, loading, failed, form, friend_, notYet };

    static constexpr qreal kFormGap = 8, kFormPad = 12, kFieldsGap = 12, kFieldsMax = 520, kIssueGap = 8,
                           kGlyphSize = 12, kPrivacySize = 12, kWaitPad = 8;
    static const QString kEmailPrompt;

    StopFriendSection(bool signedIn, StopFriendDesk& desk, QWidget* parent = nullptr);

    void setSignedIn(bool signedIn);
    Face face() const { return m_face; }
    NVField* emailField() const { return m_email; }
    NVField* nameField() const { return m_name; }
    NVButton* sendButton() const { return m_send; }
    NVButton* removeButton() const;
    NVButton* retryButton() const;
    // The issue line's text under the face, empty without one.
    QString issueLine() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What the face shows besides the typed fields; typing changes none of it.
    struct Shown {
        Face face = Face::signIn;
        bool busy = false;
        std::optional<NVGrowthIssue> issue;
        std::optional<NVStopFriend> info;
        bool operator==(const Shown&) const = default;
    };
    Face faceNow() const;
    Shown shownNow() const;
    void follow(bool force = false);
    void build();
    QWidget* row(const QString& title, const QString& line, QWidget* trailing = nullptr);
    QWidget* form();
    QWidget* issueWidget(const QString& text);

    bool m_signedIn;
    StopFriendDesk& m_desk;
    QVBoxLayout* m_rows;
    Face m_face = Face::signIn;
    GrowthRebuild<Shown> m_rebuild;
    NVField* m_email = nullptr;
    NVField* m_name = nullptr;
    NVButton* m_send = nullptr;
};

} // namespace nv
