// The test edition asks its tester to agree before anything else: the
// agreement's version, a link to read it, Agree (which keeps the version and
// the time) and Decline (which shows the declined screen).
#pragma once

#include "gui/demo/TesterScreen.h"

#include <QDateTime>

#include <functional>

namespace nv {

class TestBuildDesk;

class TesterAgreementScreen : public TesterScreen {
    Q_OBJECT
public:
    // The built-in page, when the engine's legal view names none.
    static QUrl builtInURL();

    TesterAgreementScreen(TestBuildDesk& desk, const QUrl& agreement, std::function<QDateTime()> now,
                          QWidget* parent = nullptr);
    NVButton* agreeButton() const { return firstButton(); }
    NVButton* declineButton() const { return secondButton(); }
};

} // namespace nv
