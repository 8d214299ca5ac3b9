#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace wenlo {

// A locked stack of spare objects shared by every planner thread. It lives for the whole
// process (see Shared), so an object may come back at any time, even while statics are torn
// down; objects in the stack are reachable, not leaked.
template <class T>
class ObjectPool {
public:
    static ObjectPool& Shared() {
        static ObjectPool* pool = new ObjectPool;
        return *pool;
    }

    // A spare object, or a new one when there is none.
    T* Take() {
        {
            std::scoped_lock lock(mutex);
            if (!spare.empty()) {
                T* object = spare.back();
                spare.pop_back();
                return object;
            }
        }
        return new T;
    }

    void Give(T* object) {
        std::scoped_lock lock(mutex);
        spare.push_back(object);
    }

    // Replaces the spares by count new objects.
    void Warmup(int32_t count) {
        std::vector<T*> fresh;
        fresh.reserve(static_cast<size_t>(count > 0 ? count : 0));
        for (int32_t i = 0; i < count; i++) fresh.push_back(new T);
        {
            std::scoped_lock lock(mutex);
            spare.swap(fresh);
        }
        for (T* object : fresh) delete object;
    }

    size_t Count() {
        std::scoped_lock lock(mutex);
        return spare.size();
    }

private:
    std::mutex mutex;
    std::vector<T*> spare;
};

}  // namespace wenlo
