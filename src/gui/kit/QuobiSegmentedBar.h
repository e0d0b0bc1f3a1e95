// The skin's segmented control: a row of text segments on a raised pill,
// the chosen one an accent pill resting on a darker lip. It holds the
// chosen value, which may be none (then no segment is chosen). Choosing a
// segment by click, by the arrow keys or by Space sets it; picked() reports
// every choice, the one already made included. It reads as a group named by
// its label, holding one radio button per segment with its position as hint
// ("2 / 3"). Where the row does not fit, the segments wrap to further rows.
#pragma once

#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVChoice.h"

#include <QWidget>

namespace nv {

class NVChoiceGroup;
class NVChoiceButton;

class QuobiSegmentedBar : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr qreal kGap = 4;        // between segments and around them
    static constexpr qreal kBarRadius = 14;
    static constexpr qreal kPadH = 10;
    static constexpr qreal kPadV = 6;
    static constexpr qreal kMinHeight = 36;
    static constexpr qreal kLip = 2;

    QuobiSegmentedBar(const QString& label, const QList<NVChoice>& options, QWidget* parent = nullptr);

    QString label() const { return accessibleName(); }
    const QList<NVChoice>& options() const { return m_options; }
    void setOptions(const QList<NVChoice>& options);

    QVariant selection() const;
    void setSelection(const QVariant& value);

    QList<NVChoiceButton*> segments() const;

    QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void selectionChanged(const QVariant& value);
    void picked(const QVariant& value);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QList<NVChoice> m_options;
    NVChoiceGroup* m_group;
};

// The component kit's segmented control is the skin's bar itself.
using NVSegmented = QuobiSegmentedBar;

} // namespace nv
