// Changes the age band of the about-you answers after setup: five chips, one
// always chosen; Save hands a changed band to the setup desk.
#pragma once

#include "core/setup/NVSetupAge.h"
#include "gui/setup/SetupAboutSheet.h"

#include <QList>

namespace nv {

class NVAboutChip;
class NVAboutChipRow;
class SetupDesk;

class SetupAgeSheet : public SetupAboutSheet {
    Q_OBJECT
public:
    struct Band {
        NVSetupAge age;
        QString title; // with an en dash, the same in every language
        QString spoken;
    };
    static const QList<Band>& bands();
    // The band the stored answers hold; "rather not say" when they hold none
    // or their about-you answers are off.
    static NVSetupAge stored(const SetupDesk& desk);

    explicit SetupAgeSheet(SetupDesk& desk, QWidget* parent = nullptr);

    NVSetupAge age() const { return m_age; }
    void choose(NVSetupAge age);
    QList<NVAboutChip*> chips() const;

protected:
    void store() override;

private:
    SetupDesk& m_desk;
    NVSetupAge m_age;
    NVAboutChipRow* m_row;
};

} // namespace nv
