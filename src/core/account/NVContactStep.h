// One step of adding or changing the account's e-mail address: a code went to
// the new address, the change is done, proof of an existing contact is needed,
// a proof code went out, or the proof was accepted.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <optional>
#include <variant>

namespace nv {

struct NVContactStep {
    struct CodeSent {
        QString challenge;
        std::optional<QString> sentTo;
        double resendAfter = 30;
        double expiresIn = 600;
        bool replaces = false;
        bool operator==(const CodeSent&) const = default;
    };
    struct Done {
        QString change = QStringLiteral("added");
        QString type = QStringLiteral("email");
        std::optional<QString> emailMasked;
        std::optional<QString> phoneMasked;
        bool operator==(const Done&) const = default;
    };
    struct ProofNeeded {
        QString verify; // "phone" or "email"
        std::optional<QString> masked;
        std::optional<QString> message;
        QStringList needs; // every contact that may serve as proof, `verify` first
        bool operator==(const ProofNeeded&) const = default;
    };
    struct ProofCodeSent {
        QString challenge;
        std::optional<QString> sentTo;
        double resendAfter = 30;
        double expiresIn = 600;
        bool operator==(const ProofCodeSent&) const = default;
    };
    struct Proved {
        std::optional<double> validFor;
        bool operator==(const Proved&) const = default;
    };

    std::variant<CodeSent, Done, ProofNeeded, ProofCodeSent, Proved> value;

    template <typename T>
    bool is() const { return std::holds_alternative<T>(value); }
    template <typename T>
    const T* get() const { return std::get_if<T>(&value); }

    // None when the object describes no step.
    static std::optional<NVContactStep> fromJson(const QJsonObject& json);
    // A demand for proof, from a failed reply's code and members.
    static std::optional<NVContactStep> proofNeeded(const std::optional<QString>& code, const std::optional<QJsonValue>& verify,
                                                    const std::optional<QJsonValue>& masked,
                                                    const std::optional<QString>& message,
                                                    const std::optional<QJsonValue>& needs);

    bool operator==(const NVContactStep&) const = default;
};

} // namespace nv
