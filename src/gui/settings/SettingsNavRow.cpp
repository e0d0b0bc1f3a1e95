/*
 * Lays out a pressable row and keeps its spoken name in step with its words. Plate, title and
 * summary are child widgets, while the chevron is painted by the row itself in space the layout
 * leaves free. Changes to the words go through setTitle() and setSub(), which both end in
 * updateAccessibleName().
 */
#include "gui/settings/SettingsNavRow.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/QuobiIconPlate.h"
#include "gui/kit/QuobiPressStyle.h"

#include <QPainter>

namespace nv {

SettingsNavRow::SettingsNavRow(const QString& title, const std::optional<QString>& sub,
                               const std::optional<QString>& icon, std::function<void()> action, QWidget* parent)
    : NVPressable(parent)
{
    QuobiPressStyle::apply(this);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(int(kMinHeight));
    // Room for the chevron at the end; the words take the rest.
    auto* row = nvHStack(kSpacing, {0, kPadV, kChevron + kSpacing, kPadV}, this);
    // Without an icon no plate is made and m_plate stays null, which is what hasPlate() reports.
    if (icon) {
        m_plate = new QuobiIconPlate(*icon, kPlate, this);
        nvAdd(row, m_plate, Qt::AlignVCenter);
    }
    auto* words = nvVStack(kLineGap);
    // The words sit in the middle of the row, one line or two.
    words->addStretch(1);
    m_title = new NVRunsText(title, this);
    NVTextStyle titleStyle = NV::Typography::bodyDesktop;
    titleStyle.face = NV::FontFace::sansMedium;
    nvType(m_title, titleStyle);
    words->addWidget(m_title);
    m_sub = new NVRunsText(QString(), this);
    nvType(m_sub, NV::Typography::callout);
    m_sub->setColor(&NVPalette::text2);
    words->addWidget(m_sub);
    words->addStretch(1);
    row->addLayout(words, 1);
    // The row speaks for its words.
    for (NVRunsText* text : {m_title, m_sub}) {
        text->setDecorative(true);
        // Presses on the words must reach the row, so the labels let mouse events through.
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Wrapped text needs more height in a narrow row; this flag makes the parent layout ask for
    // the height at a given width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    new NVFocusRing(this, {std::nullopt, 2, 10});
    // Called only after both labels exist, because it updates the spoken name from the two of
    // them.
    setSub(sub);
    // A row without an action connects nothing and can still be pressed.
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

QString SettingsNavRow::title() const
{
    return m_title->text();
}

void SettingsNavRow::setTitle(const QString& title)
{
    m_title->setText(title);
    updateAccessibleName();
}

std::optional<QString> SettingsNavRow::sub() const
{
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false while
    // the page is off screen, and the summary would seem lost.
    return m_sub->isHidden() ? std::nullopt : std::optional<QString>(m_sub->text());
}

void SettingsNavRow::setSub(const std::optional<QString>& sub)
{
    // An empty string is treated like none, so no blank second line takes up height.
    const bool shown = sub && !sub->isEmpty();
    m_sub->setText(shown ? *sub : QString());
    m_sub->setHidden(!shown);
    updateAccessibleName();
}

void SettingsNavRow::updateAccessibleName()
{
    // The button's own text follows the title, though the labels do the drawing. With the title
    // "Focus" and the summary "Off" the spoken name is "Focus, Off"; without a summary it is just
    // "Focus".
    setText(m_title->text());
    const QString sub = m_sub->isHidden() ? QString() : m_sub->text();
    setAccessibleName(sub.isEmpty() ? m_title->text() : m_title->text() + QStringLiteral(", ") + sub);
}

void SettingsNavRow::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Centred in height at the right edge: a 52 high row puts the 13 high chevron at 19.5.
    const QRectF chevron(width() - kChevron, (height() - kChevron) / 2, kChevron, kChevron);
    NVSymbols::paint(p, QStringLiteral("chevron.right"), chevron, env.resolve(env.palette.text3),
                     NVSymbols::Weight::semibold);
}

} // namespace nv
