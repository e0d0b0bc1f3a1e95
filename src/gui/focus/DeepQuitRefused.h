// The answer to a quit asked for during a Deep Focus session: a small
// window saying that Norvale stays open and until when, with one button.
#pragma once

#include "gui/kit/NVFitSheet.h"

#include <QDateTime>
#include <QPointer>

#include <optional>

namespace nv {

class V3Button;

class DeepQuitRefused : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr int kWidth = 380;

    DeepQuitRefused(const std::optional<QDateTime>& endsAt, QWidget* parent = nullptr);

    QString line() const { return m_line; }
    V3Button* okButton() const { return m_ok; }

    // Shows it over `parent` (or on its own), once at a time.
    static void present(const std::optional<QDateTime>& endsAt, QWidget* parent);
    // Closes the one shown, once the session is over and its words are no longer true.
    static void dismiss();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DeepQuitRefused(Parts parts, const std::optional<QDateTime>& endsAt, QWidget* parent);
    static QPointer<DeepQuitRefused>& shown();

    QString m_line;
    V3Button* m_ok;
};

} // namespace nv
