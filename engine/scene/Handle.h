#pragma once
// Weak handles to scene objects (nodes and components). A handle reads null once its
// object has really been destroyed (at the end of the frame its destroy was asked for),
// so code that keeps an object across frames holds a Handle, never a raw pointer.
// Handles are cheap to copy; they never keep an object alive.
#include <memory>

namespace engine {

namespace detail {
// Shared between an object and every handle to it; cleared when the object dies.
struct Lifetime {
  bool alive = true;
};
}  // namespace detail

// Base of Node and Component: carries the lifetime token that handles observe.
class SceneObject {
 public:
  SceneObject() = default;
  // A copy is a new object with a fresh lifetime (clones never share handles).
  SceneObject(const SceneObject&) : lifetime_(std::make_shared<detail::Lifetime>()) {}
  SceneObject& operator=(const SceneObject&) { return *this; }
  virtual ~SceneObject() { lifetime_->alive = false; }

  const std::shared_ptr<detail::Lifetime>& lifetime() const { return lifetime_; }

 private:
  std::shared_ptr<detail::Lifetime> lifetime_ = std::make_shared<detail::Lifetime>();
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : object_(object), lifetime_(object ? object->lifetime() : nullptr) {}
  // Handle<Derived> converts to Handle<Base>.
  template <class U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

  // The object, or nullptr when it never existed or has been destroyed.
  T* get() const { return lifetime_ && lifetime_->alive ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Handle(); }
  // Handles compare by the object they were made for, alive or not.
  bool operator==(const Handle& o) const { return object_ == o.object_ && lifetime_ == o.lifetime_; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<detail::Lifetime> lifetime_;
};

}  // namespace engine
