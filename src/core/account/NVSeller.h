// Who sells Norvale to this account, as the server tells it through the
// engine: the seller's name and address, its support address and the
// grievance officer. The support section shows its lines.
#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

struct NVSeller {
    std::optional<QString> name;
    std::optional<QString> address;
    std::optional<QString> supportEmail;
    std::optional<QString> officer;
    std::optional<QString> officerEmail;

    // Nothing unless the value is an object with at least one readable field.
    // Texts are cut to a sane length; an address that is not one reads as absent.
    static std::optional<NVSeller> fromJson(const QJsonValue& json);
    // The seller line and the grievance officer line, those that are present, in that order.
    QStringList lines() const;

    bool operator==(const NVSeller&) const = default;
};

} // namespace nv
