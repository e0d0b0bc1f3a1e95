/*
 * Puts a back button and a heading at the top of a settings page. A click, Return or Enter on the
 * button, and Escape anywhere in the window, all end in the button's clicked signal, which runs
 * the callback given to the constructor. Both titles are read once, in the language current at
 * construction.
 */
#include "gui/settings/SettingsPageHeader.h"

#include "core/l10n/QuobiLocale.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSymbols.h"

#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>

#include <cmath>

namespace nv {

namespace {

// sizeHint() and paintEvent() share these two values; changing the layout in only one of them
// would cut off the text.
constexpr qreal kChevron = 13, kGap = 4;

QString pageTitle(NVSettingsPage page)
{
    return QuobiLocale::text(NVSettingsPages::titleKey(page), {}, QuobiLocale::current());
}

// A chevron and the name of the page it leads back to, in the secondary ink.
class BackButton : public QAbstractButton {
public:
    // The size policy is fixed in both directions, so the button takes exactly its sizeHint() and
    // does not stretch across the page.
    BackButton(const QString& title, QWidget* parent) : QAbstractButton(parent)
    {
        setText(title);
        setAccessibleName(title);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        nvType(this, NV::Typography::callout);
        new NVFocusRing(this, {std::nullopt, 2, 6});
    }

    QSize sizeHint() const override
    {
        const QFontMetricsF fm(font());
        // Rounding up keeps the last letter whole: text 60.2 wide gives 13 + 4 + 60.2 = 77.2, so
        // 78. The height is the larger of the chevron and the font.
        return QSizeF(std::ceil(kChevron + kGap + fm.horizontalAdvance(text())),
                      std::ceil(std::max(kChevron, fm.height())))
            .toSize();
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor ink = env.resolve(env.palette.text2);
        // While pressed, chevron and words fade together to 60 percent of the ink's own alpha.
        if (isDown())
            ink.setAlphaF(ink.alphaF() * 0.6);
        NVSymbols::paint(p, QStringLiteral("chevron.left"), QRectF(0, (height() - kChevron) / 2, kChevron, kChevron),
                         ink);
        p.setFont(font());
        p.setPen(ink);
        NVPaintedText::draw(p, QRectF(kChevron + kGap, 0, width() - kChevron - kGap, height()),
                            Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, text(), this);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Return and Enter press the button here. Leaving without the base call keeps the key
        // event accepted, so it does not travel on to a parent widget.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }
    bool event(QEvent* event) override
    {
        // The size depends on the font, so a change of scope or font has to make the layout ask
        // for sizeHint() again. The event still goes to the base class afterwards.
        if (NVScope::isChange(this, event) || event->type() == QEvent::FontChange)
            updateGeometry();
        return QAbstractButton::event(event);
    }
};

} // namespace

SettingsPageHeader::SettingsPageHeader(NVSettingsPage page, std::function<void()> back, QWidget* parent)
    : QWidget(parent)
{
    auto* column = nvVStack(kSpacing, {0, 0, 0, kPadBottom}, this);
    // A page with nothing above it leads back to the root page, so the button always has a title.
    m_back = new BackButton(pageTitle(NVSettingsPages::above(page).value_or(NVSettingsPage::root)), this);
    m_back->setObjectName(QStringLiteral("nv.settings.back"));
    nvAdd(column, m_back, Qt::AlignLeading);
    m_title = new NVRunsText(pageTitle(page), this);
    nvType(m_title, NV::Typography::displayM);
    m_title->setHeading(true);
    column->addWidget(m_title);
    // An empty callback is allowed; the button then does nothing.
    connect(m_back, &QAbstractButton::clicked, this, [back = std::move(back)] {
        if (back)
            back();
    });
    // Escape leads back while the page is on screen, as the back button does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut works wherever the focus is in the window, but only while this header is
    // visible. Two visible headers in one window would make Escape ambiguous, and neither would
    // get activated.
    escape->setContext(Qt::WindowShortcut);
    // Going through click() gives Escape the same path as the mouse, and a disabled button ignores
    // both.
    connect(escape, &QShortcut::activated, m_back, &QAbstractButton::click);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

} // namespace nv

