// The language revision: whoever changes the language raises it, and every
// view that shows texts draws them again when it changes. Main thread.
#pragma once

#include <QObject>

namespace nv {

class QuobiLocaleStore : public QObject {
    Q_OBJECT
public:
    static QuobiLocaleStore& shared();

    qint64 revision() const { return m_revision; }
    // Adds one to the revision and tells the views.
    void raise();

Q_SIGNALS:
    void changed();

private:
    qint64 m_revision = 0;
};

} // namespace nv
