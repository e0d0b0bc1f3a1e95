// The card row shown while signed out once the block list is full: how many
// sites this computer keeps without an account and, where this build has
// accounts, that signing in adds more, with a button to sign in.
#pragma once

#include <QWidget>

#include <functional>

class QLabel;

namespace nv {

class NVButton;

class BlockListCapRow : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPadding = 12, kRadius = 14, kSpacing = 12, kLineSpacing = 4;

    BlockListCapRow(int cap, bool canSignIn, std::function<void()> signIn, QWidget* parent = nullptr);

    QLabel* lead() const { return m_lead; }
    // None in a build without accounts.
    QLabel* text() const { return m_text; }
    NVButton* signInButton() const { return m_signIn; }

private:
    QLabel* m_lead = nullptr;
    QLabel* m_text = nullptr;
    NVButton* m_signIn = nullptr;
};

} // namespace nv
