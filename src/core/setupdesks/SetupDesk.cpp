/*
 * Keeps the person's setup answers in the preferences, applies edits to them and hands them to the
 * engine until it confirms them. An edit normally builds a complete set of answers, stores it,
 * marks it pending and starts a hand-over. The request runs in the background, and its result
 * clears the pending mark only if nothing has changed since it was sent. One request is on its way
 * at a time; calls made meanwhile are folded into one further round. The preset table is separate
 * state that starts from the bundled file and can be replaced by the engine's.
 */
#include "core/setupdesks/SetupDesk.h"

#include "core/base/Async.h"
#include "core/base/FileRead.h"
#include "core/base/Prefs.h"
#include "core/base/Resources.h"
#include "core/setup/NVSetupBuiltIn.h"
#include "core/setupdesks/EngineRules.h"
#include "core/setupdesks/EngineSetup.h"

#include <QJsonDocument>
#include <QPointer>

const QString nv::SetupDesk::kAnswers = QStringLiteral("nv.setup.answers");
const QString nv::SetupDesk::kPending = QStringLiteral("nv.setup.pending");
const QString nv::SetupDesk::kName = QStringLiteral("nv.setup.name");
const QString nv::SetupDesk::kAgeFromBirth = QStringLiteral("nv.setup.ageFromBirth");

namespace nv {

namespace {

constexpr qint64 kMaxTableBytes = 1024 * 1024;

qint64 seconds(const QDateTime& now)
{
    return now.toSecsSinceEpoch();
}

} // namespace

SetupDesk::Backend SetupDesk::liveBackend()
{
    return {Engine::sendSetupProfile, Engine::gateVersion, Engine::serverSetupTable};
}

// With null `defaults` the desk keeps its values in memory only. The table always has a value,
// because the built-in one steps in when the bundled file cannot be read.
SetupDesk::SetupDesk(Prefs* defaults, Backend backend, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_backend(std::move(backend))
    , m_table(bundledTable().value_or(fallback()))
{
}

SetupDesk& SetupDesk::shared()
{
    // The desk is never deleted, so it does not depend on the order in which statics are destroyed
    // at exit.
    static SetupDesk* desk = new SetupDesk(&Prefs::shared(), liveBackend());
    return *desk;
}

std::optional<NVSetupTable> SetupDesk::bundledTable()
{
    const auto bytes = FileRead::capped(Resources::file(QStringLiteral("setup/presets.json")), kMaxTableBytes);
    if (!bytes)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes);
    return doc.isObject() ? NVSetupTable::fromJson(doc.object()) : std::nullopt;
}

const NVSetupTable& SetupDesk::fallback()
{
    return NVSetupBuiltIn::table();
}

// Values ---------------------------------------------------------------------

std::optional<QJsonValue> SetupDesk::value(const QString& key) const
{
    // A missing key gives nothing and a value of an unexpected type gives JSON null. The getters
    // below test the type, so both count as unset for them.
    if (!m_defaults) {
        if (!m_memory.contains(key))
            return std::nullopt;
        return m_memory.value(key);
    }
    const auto type = m_defaults->typeOf(key);
    if (!type)
        return std::nullopt;
    switch (*type) {
    case Prefs::Type::Bool: return QJsonValue(*m_defaults->boolValue(key));
    case Prefs::Type::Text: return QJsonValue(*m_defaults->text(key));
    default: return QJsonValue(QJsonValue::Null); // something else: neither a flag nor a text
    }
}

void SetupDesk::setValue(const QString& key, const QJsonValue& v)
{
    if (!m_defaults) {
        m_memory.insert(key, v);
        return;
    }
    // Only flags and texts belong here: toString() turns any other kind of value into an empty
    // text.
    if (v.isBool())
        m_defaults->setBool(key, v.toBool());
    else
        m_defaults->setText(key, v.toString());
}

void SetupDesk::removeValue(const QString& key)
{
    if (m_defaults)
        m_defaults->remove(key);
    else
        m_memory.remove(key);
}

std::optional<NVSetupAnswers> SetupDesk::answers() const
{
    const auto v = value(kAnswers);
    if (!v || !v->isString())
        return std::nullopt;
    return NVSetupAnswers::decode(v->toString().toUtf8());
}

bool SetupDesk::savedHere() const
{
    // A desk that lives in memory has no preferences that could fail to save, so it reports true.
    return !m_defaults || m_defaults->saved();
}

bool SetupDesk::pending() const
{
    const auto v = value(kPending);
    return v && v->isBool() && v->toBool();
}

bool SetupDesk::ageFromBirth() const
{
    const auto v = value(kAgeFromBirth);
    return v && v->isBool() && v->toBool();
}

std::optional<QString> SetupDesk::storedName() const
{
    const auto v = value(kName);
    if (!v || !v->isString())
        return std::nullopt;
    return v->toString();
}

void SetupDesk::storeAnswers(const NVSetupAnswers& answers)
{
    setValue(kAnswers, QString::fromUtf8(answers.encoded()));
}

// Changes --------------------------------------------------------------------

void SetupDesk::save(const NVSetupAnswers& next)
{
    const auto stored = answers();
    // The mark that the age came from the birth year holds only for the age group it was set with.
    // It goes when the group changes, and also when first answers bring a group.
    if ((stored && stored->ageGroup != next.ageGroup) || (!stored && next.ageGroup))
        removeValue(kAgeFromBirth);
    storeAnswers(next);
    setValue(kPending, true);
    // A stored name does not carry over to new answers by itself; replace() puts it back where it
    // should. The last reply goes too, so that a waiting caller is not given the answer to older
    // data.
    removeValue(kName);
    m_lastReply.reset();
    Q_EMIT changed();
}

void SetupDesk::replace(const NVSetupAnswers& next)
{
    // save() drops the name, so it is read beforehand and restored. A name that has not been
    // handed over yet, including the empty one that asks for removal, thus goes out with the new
    // answers.
    const auto name = storedName();
    save(next);
    if (name)
        setValue(kName, *name);
    handOver();
}

void SetupDesk::keepQuietly(const NVSetupAnswers& next)
{
    // The pending mark is left as it is and nothing is sent, because these values came from the
    // account in the first place.
    storeAnswers(next);
    Q_EMIT changed();
}

void SetupDesk::change(NVSetupGender gender, const QMap<QString, qint64>& levels, const QString& strictness,
                       const QDateTime& now)
{
    const auto stored = answers();
    NVSetupAnswers a;
    a.gender = gender;
    a.levels = levels;
    // Stored answers keep their strictness and preset version. The argument and the current
    // table's version count only when there are no answers yet.
    a.strictness = stored ? stored->strictness : strictness;
    a.presetVersion = stored ? stored->presetVersion : m_table.version;
    a.answeredAt = seconds(now);
    if (stored) {
        a.birthYear = stored->birthYear;
        a.city = stored->city;
        a.contactPhone = stored->contactPhone;
        // Age and place are carried over only together with a true `aboutYou`; otherwise the new
        // answers hold none of them.
        if (stored->aboutYou == true) {
            a.aboutYou = true;
            a.ageGroup = stored->ageGroup;
            a.country = stored->country;
            a.region = stored->region;
            a.regionName = stored->regionName;
        }
    }
    replace(a);
}

void SetupDesk::change(NVSetupAge age, const QDateTime& now)
{
    auto a = answers();
    if (!a)
        return;
    // The place is taken before the fields below are reset, as the old country and region would be
    // gone afterwards. Only parts that hold a code are written back.
    const auto place = a->place();
    a->aboutYou = true;
    a->ageGroup = NVSetupAges::group(age);
    a->country.reset();
    a->region.reset();
    a->regionName.reset();
    if (place && place->country.kind == NVSetupPlace::Country::Kind::code)
        a->country = place->country.code;
    if (place && place->region.kind == NVSetupPlace::Region::Kind::code) {
        a->region = place->region.code;
        a->regionName = place->region.name;
    }
    a->answeredAt = seconds(now);
    replace(*a);
}

bool SetupDesk::change(const NVAboutMe& aboutMe, const QString& region, const QDateTime& now)
{
    auto a = answers();
    if (!a)
        return false;
    // An invalid phone number refuses the whole change before anything is altered. A result that
    // is neither valid nor invalid simply means no number.
    const NVAboutMe::PhoneCheck phone = NVAboutMe::checkPhone(aboutMe.phone, region);
    if (phone.kind == NVAboutMe::PhoneCheck::Kind::invalid)
        return false;
    const std::optional<QString> city = NVAboutMe::cleanCity(aboutMe.city);
    const std::optional<QString> number =
        phone.kind == NVAboutMe::PhoneCheck::Kind::valid ? std::optional<QString>(phone.number) : std::nullopt;
    // A birth year that does not pass the adult test is dropped without refusing the rest. If a
    // year was stored before, it then counts as cleared.
    const std::optional<qint64> year =
        aboutMe.birthYear && NVAboutMe::adult(*aboutMe.birthYear, now) ? aboutMe.birthYear : std::nullopt;
    // Lists the fields that had a value and now have none, since an absent value alone does not
    // tell a removal from a field never filled in. A stored city with no new one gives "city";
    // without a stored city nothing is listed.
    QStringList cleared;
    if (a->birthYear && !year)
        cleared << QStringLiteral("birth_year");
    if (a->city && !city)
        cleared << QStringLiteral("city");
    if (a->contactPhone && !number)
        cleared << QStringLiteral("contact_phone");
    a->birthYear = year;
    a->city = city;
    a->contactPhone = number;
    a->clearedAboutMe = cleared.isEmpty() ? std::nullopt : std::optional<QStringList>(cleared);
    a->answeredAt = seconds(now);
    replace(*a);
    return true;
}

bool SetupDesk::adopt(const NVAccountAboutMe& account)
{
    // A local change that is still pending wins over the account's values, which would otherwise
    // overwrite it before it was sent.
    if (!account.hasProfile || pending())
        return false;
    const auto stored = answers();
    if (!stored)
        return false;
    NVSetupAnswers copy = *stored;
    copy.birthYear = account.birthYear;
    copy.city = account.city;
    copy.contactPhone = account.phone;
    copy.clearedAboutMe.reset();
    // Equal values are not stored again, so `changed` is not emitted and the result is false.
    if (copy == *stored)
        return false;
    keepQuietly(copy);
    return true;
}

void SetupDesk::change(const NVSetupPlace& place, const QDateTime& now)
{
    auto a = answers();
    if (!a)
        return;
    const auto band = a->ageGroup ? NVSetupAges::fromRawValue(*a->ageGroup) : std::nullopt;
    // `aboutYou` is set to true below, which would bring an old age group back into force. The
    // group therefore stays only if `aboutYou` was already true and the group is a known one.
    const bool keepAge = a->aboutYou == true && band && NVSetupAges::group(*band);
    if (!keepAge)
        a->ageGroup.reset();
    a->aboutYou = true;
    a->country.reset();
    a->region.reset();
    a->regionName.reset();
    if (place.country.kind == NVSetupPlace::Country::Kind::code)
        a->country = place.country.code;
    if (place.region.kind == NVSetupPlace::Region::Kind::code) {
        a->region = place.region.code;
        a->regionName = place.region.name;
    }
    a->answeredAt = seconds(now);
    replace(*a);
}

void SetupDesk::removeName()
{
    if (!answers())
        return;
    // An empty text is stored instead of removing the key: storedName() then returns an empty
    // name, which the hand-over can tell from no name at all.
    setValue(kName, QString());
    setValue(kPending, true);
    Q_EMIT changed();
    handOver();
}

// Hand-over ------------------------------------------------------------------

void SetupDesk::handOver(Done done)
{
    // Callbacks wait in a list until finish() runs. However many calls arrive during a request,
    // they lead to one more send after it.
    if (done)
        m_waiting.append(std::move(done));
    if (m_inFlight) {
        m_again = true;
        return;
    }
    send();
}

void SetupDesk::send()
{
    const auto stored = answers();
    // With nothing to send, the waiting callers are answered at once with the last reply, which
    // may be empty.
    if (!pending() || !stored) {
        finish();
        return;
    }
    const auto name = storedName();
    m_inFlight = true;
    m_again = false;
    Q_EMIT changed();
    // The answers, the name and the generation are copied into the request, so that took() can
    // compare them with what is stored when the result arrives.
    const qint64 generation = m_generation;
    inBackground(
        this, [send = m_backend.send, answers = *stored, name] { return send(answers, name); },
        [this, sent = *stored, name, generation](const SendResult& result) { took(result, sent, name, generation); });
}

void SetupDesk::took(const SendResult& result, const NVSetupAnswers& sent, const std::optional<QString>& name,
                     qint64 generation)
{
    m_inFlight = false;
    auto stored = answers();
    // The result counts only for the state that was sent. If the city was edited meanwhile,
    // `stored` differs from `sent`, the pending mark stays and the newer answers still have to go
    // out. A failed request leaves the mark in place as well.
    const bool current = generation == m_generation && stored == sent && storedName() == name;
    if (result.ok() && result.value().saved && current) {
        const NVSetupProfileReply& reply = result.value();
        setValue(kPending, false);
        removeValue(kName);
        m_lastReply = reply;
        // The engine has now been told of the cleared fields, so the list is dropped and does not
        // go out again with a later change.
        if (stored->clearedAboutMe) {
            stored->clearedAboutMe.reset();
            storeAnswers(*stored);
        }
        // A corrected age has three cases: absent leaves the group alone, empty removes it, and a
        // text replaces it and marks the age as coming from the birth year.
        if (reply.correctedAge && stored->aboutYou == true) {
            const bool present = !reply.correctedAge->isEmpty();
            stored->ageGroup = present ? reply.correctedAge : std::nullopt;
            storeAnswers(*stored);
            setValue(kAgeFromBirth, present);
        }
    }
    Q_EMIT changed();
    // The next round starts before anyone is answered, so waiting callers hear once, after the
    // last round.
    if (m_again) {
        m_again = false;
        send();
        return;
    }
    finish();
}

void SetupDesk::finish()
{
    // The list is emptied before the calls, so a callback that asks for another hand-over adds to
    // a fresh list and not to the one being walked.
    const QList<Done> waiting = std::exchange(m_waiting, {});
    for (const Done& done : waiting)
        done(m_lastReply);
}

void SetupDesk::handOverIfPending(bool engineRunning)
{
    // An engine that is too old would only refuse the request, so the answers stay pending until a
    // newer one runs.
    if (pending() && engineRunning && m_backend.engineVersion() >= Engine::kFirstSetupVersion)
        handOver();
}

void SetupDesk::refresh(std::function<bool()> mayChange)
{
    inBackground(this, m_backend.serverTable, [this, mayChange](const std::optional<NVSetupTable>& table) {
        // `mayChange` is asked when the table arrives, not when it was requested, because the
        // answer can change in between. It must hold a callable function. An equal table is
        // ignored, which saves a needless `changed`.
        if (!table || !mayChange() || *table == m_table)
            return;
        m_table = *table;
        m_fromServer = true;
        Q_EMIT changed();
    });
}

void SetupDesk::signedOut()
{
    // A reply still on its way now fails the generation test in took(), so it cannot settle the
    // pending mark after the sign-out. The stored answers themselves stay.
    ++m_generation;
}

} // namespace nv
