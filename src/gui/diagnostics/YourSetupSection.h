// The your-setup section of the protection page: the self-test with its
// last result and a button to run it now, what the filter covers, the fixed
// table of features with how far each works here, and the known ways around
// the filter with a link to the maker's explanation. Only the self-test row
// is live; the language change draws the whole section again.
#pragma once

#include <QWidget>

namespace nv {

class GuardState;
class ProtectionTestDesk;
class SelfTestRow;

class YourSetupSection : public QWidget {
    Q_OBJECT
public:
    static const QString kHowItWorksPath;

    YourSetupSection(GuardState& state, ProtectionTestDesk& test, QWidget* parent = nullptr);

    SelfTestRow* selfTest() const { return m_selfTest; }

private:
    SelfTestRow* m_selfTest = nullptr;
};

} // namespace nv
