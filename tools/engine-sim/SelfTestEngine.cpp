/*
 * Answers the self-test's probe page and takes the "diag" reports. The probe's page is chosen anew
 * at each request by letsThrough(), so the switch or the file takes effect without a restart.
 * Reports go through one recorder shared by both ops, which appends them to a file in the engine
 * folder.
 */
#include "tools/engine-sim/SelfTestEngine.h"

#include "core/engine/BlockPageProbe.h"

#include <QFile>
#include <QJsonDocument>
#include <QUrl>

namespace nv::sim {

namespace {

Answer page(int status, const QByteArray& html)
{
    Answer a;
    a.status = status;
    a.body = html;
    return a;
}

} // namespace

SelfTestEngine::SelfTestEngine(EngineSim& sim, QString dir) : m_sim(sim), m_dir(std::move(dir))
{
    install();
}

bool SelfTestEngine::letsThrough() const
{
    return m_through || (!m_dir.isEmpty() && QFile::exists(m_dir + u'/' + kThroughFile));
}

void SelfTestEngine::install()
{
    const QUrl probe(Engine::kProbeUrl);
    m_sim.setPageHandler([this, probe](const QString& host, const QString& path) -> std::optional<Answer> {
        // Only the probe's exact host and path are answered here; for others the empty result says
        // that this handler has no page.
        if (host != probe.host() || path != probe.path())
            return std::nullopt;
        if (letsThrough())
            return page(200, "<html><body>An ordinary page.</body></html>\n");
        return page(403, "<html><body " + Engine::kBlockPageMark + ">Closed by Norvale.</body></html>\n");
    });
    // Captures the folder by value and not `this`. Without a folder nothing is written, and the
    // report is still answered.
    const auto recorder = [dir = m_dir](const Request& request) {
        if (!dir.isEmpty()) {
            QJsonObject line{{QStringLiteral("op"), request.op}};
            for (auto it = request.items.begin(); it != request.items.end(); ++it)
                line.insert(it.key(), it.value());
            QFile file(dir + u'/' + kReceivedFile);
            // Opened anew for each report, so the line is in the file before the answer is
            // returned and a test can read it then.
            if (file.open(QIODevice::WriteOnly | QIODevice::Append))
                file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
        }
        return Answer::ok({{QStringLiteral("recorded"), true}});
    };
    m_sim.setHandler(QStringLiteral("diag"), QStringLiteral("selftest"), recorder);
    m_sim.setHandler(QStringLiteral("diag"), QStringLiteral("app"), recorder);
}

} // namespace nv::sim
