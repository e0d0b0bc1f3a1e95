// The third step: what the install will set up, what installing means, the
// removal terms and the consent line with its links, the certificate, and
// warnings when the application must first be moved or the person is not an
// administrator. A person who is not an administrator, and has not said one
// is here, sees the administrator hand-off instead.
#pragma once

#include <QWidget>

#include <functional>

namespace nv {

class OnboardingModel;

class NoticeStep : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 24, kHeadSpacing = 8, kCardSpacing = 8, kCardPadding = 16, kCardRadius = 14;
    static constexpr qreal kSubSize = 16, kCheckSize = 15, kCertLinkSize = 12;

    struct Facts {
        bool admin = true;      // the login user administers this machine
        bool adminHere = false; // the person said an administrator is at the machine
        bool translocated = false;
        bool testEdition = false;
    };
    // What the recommended setup block is, when a maker is given.
    using Block = std::function<QWidget*(OnboardingModel&, QWidget* parent)>;

    NoticeStep(OnboardingModel& model, const Facts& facts, const Block& recommended, QWidget* parent = nullptr);

    // Whether the notice shows rather than the hand-off.
    static bool showsNotice(const Facts& facts) { return facts.admin || facts.adminHere; }
};

} // namespace nv
