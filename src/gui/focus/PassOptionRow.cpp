/*
 * Builds and paints one length as a checkable button. The constructor lays out the texts as child
 * widgets and takes the state from the option, while paintEvent() draws just the face behind them,
 * coloured by isChecked(). Mouse and keys both end in the button's clicked signal, which the owner
 * connects to.
 */
#include "gui/focus/PassOptionRow.h"

#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"

#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPainter>
#include "gui/kit/NVSurface.h"

namespace nv {

PassOptionRow::PassOptionRow(const PassSheetModel::Option& option, bool chosen, QWidget* parent)
    : QAbstractButton(parent), m_option(option)
{
    setObjectName(QStringLiteral("nv.pass.option.") + option.id);
    setCheckable(true);
    setChecked(chosen);
    setEnabled(option.enabled);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The texts are separate children, so the button needs one name of its own: "15", "minutes"
    // and "30" give "15 minutes, 30".
    setAccessibleName(option.minutesText + u' ' + option.unit + QStringLiteral(", ") + option.priceText);

    auto* row = nvHStack(kGap, {kPadding, kPadding, kPadding, kPadding}, this);
    auto* minutes = new FocusText(option.minutesText, QuobiTokens::Typography::numberLg, std::nullopt, false, this);
    minutes->setAlignment(Qt::AlignCenter);
    // A fixed width lines up the units of all rows, however many digits the minutes have.
    minutes->setFixedWidth(int(kMinutesWidth));
    row->addWidget(minutes, 0, Qt::AlignVCenter);
    auto* words = nvVStack(0);
    words->addWidget(new FocusText(option.unit, QuobiTokens::Typography::doorTitle, std::nullopt, false, this));
    words->addWidget(new FocusText(option.ofScrolling, QuobiTokens::Typography::small, &QuobiColors::ink2, false, this));
    row->addLayout(words);
    row->addStretch(1);
    row->addWidget(new FocusText(option.priceText, QuobiTokens::Typography::price, std::nullopt, false, this), 0,
                   Qt::AlignVCenter);
    // A press on a text must land on the row itself. The loop comes after the last text, since it
    // reaches just the children that exist by now.
    for (QWidget* child : findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Its words fade with the face.
    if (!option.enabled) {
        auto* faded = new QGraphicsOpacityEffect(this);
        faded->setOpacity(kDisabledOpacity);
        setGraphicsEffect(faded);
    }
    new NVFocusRing(this, {std::nullopt, 2, kRadius});
}

void PassOptionRow::keyPressEvent(QKeyEvent* event)
{
    // Return is turned into a click here, and leaving without the base call keeps the key from
    // travelling on to the dialog. click() does nothing on a disabled row.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PassOptionRow::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QuobiColors& c = env.quobiColors;
    QPainter p(this);
    NVSurface::fill(p, QRectF(rect()), kRadius, env.resolve(isChecked() ? c.softBlue : c.surface));
    NVSurface::insideBorder(p, QRectF(rect()), kRadius, env.resolve(isChecked() ? c.accent : c.line), kBorder);
}

} // namespace nv
