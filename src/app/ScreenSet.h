#pragma once

#include "adaptive/QuestionBankFill.h"
#include "app/Program.h"
#include "platform/Navigator.h"

#include <memory>

// The program's screens, each created at its first use. The program and the tests drive the same
// screens through this set.
namespace vanto {

class Form1;
class Form2;
class frmSplash;
class Screen;

class ScreenSet final : public Navigator {
public:
    ScreenSet(Module1& record, const Edition& edition, Services& services, Bank bank = {});
    ~ScreenSet() override;

    void load(ScreenId screen) override;
    void show(ScreenId screen) override;
    void hide(ScreenId screen) override;
    void unload(ScreenId screen) override;

    Form1& form1();
    frmSplash& splash();
    Form2& form2();
    // The screen if it has been created, else nullptr.
    Screen* existing(ScreenId screen) const;
    QuestionBankFill& bank() { return m_bank; }

private:
    Screen* get(ScreenId screen);

    QuestionBankFill m_bank;
    Program m_program;
    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<frmSplash> m_splash;
    std::unique_ptr<Form2> m_form2;
};

} // namespace vanto
