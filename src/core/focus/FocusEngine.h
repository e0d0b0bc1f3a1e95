// The focus area's engine requests: the deep-focus session commands (action
// "deep") and the focus side of the wallet (action "wallet"). Each blocks
// until the engine answers or the channel gives up, so callers run them off
// the GUI thread.
#pragma once

#include "core/engine/Engine.h"
#include "core/focus/FocusReply.h"
#include "core/focus/V3Limits.h"
#include "core/focus/V3Pricing.h"

#include <optional>
#include <utility>

namespace nv::FocusEngine {

struct Wallet {
    V3Limits limits;
    QJsonObject raw;
};

// The reply rule every request below shares.
FocusReply wallet(const QString& op, const Engine::Items& items);
FocusReply deep(const QString& op, const Engine::Items& items = {});

std::optional<V3Pricing> pricing();
std::optional<Wallet> wallet();
FocusReply intent(const QString& item, const std::optional<QString>& deepID);
// The same question, as the wallet's spend flow reads its answer.
ControlReply intentReply(const QString& item, const std::optional<QString>& deepID);
FocusReply spend(const QString& intent);
FocusReply exact(const QString& intent);
FocusReply prompt();
FocusReply promptSignedOut(const QString& day0);
FocusReply promptEvent(const Engine::Items& items);
FocusReply deepGet(bool fresh);
// 0 minutes is the length until seven in the morning, sent as "0700".
FocusReply deepStart(qint64 minutes);
FocusReply deepSlowExit(const QString& reason);
FocusReply deepAllowSet(const QString& domain);

QString durationText(qint64 minutes);
// "fresh" = "1" when asked for, else nothing.
Engine::Items getItems(bool fresh);

} // namespace nv::FocusEngine
