// The one store of the setup answers and the preset table. It keeps the
// answers across launches, marks them pending whenever they change, hands them
// to the engine as "setup-profile" one send at a time (again at once when they
// changed meanwhile), and keeps the engine's last reply. The table starts as
// the resource table (else the built-in one) and may be replaced by the
// engine's. GUI thread only; the engine requests run on the thread pool.
//
// A sign-out noticed while a send is on its way drops that send's answer: the
// answers stay pending and go to the account that is signed in next.
#pragma once

#include "core/account/AccountError.h"
#include "core/account/NVAboutMe.h"
#include "core/account/NVAccountAboutMe.h"
#include "core/base/Result.h"
#include "core/setup/NVSetupAge.h"
#include "core/setup/NVSetupAnswers.h"
#include "core/setup/NVSetupPlace.h"
#include "core/setup/NVSetupProfileReply.h"
#include "core/setup/NVSetupTable.h"

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>

#include <functional>
#include <optional>

namespace nv {

class Prefs;

class SetupDesk : public QObject {
    Q_OBJECT
public:
    using SendResult = Result<NVSetupProfileReply, AccountError>;
    using Send = std::function<SendResult(const NVSetupAnswers&, const std::optional<QString>& displayName)>;
    using Done = std::function<void(const std::optional<NVSetupProfileReply>&)>;

    // What the desk asks of the engine; tests give fakes.
    struct Backend {
        Send send;
        std::function<qint64()> engineVersion;
        std::function<std::optional<NVSetupTable>()> serverTable;
    };
    static Backend liveBackend();

    static const QString kAnswers;
    static const QString kPending;
    static const QString kName;
    static const QString kAgeFromBirth;

    // Without `defaults` the desk keeps its values in memory.
    SetupDesk(Prefs* defaults, Backend backend, QObject* parent = nullptr);
    static SetupDesk& shared();

    const NVSetupTable& table() const { return m_table; }
    bool fromServer() const { return m_fromServer; }
    const std::optional<NVSetupProfileReply>& lastReply() const { return m_lastReply; }
    std::optional<NVSetupAnswers> answers() const;
    bool pending() const;
    // Whether the answers are in this computer's file (a save the disk refused is owed until then).
    bool savedHere() const;
    bool ageFromBirth() const;
    bool inFlight() const { return m_inFlight; }

    void save(const NVSetupAnswers& answers);
    void replace(const NVSetupAnswers& answers);
    void keepQuietly(const NVSetupAnswers& answers);
    void change(NVSetupGender gender, const QMap<QString, qint64>& levels, const QString& strictness,
                const QDateTime& now);
    void change(NVSetupAge age, const QDateTime& now);
    void change(const NVSetupPlace& place, const QDateTime& now);
    // The about-me facts typed in their sheet, handed over like any change;
    // false without stored answers or with a phone that fails its check.
    bool change(const NVAboutMe& aboutMe, const QString& region, const QDateTime& now);
    // The account's facts copied into the stored answers, quietly; never over
    // answers still waiting to be handed over. True when the answers changed.
    bool adopt(const NVAccountAboutMe& account);
    void removeName();
    void handOver(Done done = {});
    void handOverIfPending(bool engineRunning);
    void refresh(std::function<bool()> mayChange);
    // The account was signed out: an answer still on its way is not recorded.
    void signedOut();

    static std::optional<NVSetupTable> bundledTable();
    static const NVSetupTable& fallback();

Q_SIGNALS:
    void changed();

private:
    std::optional<QJsonValue> value(const QString& key) const;
    void setValue(const QString& key, const QJsonValue& value);
    void removeValue(const QString& key);
    std::optional<QString> storedName() const;
    void storeAnswers(const NVSetupAnswers& answers);
    void send();
    void took(const SendResult& result, const NVSetupAnswers& sent, const std::optional<QString>& name,
              qint64 generation);
    void finish();

    Prefs* m_defaults;
    Backend m_backend;
    QMap<QString, QJsonValue> m_memory;
    NVSetupTable m_table;
    bool m_fromServer = false;
    std::optional<NVSetupProfileReply> m_lastReply;
    bool m_inFlight = false;
    bool m_again = false;
    QList<Done> m_waiting;
    qint64 m_generation = 0;
};

} // namespace nv
