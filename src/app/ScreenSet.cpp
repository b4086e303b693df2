/*
 * Builds each screen on its first request and keeps it for the set's lifetime, in a slot indexed
 * by its ScreenId. load and show create the screen when needed. hide and unload act only on a
 * screen that already exists, so they never build one just to hide it.
 */
#include "app/ScreenSet.h"

#include "adaptive/Form2.h"
#include "answers/Form3.h"
#include "answers/Form4.h"
#include "intro/Form1.h"
#include "intro/frmSplash.h"

namespace vanto {

// m_bank is declared before m_program, so it has already been moved in when m_program is built
// with it.
ScreenSet::ScreenSet(Module1& record, const Edition& edition, Services& services, Bank bank)
    : m_bank(std::move(bank))
    , m_program{record, edition, services, *this, m_bank} {}

ScreenSet::~ScreenSet() = default;

std::unique_ptr<Screen> ScreenSet::create(ScreenId screen) {
    switch (screen) {
    case ScreenId::Form1:
        return std::make_unique<Form1>(m_program);
    case ScreenId::Splash:
        return std::make_unique<frmSplash>(m_program);
    case ScreenId::Form2:
        return std::make_unique<Form2>(m_program);
    case ScreenId::Form3:
        return std::make_unique<Form3>(m_program);
    case ScreenId::Form4:
        return std::make_unique<Form4>(m_program);
    // An id with no case here gets nullptr, and load and show then do nothing for it.
    default:
        return nullptr;
    }
}

Screen* ScreenSet::get(ScreenId screen) {
    auto& slot = m_screens[static_cast<std::size_t>(screen)];
    if (!slot)
        slot = create(screen);
    return slot.get();
}

Screen* ScreenSet::existing(ScreenId screen) const {
    return m_screens[static_cast<std::size_t>(screen)].get();
}

// Each of the five ids used by these accessors has a case in create, so get returns an object of
// the class being cast to.
Form1& ScreenSet::form1() {
    return static_cast<Form1&>(*get(ScreenId::Form1));
}

frmSplash& ScreenSet::splash() {
    return static_cast<frmSplash&>(*get(ScreenId::Splash));
}

Form2& ScreenSet::form2() {
    return static_cast<Form2&>(*get(ScreenId::Form2));
}

Form3& ScreenSet::form3() {
    return static_cast<Form3&>(*get(ScreenId::Form3));
}

Form4& ScreenSet::form4() {
    return static_cast<Form4&>(*get(ScreenId::Form4));
}

void ScreenSet::load(ScreenId screen) {
    if (Screen* s = get(screen))
        s->load();
}

void ScreenSet::show(ScreenId screen) {
    if (Screen* s = get(screen))
        s->show();
}

void ScreenSet::hide(ScreenId screen) {
    if (Screen* s = existing(screen))
        s->hide();
}

void ScreenSet::unload(ScreenId screen) {
    if (Screen* s = existing(screen))
        s->unload();
}

} // namespace vanto
