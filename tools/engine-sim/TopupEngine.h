// The stand-in's top-up side beside SimWorld's wallet: refusals of "topup"
// that a test (or the by-hand run) asks for, a state question in the wallet
// ("get"), top-ups paid by themselves a while after their page opened (for
// trying the application by hand), and the refund list ("refund-options")
// with its refunds ("refund-topup"), paid back at once or taken as a request.
//
// Ops it does not refuse go on to the world's wallet. One lock guards
// everything, since the server answers on its own thread.
#pragma once

#include "tools/engine-sim/EngineSim.h"

#include <QJsonArray>
#include <QMutex>

#include <optional>

namespace nv::sim {

class SimWorld;

class TopupEngine {
public:
    // Both must outlive it.
    TopupEngine(EngineSim& sim, SimWorld& world);

    // The next top-ups are refused with this code, message and further members
    // ("legal_required", "agree_url", "price_minor", "cap_minor", "resets_at", ...).
    void refuseTopups(const QString& code, const QString& message = {}, const QJsonObject& details = {});
    void acceptTopups();
    // The wallet asks for the tax state of that country; none: it asks nothing.
    void setStateQuestion(const std::optional<QString>& country);
    // Top-ups are paid by themselves this many seconds after their page opened; none: only by a test.
    void setPayAfter(std::optional<double> seconds);
    // The "refund-options" answer's entries (as the server writes them) and window.
    void setRefundable(const QJsonArray& topups, const QJsonArray& stores = {}, std::optional<qint64> windowDays = {});
    QJsonArray refundable() const;
    // "refund-topup" answers with a request rather than paying back at once.
    void setRefundsAsRequests(bool requests);
    // One op of the two refund ops refuses with this code.
    void refuse(const QString& op, const QString& code, const QString& message = {});
    void clearRefusals();
    // A by-hand list: two top-ups in their window, a withdrawal, one closed, one asked for, a store.
    void writeStarterList(double now);

private:
    Answer topup(const Request& request);
    Answer get(const Request& request);
    Answer refundOptions(const Request& request);
    Answer refundTopup(const Request& request);
    // Pays the top-ups whose time came; wants the lock held.
    void payDueHeld();

    EngineSim& m_sim;
    SimWorld& m_world;
    mutable QMutex m_lock;
    std::optional<Answer> m_topupRefusal;
    std::optional<QString> m_stateCountry;
    std::optional<double> m_payAfter;
    struct Opened {
        QString id;
        double at = 0; // when its page opened
        qint64 minor = 0;
    };
    QList<Opened> m_opened;
    QJsonArray m_refundable;
    QJsonArray m_stores;
    std::optional<qint64> m_windowDays;
    bool m_asRequests = false;
    Refusals m_refusals;
};

} // namespace nv::sim
