/*
 * Carries a complete preset table as JSON text and parses it on first use, so the built-in table
 * goes through NVSetupTable::fromJson and not through a second, hand-written construction. A
 * change to the text is therefore all it takes to change the table.
 */
#include "core/setup/NVSetupBuiltIn.h"

#include <QJsonDocument>

namespace nv::NVSetupBuiltIn {

QByteArray json()
{
    // The levels are listed in ascending order because NVSetupCopy finds a row by its position,
    // not by its "level" field. In a daily rule, opens times minutes gives the total in the text:
    // level 1 is 3 × 5 = 15 minutes. Wording matters too: NVSetupCopy translates these texts only
    // while they equal what it compares them with, and it fills in {minutes} itself.
    return QByteArrayLiteral(R"({
  "version": 4,
  "levels": [
    {"level": 0, "name": "Rarely", "text": "No limit", "rule": {"mode": "free"}},
    {"level": 1, "name": "Sometimes", "text": "15 minutes a day, in 5-minute opens", "rule": {"mode": "daily", "opens": 3, "minutes": 5}},
    {"level": 2, "name": "Often", "text": "10 minutes a day, in 5-minute opens", "rule": {"mode": "daily", "opens": 2, "minutes": 5}},
    {"level": 3, "name": "Every day", "text": "Once a day, 5 minutes", "rule": {"mode": "daily", "opens": 1, "minutes": 5}},
    {"level": 4, "name": "Hours a day", "text": "Always blocked", "rule": {"mode": "blocked"}},
    {"level": 5, "name": "Can't stop", "text": "Always blocked", "rule": {"mode": "blocked"}}
  ],
  "presets": {
    "strictness": [
      {"id": "light", "name": "Light", "promise": "A gentle start.", "daily_limit_seconds": 900, "start": {"mode": "shift", "value": -1}},
      {"id": "balanced", "name": "Balanced", "promise": "Most people pick this.", "daily_limit_seconds": 600, "start": {"mode": "shift", "value": 0}},
      {"id": "strict", "name": "Strict", "promise": "Less time, fewer slips.", "daily_limit_seconds": 300, "start": {"mode": "shift", "value": 1}},
      {"id": "max", "name": "Max", "promise": "Everything at its strictest.", "daily_limit_seconds": 300, "start": {"mode": "all", "value": 5}}
    ],
    "balanced_levels": {
      "f": {"social": 4, "movies": 3, "shopping": 4, "gaming": 1, "betting": 1, "news": 1},
      "m": {"social": 3, "movies": 3, "shopping": 1, "gaming": 4, "betting": 2, "news": 1},
      "x": {"social": 3, "movies": 3, "shopping": 2, "gaming": 2, "betting": 1, "news": 1}
    }
  },
  "categories": [
    {"id": "yt-ig", "kind": "fixed", "name": "YouTube & Instagram", "fixed_text": "{minutes} min a day"},
    {"id": "shorts", "kind": "fixed", "name": "Short videos", "fixed_text": "Always blocked"},
    {"id": "adult", "kind": "fixed", "name": "Adult sites", "fixed_text": "Always blocked"},
    {"id": "social", "kind": "slider", "name": "Social media"},
    {"id": "movies", "kind": "slider", "name": "Movies & series"},
    {"id": "shopping", "kind": "slider", "name": "Shopping"},
    {"id": "gaming", "kind": "slider", "name": "Gaming"},
    {"id": "betting", "kind": "slider", "name": "Betting & gambling"},
    {"id": "news", "kind": "slider", "name": "News & browsing"}
  ]
})");
}

const NVSetupTable& table()
{
    // The result is dereferenced directly, so the JSON above must stay acceptable to the reader.
    // The local static is built once, even with several threads calling, and the returned
    // reference stays valid afterwards.
    static const NVSetupTable built = *NVSetupTable::fromJson(QJsonDocument::fromJson(json()).object());
    return built;
}

} // namespace nv::NVSetupBuiltIn
