#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace wenlo::engine {

// Ends a subscription when it goes out of scope. Safe whichever of it and its event dies first.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<void> state, std::function<void()> cancel)
        : state_(std::move(state)), cancel_(std::move(cancel)) {}
    Subscription(Subscription&& o) noexcept { *this = std::move(o); }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Cancel();
            state_ = std::move(o.state_);
            cancel_ = std::move(o.cancel_);
            o.cancel_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Cancel(); }

    void Cancel() {
        if (cancel_ && !state_.expired()) cancel_();
        cancel_ = nullptr;
        state_.reset();
    }
    // Keeps the listener for the event's whole life.
    void Detach() {
        cancel_ = nullptr;
        state_.reset();
    }
    bool Active() const { return cancel_ && !state_.expired(); }

private:
    std::weak_ptr<void> state_;
    std::function<void()> cancel_;
};

// A multicast event. Listeners may subscribe or unsubscribe while it is being raised: a listener
// removed during a raise is not called afterwards, and one added during a raise waits for the next.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        uint64_t id = state_->nextId++;
        state_->slots.push_back({id, std::move(handler), false});
        std::weak_ptr<State> weak = state_;
        return Subscription(weak, [weak, id] {
            if (auto s = weak.lock()) Remove(*s, id);
        });
    }

    void Raise(Args... args) {
        auto keep = state_;
        State& s = *keep;
        ++s.raising;
        size_t count = s.slots.size();
        for (size_t i = 0; i < count && i < s.slots.size(); ++i) {
            if (s.slots[i].removed) continue;
            // A copy, so a listener that subscribes another one cannot move the function under us.
            Handler h = s.slots[i].handler;
            h(args...);
        }
        if (--s.raising == 0) Compact(s);
    }

    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& slot : state_->slots) n += slot.removed ? 0 : 1;
        return n;
    }

    void Clear() {
        for (auto& slot : state_->slots) slot.removed = true;
        if (state_->raising == 0) Compact(*state_);
    }

private:
    struct Slot {
        uint64_t id;
        Handler handler;
        bool removed;
    };
    struct State {
        std::vector<Slot> slots;
        uint64_t nextId = 1;
        int raising = 0;
    };

    static void Remove(State& s, uint64_t id) {
        for (auto& slot : s.slots)
            if (slot.id == id) slot.removed = true;
        if (s.raising == 0) Compact(s);
    }
    static void Compact(State& s) {
        std::erase_if(s.slots, [](const Slot& slot) { return slot.removed; });
    }

    std::shared_ptr<State> state_;
};

}  // namespace wenlo::engine
