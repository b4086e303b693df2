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

protected:
    void applyColors() override;

private:
    ShapeKind m_kind;
    int m_fillColor = colors::kBlack;
};

} // namespace vanto
