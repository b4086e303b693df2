#pragma once

#include "platform/Control.h"
#include "platform/Units.h"

namespace vanto {

enum class ShapeKind { Rectangle, Circle };

// A rectangle or circle drawn on the screen's surface, beneath every box, button and picture.
// The circle is the largest that fits the box, centred in it.
class Shape final : public Control {
public:
    Shape(Screen& screen, const QString& name, ShapeKind kind);

    ShapeKind kind() const { return m_kind; }
    int fillColor() const { return m_fillColor; }
    void setFillColor(int bgr);
    // A transparent shape shows only its border and fill; an opaque one also its background.
    void setOpaque(bool opaque);
    bool opaque() const { return m_opaque; }

protected:
    void applyColors() override;

private:
    ShapeKind m_kind;
    int m_fillColor = colors::kBlack;
    bool m_opaque = false;
};

} // namespace vanto
