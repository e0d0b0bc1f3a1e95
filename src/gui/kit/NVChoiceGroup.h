// The selection and keyboard of a group of choice buttons, the way a
// desktop radio group works: the group is one stop of the Tab chain (the
// chosen button, else the first), the arrow keys move to the neighbour and
// choose it, Home and End go to the ends, Space or Return chooses the
// focused one, and a click chooses. Choosing the chosen one again keeps it;
// nothing ever returns the group to no choice but the caller.
#pragma once

#include "gui/kit/NVChoice.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace nv {

class NVChoiceButton;

class NVChoiceGroup : public QObject {
    Q_OBJECT
public:
    explicit NVChoiceGroup(QObject* parent = nullptr);

    // The buttons in order, one per value.
    void setButtons(const QList<NVChoiceButton*>& buttons, const QList<QVariant>& values);
    const QList<NVChoiceButton*>& buttons() const { return m_buttons; }

    QVariant selection() const { return m_selection; }
    void setSelection(const QVariant& value);

Q_SIGNALS:
    void selectionChanged(const QVariant& value);
    // The user chose (also the choice already made).
    void picked(const QVariant& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(qsizetype index);
    void follow();

    QList<NVChoiceButton*> m_buttons;
    QList<QVariant> m_values;
    QVariant m_selection;
};

} // namespace nv
