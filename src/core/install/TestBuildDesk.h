// The test edition's tester agreement on this computer: the version the
// tester accepted and when, whether they declined it in this run, and
// whether the window must ask for it (a test edition with no accepted
// version, or an older one than the current). GUI thread only.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

namespace nv {

class Prefs;

class TestBuildDesk : public QObject {
    Q_OBJECT
public:
    static const QString kVersionKey;
    static const QString kAtKey;

    explicit TestBuildDesk(Prefs& prefs, QObject* parent = nullptr);
    static TestBuildDesk& shared();
    // A demonstration keeps its agreement apart from the real one; the caller keeps it alive.
    static void setShared(TestBuildDesk* desk);

    // A stored text that is not a version reads as none accepted.
    std::optional<QString> acceptedVersion() const;
    std::optional<QDateTime> acceptedAt() const;
    bool declined() const { return m_declined; }
    bool needsAgreement(bool testEdition) const;
    bool needsAgreement() const;

    // Records a version and its time; an invalid or older version is
    // refused (false) and an equal one changes nothing (true).
    bool accept(const QString& version, const QDateTime& at);
    void setDeclined(bool declined);

Q_SIGNALS:
    void changed();

private:
    Prefs& m_prefs;
    bool m_declined = false;
};

} // namespace nv
