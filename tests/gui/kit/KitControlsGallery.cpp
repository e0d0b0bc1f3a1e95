/*
 * Builds one tall column of sample controls for a given theme, then sets a light and a dark column
 * side by side in a single widget. A column is a vertical stack of captions, each followed by the
 * controls it describes, and two small helpers make the rows and the switches. States are set by
 * hand right after construction, since nobody operates the controls. The column is the parent of
 * the controls and the outer sheet takes over both columns, so whoever deletes the sheet frees
 * everything.
 */
#include "KitControlsGallery.h"

#include "KitGallery.h"

#include "gui/kit/Chip.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVLimitTiles.h"
#include "gui/kit/NVMenuField.h"
#include "gui/kit/NVOTPField.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSwitch.h"
#include "gui/kit/QuobiMeter.h"
#include "gui/kit/QuobiSegmentedBar.h"
#include "gui/kit/QuobiStatusChip.h"

#include <QLabel>

namespace nv::test {

namespace {

// The new row joins the stack at once, which fixes its place below what is already there, and
// callers fill it afterwards. The stack owns the row, so the returned pointer must not be deleted.
QHBoxLayout* row(QVBoxLayout* stack, qreal spacing = 10)
{
    auto* r = nvHStack(spacing);
    stack->addLayout(r);
    return r;
}

// An empty label gives the bare switch used in the second group. Checked and enabled are set
// separately, so a disabled switch can still show as on.
NVSwitch* toggle(const QString& label, bool on, bool enabled, QWidget* parent)
{
    auto* s = new NVSwitch(label, parent);
    s->setChecked(on);
    s->setEnabled(enabled);
    return s;
}

} // namespace

QWidget* kitControlsColumn(bool dark)
{
    QWidget* column = galleryCanvas(dark);
    // The fixed width makes the light and dark columns match whatever their texts need, 1040
    // together. With 28 at either side, 464 is left for the controls.
    column->setFixedWidth(520);
    auto* stack = nvVStack(12, {28, 24, 28, 28}, column);

    stack->addWidget(galleryCaption(QStringLiteral("switches · off, on, disabled · bare"), column));
    stack->addWidget(toggle(QStringLiteral("Weekly report by e-mail"), false, true, column));
    stack->addWidget(toggle(QStringLiteral("Sounds"), true, true, column));
    stack->addWidget(toggle(QStringLiteral("Start at login (set by your administrator)"), true, false, column));
    // The four bare switches are off, on, disabled off and disabled on. The spacer at the end
    // takes the spare width, so they stay together at the start of the row.
    auto* bare = row(stack);
    bare->addWidget(toggle({}, false, true, column));
    bare->addWidget(toggle({}, true, true, column));
    bare->addWidget(toggle({}, false, false, column));
    bare->addWidget(toggle({}, true, false, column));
    nvSpacer(bare);

    stack->addWidget(galleryCaption(QStringLiteral("segmented · nothing chosen, chosen"), column));
    const QList<NVChoice> modes{{0, QStringLiteral("Day")}, {1, QStringLiteral("Night")},
                                {2, QStringLiteral("Automatic")}};
    auto* segments = row(stack);
    segments->addWidget(new NVSegmented(QStringLiteral("Appearance"), modes, column));
    auto* chosen = new NVSegmented(QStringLiteral("Appearance"), modes, column);
    // The selection is the choice's value, not its position, though here both are 2, "Automatic".
    // The control before it gets no selection, which is the "nothing chosen" state.
    chosen->setSelection(2);
    segments->addWidget(chosen);
    nvSpacer(segments);

    stack->addWidget(galleryCaption(QStringLiteral("menu fields · chosen, nothing chosen"), column));
    const QList<NVChoice> regions{{QStringLiteral("eu"), QStringLiteral("Europe")},
                                  {QStringLiteral("us"), QStringLiteral("United States")}};
    auto* menus = row(stack, 12);
    auto* region = new NVMenuField(QStringLiteral("Region"), regions, column);
    region->setSelection(QStringLiteral("us"));
    menus->addWidget(region);
    // This field borrows the region choices and is left without a selection to show the other
    // state in the caption.
    menus->addWidget(new NVMenuField(QStringLiteral("Language"), regions, column));

    stack->addWidget(galleryCaption(QStringLiteral("text fields · empty, filled with hint, password"), column));
    auto* fields = row(stack, 12);
    // Fields are aligned to the top because the e-mail field has a hint and the name field has
    // none. Centred, the shorter one would sit lower than its neighbour.
    fields->addWidget(new NVField(QStringLiteral("Name"), QStringLiteral("Your first name"), std::nullopt, false, column),
                      0, Qt::AlignTop);
    auto* mail = new NVField(QStringLiteral("E-mail"), QString(), QStringLiteral("We send your code here."), false,
                             column);
    mail->setText(QStringLiteral("ana@norvale.app"));
    fields->addWidget(mail, 0, Qt::AlignTop);
    auto* secret = new NVField(QStringLiteral("Password"), QString(), std::nullopt, true, column);
    secret->setText(QStringLiteral("secret words"));
    // The password field goes straight into the stack, so it has a line to itself below the other
    // two.
    stack->addWidget(secret);

    stack->addWidget(galleryCaption(QStringLiteral("one-time code · partly and fully typed"), column));
    auto* partly = new NVOTPField(6, QStringLiteral("Code from the e-mail"), column);
    // Four digits in a field of six leave the last two places empty. The next field is given all
    // six.
    partly->setCode(QStringLiteral("4829"));
    stack->addWidget(partly);
    auto* full = new NVOTPField(6, QStringLiteral("Code from the app"), column);
    full->setCode(QStringLiteral("482913"));
    stack->addWidget(full);

    stack->addWidget(galleryCaption(QStringLiteral("limit tiles · one chosen"), column));
    auto* tiles = new NVLimitTiles({{15, QStringLiteral("Strict")}, {30, QStringLiteral("Balanced")},
                                    {60, QStringLiteral("Gentle")}},
                                   column);
    // 30 is the value of the "Balanced" tile, the middle of the three.
    tiles->setSelection(30);
    stack->addWidget(tiles);

    stack->addWidget(galleryCaption(QStringLiteral("status chips · meters · earlier chip"), column));
    using Tone = QuobiStatusChip::Tone;
    auto* chips = row(stack, 8);
    chips->addWidget(new QuobiStatusChip(QStringLiteral("Beta"), Tone::plain, std::nullopt, column));
    chips->addWidget(new QuobiStatusChip(QStringLiteral("Engine running"), Tone::ok, QStringLiteral("checkmark"), column));
    chips->addWidget(new QuobiStatusChip(QStringLiteral("Not installed"), Tone::bad, QStringLiteral("xmark"), column));
    nvSpacer(chips);
    auto* more = row(stack, 8);
    more->addWidget(new QuobiStatusChip(QStringLiteral("Update waiting"), Tone::warn,
                                        QStringLiteral("exclamationmark.triangle"), column));
    more->addWidget(new QuobiStatusChip(QStringLiteral("Waiting for the engine to answer"), Tone::plain,
                                        std::nullopt, column));
    more->addWidget(new Chip(QStringLiteral("Beta"), Theme::sun, column));
    nvSpacer(more);
    // The last fraction is an edge case: across 464 pixels, 0.72 fills about 334, but 0.001 comes
    // to less than half a pixel, so the meter is seen almost empty.
    const std::pair<double, QuobiMeter::Tone> meters[] = {{0.72, QuobiMeter::Tone::accent},
                                                          {0.45, QuobiMeter::Tone::gold},
                                                          {0.9, QuobiMeter::Tone::danger},
                                                          {0.3, QuobiMeter::Tone::violet},
                                                          {0.001, QuobiMeter::Tone::quiet}};
    for (const auto& [fraction, tone] : meters)
        stack->addWidget(new QuobiMeter(fraction, tone, 8, column));

    stack->addWidget(galleryCaption(QStringLiteral("with the buttons"), column));
    auto* buttons = row(stack);
    buttons->addWidget(new NVButton(QStringLiteral("Save"), {}, column));
    buttons->addWidget(new NVButton(QStringLiteral("Not now"), {NVButtonStyle::Kind::secondary}, column));
    nvSpacer(buttons);
    return column;
}

// With no spacing, the two canvases touch. The sheet has no parent and belongs to the caller.
QWidget* kitControlsGallery()
{
    auto* sheet = new QWidget;
    auto* sides = nvHStack(0, {}, sheet);
    sides->addWidget(kitControlsColumn(false));
    sides->addWidget(kitControlsColumn(true));
    return sheet;
}

} // namespace nv::test
