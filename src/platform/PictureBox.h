#pragma once

#include "platform/Control.h"

#include <QPixmap>

namespace vanto {

// A box that shows a stored picture at its top left corner.
class PictureBox final : public Control {
public:
    PictureBox(Screen& screen, const QString& name, bool border = false);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

protected:
    void applyColors() override;

private:
    QPixmap m_picture;
};

} // namespace vanto
