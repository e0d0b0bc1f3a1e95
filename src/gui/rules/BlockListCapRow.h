// The card row shown while signed out once the block list is full: how many
// sites this computer keeps without an account, and a button to sign in.
#pragma once

#include <QWidget>

#include <functional>

namespace nv {

class BlockListCapRow : public QWidget {
    Q_OBJECT
public:
    BlockListCapRow(int cap, std::function<void()> signIn, QWidget* parent = nullptr);
};

} // namespace nv
