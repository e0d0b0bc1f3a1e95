// What a person gets when nothing on this computer opened an address that
// Norvale handed on (no browser, no mail program): it says so plainly and
// shows the address, or the written mail's text when it names no one, with
// Copy, which puts exactly that on the clipboard.
#pragma once

#include "gui/kit/NVFitSheet.h"

#include <QUrl>

class QLabel;

namespace nv {

class NVButton;

class LinkFallbackSheet : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 460, kPadding = 28, kSpacing = 16, kArt = 56, kPairMin = 300;

    explicit LinkFallbackSheet(const QUrl& url, QWidget* parent = nullptr);

    // What the person can take elsewhere: a web address as it is; of a mail,
    // its recipient, or its text when it names none.
    static QString given(const QUrl& url);

    QString shown() const { return m_given; }
    NVButton* copyButton() const { return m_copy; }
    NVButton* closeButton() const { return m_close; }
    void copy();

    // Opens one over the window that has the keyboard (else the first shown).
    static LinkFallbackSheet* showFor(const QUrl& url);
    // Makes it what every address that nothing opened comes to.
    static void install();

private:
    LinkFallbackSheet(Parts parts, const QUrl& url, QWidget* parent);

    QString m_given;
    QLabel* m_address;
    NVButton* m_copy;
    NVButton* m_close;
};

} // namespace nv
