/*
 * Scripted fakes for message boxes and printing, and a timer engine whose time moves only by hand.
 * FakeMessageBoxes answers from a queue of replies and records each box it shows. Each timer
 * handle registers itself with its engine on creation and removes itself when destroyed. advance
 * fires the due handles one tick at a time, earliest first.
 */
#include "support/FakeServices.h"

#include <algorithm>

namespace vanto::test {

void FakeMessageBoxes::answerNext(BoxAnswer answer, std::function<void()> whileOpen) {
    m_replies.push_back({answer, std::move(whileOpen)});
}

BoxAnswer FakeMessageBoxes::ask(const BoxRequest& request) {
    // With no scripted reply, a box with only an Ok button answers Ok, any other box answers No,
    // and the box counts as unscripted.
    Reply reply{request.buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No, {}};
    if (m_replies.empty()) {
        ++unscripted;
    } else {
        reply = std::move(m_replies.front());
        m_replies.pop_front();
    }
    // The box is recorded before whileOpen runs, so boxes opened from inside whileOpen follow it
    // in shown.
    shown.push_back({request, reply.answer});
    if (reply.whileOpen)
        reply.whileOpen();
    return reply.answer;
}

std::vector<QString> FakeMessageBoxes::texts() const {
    std::vector<QString> result;
    for (const Shown& box : shown)
        result.push_back(box.request.text);
    return result;
}

std::optional<QString> FakePrinter::printImage(const QImage& image) {
    if (failure)
        return failure;
    printed.push_back(image);
    return std::nullopt;
}

class FakeTimerEngine::Handle final : public TimerHandle {
public:
    Handle(FakeTimerEngine& engine, std::function<void()> onTick)
        : m_engine(engine)
        , m_onTick(std::move(onTick)) {
        // The destructor erases the handle through m_engine, so a handle must not outlive its
        // engine.
        m_engine.m_handles.push_back(this);
    }
    ~Handle() override { std::erase(m_engine.m_handles, this); }
    void start(int intervalMs) override {
        m_interval = intervalMs;
        // The due time counts from the engine's current time, so starting a running timer again
        // restarts its interval.
        m_due = m_engine.m_now + intervalMs;
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool active() const override { return m_active; }

    FakeTimerEngine& m_engine;
    std::function<void()> m_onTick;
    long long m_due = 0;
    int m_interval = 0;
    bool m_active = false;
};

std::unique_ptr<TimerHandle> FakeTimerEngine::create(std::function<void()> onTick) {
    return std::make_unique<Handle>(*this, std::move(onTick));
}

void FakeTimerEngine::advance(int milliseconds) {
    const long long target = m_now + milliseconds;
    for (;;) {
        Handle* next = nullptr;
        // The handle list is scanned afresh each round, since a tick may create or destroy
        // handles. On equal due times the earlier handle in the list wins, because only a strictly
        // earlier time replaces it.
        for (Handle* handle : m_handles)
            if (handle->m_active && (!next || handle->m_due < next->m_due))
                next = handle;
        if (!next || next->m_due > target)
            break;
        m_now = next->m_due;
        // The next due time is set before the tick runs, so the tick may stop or restart its own
        // timer. An interval of 0 or less steps by 1 ms so the loop ends. Example: interval 100
        // started at time 0, then advance(250), fires at 100 and 200 and leaves the handle due at
        // 300.
        next->m_due += std::max(1, next->m_interval);
        ++ticks;
        next->m_onTick();
    }
    // The time ends at the target even when no tick fell due.
    m_now = target;
}

} // namespace vanto::test
