/*
 * Makes the pair of buttons for a sheet's foot and the shortcuts that press them. The shortcuts
 * belong to the sheet and go through the button's own click, so key and mouse run the same
 * handlers.
 */
#include "gui/setup/NVSheetPair.h"

#include "gui/kit/NVButton.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVFitSheet.h"

#include <QDialog>
#include <QShortcut>

namespace nv {

namespace {
constexpr qreal kGap = 12;

// The condition is asked at each key press, not when the shortcut is made, and an empty one allows
// the key. The button is the connection's context, so the connection ends with it.
QShortcut* pressOnKey(QDialog* sheet, const QKeySequence& key, NVButton* button, const std::function<bool()>& keysOn)
{
    auto* shortcut = new QShortcut(key, sheet);
    QObject::connect(shortcut, &QShortcut::activated, button, [button, keysOn] {
        if ((!keysOn || keysOn()) && button->isEnabled() && button->isVisible())
            button->click();
    });
    return shortcut;
}
} // namespace

// Two enabled shortcuts for one key in the same window are ambiguous to Qt and neither is
// activated, so a set not in use must be switched off.
void NVSheetPair::setKeysEnabled(bool on) const
{
    for (QShortcut* key : keys)
        key->setEnabled(on);
}

QList<QShortcut*> nvDefaultKeys(QDialog* sheet, NVButton* button, std::function<bool()> keysOn)
{
    return {pressOnKey(sheet, QKeySequence(Qt::Key_Return), button, keysOn),
            pressOnKey(sheet, QKeySequence(Qt::Key_Enter), button, keysOn)};
}

NVSheetPair nvSheetPair(QDialog* sheet, const QString& cancelTitle, const QString& mainTitle, qreal minWidth,
                        std::function<bool()> keysOn)
{
    NVSheetPair pair;
    // Has no parent yet: the caller must place it in the sheet, which then owns it.
    pair.widget = new QWidget;
    auto* columns = new NVEqualColumns(2, minWidth, kGap, 1, pair.widget);
    pair.cancel = new NVButton(cancelTitle, {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true});
    pair.main = new NVButton(mainTitle, {NVButtonStyle::Kind::primary, NVButtonStyle::Size::regular, true});
    columns->addWidget(pair.cancel);
    columns->addWidget(pair.main);
    nvSheetMeasure(pair.cancel, QStringLiteral("cancel"));
    nvSheetMeasure(pair.main, QStringLiteral("main"));
    pair.keys << pressOnKey(sheet, QKeySequence(Qt::Key_Escape), pair.cancel, keysOn)
              << nvDefaultKeys(sheet, pair.main, keysOn);
    return pair;
}

} // namespace nv
