#pragma once

#include <concepts>
#include <utility>

namespace engine {

/// Base of everything that is owned by counting. Make such objects with create<T>(), hold them in RefPtr.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    /// The second phase of creation, in which virtual calls work.
    virtual bool init() { return true; }

private:
    template <class T>
    friend class RefPtr;

    int references_ = 0;
};

/// Shares the ownership of a Ref, and otherwise behaves as a plain pointer.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_) {
            ++static_cast<Ref*>(object_)->references_;
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> Derived>
    RefPtr(const RefPtr<Derived>& other) : RefPtr(other.get()) {}

    ~RefPtr() {
        if (object_ && --static_cast<Ref*>(object_)->references_ == 0) {
            delete object_;
        }
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// Keeps the object alive until the present frame has ended.
void keepForThisFrame(RefPtr<Ref> object);

/// Lets go of all that was kept. The director does this at the end of every frame.
void releaseFrameObjects();

/// Constructs and initialises a T; null if its init() fails. Unless somebody holds it by then (a parent
/// node, a RefPtr), it is deleted at the end of the frame.
template <std::derived_from<Ref> T, class... Arguments>
T* create(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    keepForThisFrame(object);
    return static_cast<Ref*>(object)->init() ? object : nullptr;
}

}  // namespace engine
