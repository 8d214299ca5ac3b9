#pragma once
#include <cstddef>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace wenlo::engine {

// A timed sequence: a coroutine that a component starts and the scene resumes.
//
//   Sequence FadeIn(CanvasGroup* g) { for (...) { ...; co_await NextFrame(); } }
//   handle = StartSequence(FadeIn(group));
//
// It runs at once up to its first wait. It stops when its owner is destroyed, when the owner's
// scene object is switched off, or on StopSequence. Coroutine lambdas must not capture: a
// lambda's captures die before the sequence resumes. Pass what it needs as parameters by value.
class Sequence {
public:
    enum class WaitKind { None, Frame, Seconds, RealSeconds, EndOfFrame, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        int64_t waitFrame = 0;
        double waitUntil = 0;
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;

        ~promise_type() {
            if (child) child.destroy();
        }
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from a pool of recycled ones, so a sequence started every few frames (a
        // heartbeat) allocates nothing once the pool holds a frame of its size.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a sequence runs it inline: the caller resumes when it has finished.
    struct ChildAwaiter {
        Handle child;
        ~ChildAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready();
        void await_suspend(Handle parent) { parent.promise().child = std::exchange(child, {}); }
        void await_resume() {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle handle_;
};

// Waits: the sequence resumes in a later frame...
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// ...once this many seconds of game time have passed.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// ...once this many seconds of real time have passed.
struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// ...at the end of the frame, after drawing.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// ...in the first later frame in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

// Identifies a running sequence; 0 is none.
struct SequenceHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

}  // namespace wenlo::engine
