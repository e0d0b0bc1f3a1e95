// Stateful replies of the stand-in for help: support topics and tickets
// ("support-topics", "support-tickets", "support-create", "support-reply"),
// the account's in-app notices ("notices", "notice-read"), complaints
// ("complaint", "complaints", engines from 36) and agreeing to updated terms
// ("legal-accept", from 36), whose record it keeps in the legal view's
// "legal_required". A ticket's reply is answered by support at once, with a
// "support.reply" notice, so a thread and its notification can be tried.
//
// Tests reach the state through the setters and can make any op refuse.
// One lock guards everything, since the server answers on its own thread.
#pragma once

#include "tools/engine-sim/EngineSim.h"

#include <QJsonArray>
#include <QMutex>

namespace nv::sim {

class DeskEngine;

class HelpEngine {
public:
    // Installs its handlers on `sim`; the legal record goes into `desks`' legal view. Both must outlive it.
    HelpEngine(EngineSim& sim, DeskEngine& desks);
    ~HelpEngine();

    void setTopics(const QJsonArray& topics, const QJsonValue& hours = 24);
    void setTickets(const QJsonArray& tickets);
    QJsonArray tickets() const;
    void setNotices(const QJsonArray& notices);
    QJsonArray notices() const;
    QJsonArray complaints() const;
    // The record to agree to; an empty object removes it.
    void setLegalRequired(const QJsonObject& record);
    // Seconds since 1970 of "now" in the replies (the clock by default).
    void setNow(double now);

    void refuse(const QString& op, const QString& code, const QString& message = {});
    void clearRefusals();

private:
    void install();
    double now() const; // with the lock held
    QJsonObject ticketFor(const QMap<QString, QString>& items); // with the lock held

    EngineSim& m_sim;
    DeskEngine& m_desks;
    mutable QMutex m_lock;
    QJsonArray m_topics;
    QJsonValue m_hours = 24;
    QJsonArray m_tickets;
    QJsonArray m_notices;
    QJsonArray m_complaints;
    QJsonObject m_legalRequired;
    double m_now = 0;
    int m_serial = 0;
    Refusals m_refusals;
};

} // namespace nv::sim
