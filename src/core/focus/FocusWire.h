// The reply members of the focus area that the engine and this application
// agree on beyond the ones every wallet reply has. They are written down here
// once; the readers below and the engine stand-in both use these names.
//
// Price list ("pricing" object or the whole reply):
//   "deep_durations": [minutes...]            lengths offered, 0 = until 07:00
//   "exact_fallback": text                     fallback checkout rail
//   "rules": { "slow_mode", "slow_hold_seconds", "slow_wait_minutes",
//              "auto_on_when": [codes] }
//   item "break": "breakable" (bool), "breaks_today" (int), "step", "ladder_minor"
// Intent ("intent" object or the whole reply), besides the money intent:
//   "deep": { "id", "step" }, "iphone_keeps_running" (bool),
//   "exact": { "rail", "usd_minor", "local_minor" }
// Wallet "get": "balance_minor", "spendable_minor", "limits" (the limits object)
// Prompt (reply of "prompt", "prompt-signed-out", "prompt-event"), member "prompt":
//   "sheet":  { "show", "mode", "buttons": [{"id","text"}], "offers": [{"item","amount_minor"}],
//               "first_bonus_minor", "spendable": [items] }
//   "banner": { "show", "item", "amount_minor", "day", "days_used", "max_days" }
//   "ended_reason": text
// State file, member "scroll" (the scrolling passes):
//   { "days": {dayKey: count}, "lock_until": secs,
//     "last": { "gid", "n", "max", "minutes", "at", "until" }, "open_until": secs }
// State file, member "paid": { ref: { "tgt", "at", "until" } } (open grants)
// Exact payments land in the account file's "intent_paid" list with the
// wallet's own statuses ("spent", "credited_to_balance", "refunded").
#pragma once

#include <QString>

namespace nv::FocusWire {

extern const QString breakItem;
extern const QString dollarRail;

} // namespace nv::FocusWire
