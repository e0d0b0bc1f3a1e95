/*
 * Holds a banner while the account is linked and a maker was given, and deletes it when that ends;
 * GuardState's changed signal drives both.
 */
#include "gui/mascot/HeroBannerRow.h"

#include "core/protection/GuardState.h"

#include <QVBoxLayout>

namespace nv {

HeroBannerRow::HeroBannerRow(GuardState& state, Maker banner, QWidget* parent)
    : QWidget(parent), m_state(state), m_maker(std::move(banner))
{
    setObjectName(QStringLiteral("nv.today.bannerRow"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    connect(&m_state, &GuardState::changed, this, &HeroBannerRow::follow);
    // The signal reports later changes only, so the present state is read once directly.
    follow();
}

void HeroBannerRow::follow()
{
    const bool linked = m_state.account().linked && m_maker;
    // Unrelated state changes leave an existing banner alone. If the maker returned null, the next
    // change asks it again.
    if (linked == bool(m_banner))
        return;
    if (!linked) {
        delete m_banner;
        m_banner = nullptr;
    } else {
        m_banner = m_maker(m_state, this);
        if (m_banner)
            layout()->addWidget(m_banner);
    }
    // An empty row takes no room in the column.
    setVisible(m_banner != nullptr);
}

} // namespace nv
