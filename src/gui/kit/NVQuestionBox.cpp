#include "gui/kit/NVQuestionBox.h"

#include "gui/kit/NVFocusRing.h"

#include <QMessageBox>
#include <QPushButton>

namespace nv::NVQuestionBox {

namespace {
// About the corner of the platform's push button, which the ring follows.
constexpr qreal kButtonRadius = 4;
} // namespace

QMessageBox* make(const QString& title, const QString& text, const QString& go, const QString& stay, Default answer,
                  QWidget* parent)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    box->setAccessibleName(title);
    QPushButton* yes = box->addButton(go, QMessageBox::AcceptRole);
    yes->setObjectName(QStringLiteral("yes"));
    QPushButton* no = box->addButton(stay, QMessageBox::RejectRole);
    no->setObjectName(QStringLiteral("no"));
    for (QPushButton* button : {yes, no})
        new NVFocusRing(button, {std::nullopt, 2, kButtonRadius});
    box->setDefaultButton(answer == Default::go ? yes : no);
    box->setEscapeButton(no);
    return box;
}

} // namespace nv::NVQuestionBox
