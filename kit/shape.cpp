// SPDX-License-Identifier: MIT
#include "shape.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace {

class TShapeAccessible : public QAccessibleWidget
{
public:
    explicit TShapeAccessible(TShape* shape) : QAccessibleWidget(shape, QAccessible::Indicator) {}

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

QAccessibleInterface* shapeFactory(const QString& className, QObject* object)
{
    auto* shape = qobject_cast<TShape*>(object);
    if (className == QLatin1String("TShape") && shape && !shape->accessibleName().isEmpty())
        return new TShapeAccessible(shape);
    return nullptr;
}

} // namespace

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    // Shapes never take input; clicks fall through to whatever lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    static const bool factoryInstalled = (QAccessible::installFactory(shapeFactory), true);
    Q_UNUSED(factoryInstalled);
}

QString TShape::stateText() const
{
    return m_brushStyle == Qt::SolidPattern ? QStringLiteral("lit") : QStringLiteral("dark");
}

void TShape::setShape(Shape shape)
{
    if (m_shape == shape)
        return;
    m_shape = shape;
    update();
}

void TShape::setBrushColor(const QColor& color)
{
    if (m_brushColor == color)
        return;
    m_brushColor = color;
    update();
}

void TShape::setBrushStyle(Qt::BrushStyle style)
{
    if (m_brushStyle == style)
        return;
    m_brushStyle = style;
    update();
    if (!accessibleName().isEmpty()) {
        QAccessibleEvent description(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&description);
        QAccessibleValueChangeEvent value(this, stateText());
        QAccessible::updateAccessibility(&value);
    }
}

void TShape::setPenColor(const QColor& color)
{
    if (m_penColor == color)
        return;
    m_penColor = color;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A 1 px pen centred half a pixel inside the edges covers exactly the
    // outermost row and column of pixels.
    painter.setPen(QPen(m_penColor, 1));
    painter.setBrush(QBrush(m_brushColor, m_brushStyle));
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_shape == Circle) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(outline);
    } else {
        painter.drawRect(outline);
    }
}
