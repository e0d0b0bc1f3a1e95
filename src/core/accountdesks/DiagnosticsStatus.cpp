/*
 * Reads the engine's JSON reply field by field; an unusable field falls back alone and does not
 * spoil the others.
 */
#include "core/accountdesks/DiagnosticsStatus.h"

#include "core/base/JSONRead.h"
#include "core/engine/EFValue.h"

namespace nv {

DiagnosticsStatus DiagnosticsStatus::fromJson(const QJsonObject& json)
{
    const auto member = [&json](const char* key) { return json.value(QLatin1String(key)); };
    DiagnosticsStatus s;
    // The struct's own default is the fallback, so an empty object gives channel "real", level
    // "off" and enabled false, and allowsSender() is then false.
    s.channel = JSONRead::string(member("channel")).value_or(s.channel);
    s.enabled = JSONRead::bool_(member("enabled")).value_or(false);
    s.level = JSONRead::string(member("level")).value_or(s.level);
    s.why = JSONRead::string(member("why"));
    s.optIn = JSONRead::bool_(member("optin")).value_or(false);
    s.optInSource = JSONRead::string(member("optin_source"));
    if (const auto bytes = JSONRead::double_(member("buffer_bytes")))
        s.bufferBytes = EFValue::whole(*bytes).value_or(0);
    // Any value counts here, 0 and negative ones too; a date Qt cannot hold is absent.
    if (const auto at = JSONRead::double_(member("checks_at")))
        s.checksAt = EFValue::epochDate(*at);
    return s;
}

} // namespace nv
