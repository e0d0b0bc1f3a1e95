// Asks assistive technology (a screen reader) to speak a short text, as the
// desktop's accessibility bridge allows. Qt 6.4 has no announcement request,
// so the live implementation shows the text in a hidden live region of the
// element's window and raises an alert on it, which screen readers read out.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace nv::platform {

class Announcer {
public:
    // The priority of a polite announcement (the platform's medium).
    static constexpr int kMediumPriority = 50;

    virtual ~Announcer() = default;
    // `element` is a window or the application object.
    virtual void announce(QObject* element, const QString& text, int priority) = 0;

    // The announcer the application uses; tests may replace it.
    static Announcer& shared();
    static void setShared(Announcer* announcer);
};

class QtAnnouncer final : public Announcer {
public:
    void announce(QObject* element, const QString& text, int priority) override;
};

} // namespace nv::platform
