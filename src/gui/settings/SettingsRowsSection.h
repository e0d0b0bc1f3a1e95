// A settings section drawn afresh from its desks: it titles one card, lets
// the subclass add the rows for what holds now, and when what it shows
// changes draws the card again. The control that had the keyboard focus keeps it when the
// new card has one of the same name, and the old card goes only after the
// click that changed things has finished with it. Also the row buttons the
// later sections share.
#pragma once

#include "gui/kit/NVSettingsSection.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

namespace nv {

class NVButton;

class SettingsRowsSection : public QWidget {
    Q_OBJECT
public:
    NVSettingsSection* section() const { return m_section; }

    // A compact secondary button named `name`; `hint` is the spoken hint.
    static NVButton* rowButton(const QString& text, const QString& name, std::function<void()> press,
                               const QString& hint = {});
    // The same opening an address in the browser, with the browser hint.
    static NVButton* linkButton(const QString& text, const QString& name, const QUrl& url);
    static QString browserHint();

protected:
    explicit SettingsRowsSection(const QString& name, QWidget* parent = nullptr);
    virtual QString title() const = 0;
    virtual void fill(NVSettingsSection& section) = 0;
    // Draws the card again, now.
    void rebuild();
    // Draws it again only when `key` (what the card shows) differs from the
    // last drawing's, so a desk's publish that changes nothing keeps the card.
    void rebuildFor(const QString& key);

private:
    QPointer<NVSettingsSection> m_section;
    QString m_drawn;
};

} // namespace nv
