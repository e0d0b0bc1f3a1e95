// A link of the mascot screens: its title underlined in the colour set's
// accent ink, in the font around it. The address may come from the server,
// so only https and mailto addresses are ever opened; any other does nothing.
#pragma once

#include "gui/kit/NVTextLink.h"

namespace nv {

class QuobiLink : public NVTextLink {
    Q_OBJECT
public:
    QuobiLink(const QString& title, const QUrl& url, QWidget* parent = nullptr);

protected:
    QColor inkColor(const NVViewEnv& env) const override;
};

} // namespace nv
