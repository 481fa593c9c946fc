// SPDX-License-Identifier: MIT
#include "boardaccessibility.h"

#include "picture.h"
#include "shape.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class LedAccessible : public QAccessibleWidget
{
public:
    explicit LedAccessible(TShape* shape) : QAccessibleWidget(shape, QAccessible::Indicator) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* shape = static_cast<const TShape*>(widget());
        // Linux screen readers are passed the description but not the value,
        // so both carry the state.
        if (t == QAccessible::Description || t == QAccessible::Value)
            return shape->stateText();
        return QAccessibleWidget::text(t);
    }
};

class DrawingAccessible : public QAccessibleWidget
{
public:
    explicit DrawingAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface* boardFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TShape")) {
        auto* shape = qobject_cast<TShape*>(object);
        if (!shape)
            return nullptr;
        if (shape->accessibleName().isEmpty())
            return new DrawingAccessible(shape);
        return new LedAccessible(shape);
    }
    if (className == QLatin1String("TPicture")) {
        if (auto* picture = qobject_cast<TPicture*>(object))
            return new DrawingAccessible(picture);
    }
    return nullptr;
}

} // namespace

void InstallBoardAccessibility()
{
    static const bool installed = (QAccessible::installFactory(boardFactory), true);
    Q_UNUSED(installed);
}
