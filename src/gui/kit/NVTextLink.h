// A button drawn as a text link: its title in a colour and text style,
// underlined, on one line while it has the room, else wrapped at its words.
// Activating it (click, Space, Return, the last ahead of any default button
// of the sheet around it) runs its action, or else opens its address through
// the one outside-link opener, which takes only https and mailto addresses. A screen reader meets it as a link whose hint
// is its description.
#pragma once

#include "gui/kit/NVAccessible.h"

#include "gui/design/NVTextStyle.h"
#include "gui/kit/NVTextRun.h"

#include <QAbstractButton>
#include <QUrl>

#include <functional>

namespace nv {

class NVFocusRing;
struct NVViewEnv;

class NVTextLink : public QAbstractButton, public NVAccessibleSource {
    Q_OBJECT
public:
    NVTextLink(const QString& title, const QUrl& url, const NVInk& color, const NVTextStyle& style,
               std::function<void()> action = {}, const QString& hint = {}, QWidget* parent = nullptr);

    QUrl url() const { return m_url; }
    // Whether a colour is the notice's text colour, the one colour a link keeps.
    static bool isNoticeInk(const NVInk& color);
    QSize sizeHint() const override;
    // Its longest word: a narrower room wraps the title instead of cutting it.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    QAccessible::Role accessibleRole() const override { return QAccessible::Link; }
    QString accessibleShownName() const override { return text(); }
    bool accessiblePressable() const override { return true; }
    void accessiblePress() override { click(); }

protected:
    // A link in the surrounding font, whose colour the subclass gives.
    NVTextLink(const QString& title, const QUrl& url, const QString& hint, QWidget* parent);
    virtual QColor inkColor(const NVViewEnv& env) const;

    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void init(const QString& title, const QString& hint);
    void activate();
    QUrl m_url;
    NVInk m_color;
    std::function<void()> m_action;
};

} // namespace nv
