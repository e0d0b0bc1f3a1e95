// Every face the program draws with: the product look's (NVFonts) and the
// mascot's (QuobiFonts), in one place. The program registers them as its
// texts first ask, so its first frame need not wait; the widget program and
// the tests register them all at once. Both go through here, so no picture a
// test takes draws in a face the program would not.
#pragma once

#include "gui/design/DynamicTypeSize.h"
#include "gui/design/QuobiScript.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/design/TypeSetting.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace nv::AppFonts {

// Start-up: each face waits for its first text; the faces' tests wait for
// the first frame (afterFirstPaint).
void registerOnFirstUse();
// Once the window has painted: the product faces registered and tested, the
// mascot faces asked for so far tested.
void afterFirstPaint();
// Every face's file registered now, untested: the faces that are not there
// (a file missing, damaged or left out of its list), none when all are.
QStringList addAll();
// Every face now, tested; which faces are there.
QMap<QString, bool> registerAll();

// One style for each face and size the main window's first frame draws on
// Today, the window's own plain text (its root's body style) last: what the
// start-up probe's same-text yardstick draws.
const QList<QuobiTextStyle>& firstWindowStyles();
// Those styles at a text size in a script.
QList<TypeSetting> firstWindowSettings(DynamicTypeSize size, QuobiScript script);

} // namespace nv::AppFonts
