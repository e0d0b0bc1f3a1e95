// The English wording of the e-mail change's proof road: the server's reason
// cleaned for the sheet, the code counter, the proof step's explanation, the
// line when proofs ran out, and the proof-code line and button.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nv::NVAddEmailWords {

extern const QStringList proofOrder;

// "your phone number" for "phone", else "your current email address".
QString kindName(const QString& kind);
std::optional<QString> reason(const QString& fromServer);
QString proofCount(qsizetype position, qsizetype total);
QString proofText(const QString& verify, const std::optional<QString>& masked, const QStringList& needs);
QString proofRanOut(const QStringList& kinds);
QString proofCodeLine(const QString& verify, const std::optional<QString>& masked, std::optional<double> expiresIn);
QString proofButton(const QString& verify, const std::optional<QString>& masked);

} // namespace nv::NVAddEmailWords
