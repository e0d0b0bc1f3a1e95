// The texts a view shows: every visible label's text below a root, in order.
#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace nv::test {

inline QStringList visibleTexts(QWidget* root)
{
    QStringList out;
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisibleTo(root) && !l->text().isEmpty())
            out << l->text();
    return out;
}

} // namespace nv::test
