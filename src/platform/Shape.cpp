/*
 * Draws a Shape as a child widget of its screen. The Shape constructor creates a ShapeWidget that
 * holds a reference back to the Shape. Each colour change only schedules a repaint, so paintEvent
 * reads the kind and colours from the Shape every time it draws.
 */
#include "platform/Shape.h"

#include "platform/Screen.h"

#include <QPainter>
#include <QWidget>

namespace vanto {

namespace {

class ShapeWidget final : public QWidget {
public:
    ShapeWidget(QWidget* parent, const Shape& shape)
        : QWidget(parent)
        , m_shape(shape) {
        // Clicks pass through the drawing to whatever lies under it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Insetting by half a pixel puts the centre of the one-pixel antialiased border on pixel
        // centres, so the stroke stays inside the widget instead of being clipped at the right and
        // bottom edges.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QRectF area = box;
        if (m_shape.kind() == ShapeKind::Circle) {
            // For example, a 100 by 40 box gives a 40-wide circle centred horizontally in it.
            const double side = std::min(box.width(), box.height());
            area = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
        }
        painter.setPen(toQColor(m_shape.foreColor()));
        painter.setBrush(toQColor(m_shape.fillColor()));
        if (m_shape.kind() == ShapeKind::Circle)
            painter.drawEllipse(area);
        else
            painter.drawRect(area);
    }

private:
    const Shape& m_shape;
};

} // namespace

Shape::Shape(Screen& screen, const QString& name, ShapeKind kind)
    : Control(screen, new ShapeWidget(&screen.widget(), *this), name)
    , m_kind(kind) {
    setForeColor(colors::kBlack); // the border
    setBackColor(colors::kWhite);
}

void Shape::setFillColor(int bgr) {
    if (bgr == m_fillColor)
        return;
    m_fillColor = bgr;
    widget()->update();
}

void Shape::applyColors() {
    widget()->update();
}

} // namespace vanto
