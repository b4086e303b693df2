#pragma once

#include "platform/Control.h"

class QLabel;

namespace vanto {

enum class Alignment { Left, Centre, Right };

// A caption drawn on the screen's surface: labels lie beneath every box, button and picture.
class Label final : public Control {
public:
    Label(Screen& screen, const QString& name);

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setAlignment(Alignment alignment);

protected:
    void applyColors() override;

private:
    QLabel* label() const;
    QString m_caption;
};

} // namespace vanto
