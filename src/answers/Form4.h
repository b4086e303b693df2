#pragma once

#include "platform/CommandButton.h"
#include "platform/Screen.h"
#include "platform/TextBox.h"
#include "shared/Program.h"

// Form4, the print screen: it prints the text that the answer page handed over by showing it in
// a large box and printing the screen's own image.
namespace vanto {

class Form4 final : public Screen {
public:
    explicit Form4(Program program);

    void Command1_Click();
    void Command2_Click();

    CommandButton Command1{*this, QStringLiteral("Command1")};
    CommandButton Command2{*this, QStringLiteral("Command2")};
    TextBox Text1{*this, QStringLiteral("Text1"), TextBoxStyle{.multiLine = true, .border = true}};

protected:
    void Form_Load() override;
    // Closing the print screen cancels the print.
    bool closeByUser() override;

private:
    Program m_program;
};

} // namespace vanto
