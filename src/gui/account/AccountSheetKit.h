// What the account sheets (deletion, device rename, e-mail) share: the shown
// name of the product, the error line under a step, the title and body texts.
#pragma once

#include <QWidget>

namespace nv {

class NVRunsText;

namespace AccountSheetKit {

// "Norvale", or "Norvale Test" in the test edition.
QString shownName();
// Every "Norvale" of a looked-up text as the shown name.
QString named(QString text);
// A sheet title: wrapping, read as a heading.
NVRunsText* title(QWidget* parent = nullptr);
// A body line in the secondary text colour, wrapping.
NVRunsText* bodyText(QWidget* parent = nullptr);

} // namespace AccountSheetKit

// A warning glyph and the error text beside it, read as one; hidden while empty.
class AccountErrorLine : public QWidget {
    Q_OBJECT
public:
    explicit AccountErrorLine(QWidget* parent = nullptr);
    void setError(const QString& text);
    QString error() const { return m_error; }

private:
    QString m_error;
    NVRunsText* m_text;
};

} // namespace nv
