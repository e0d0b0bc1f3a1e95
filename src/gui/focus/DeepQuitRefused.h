// The answer to a quit asked for during a Deep Focus session: a small
// window saying that Norvale stays open and until when, with one button.
#pragma once

#include <QDateTime>
#include <QDialog>

#include <optional>

namespace nv {

class V3Button;

class DeepQuitRefused : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 380;

    DeepQuitRefused(const std::optional<QDateTime>& endsAt, QWidget* parent = nullptr);

    QString line() const { return m_line; }
    V3Button* okButton() const { return m_ok; }

    // Shows it over `parent` (or on its own), once at a time.
    static void present(const std::optional<QDateTime>& endsAt, QWidget* parent);

private:
    QString m_line;
    V3Button* m_ok;
};

} // namespace nv
