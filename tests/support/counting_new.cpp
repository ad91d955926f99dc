// The global operator new of every test and benchmark binary, counting what the thread that
// armed it allocates. The counter is thread-local and off unless armed, so other threads see a
// plain malloc.
//
// The replacements are weak so that the binary still links if another file replaces operator
// new as well; the counter then sees nothing, which CountingNewIsInstalled() tells.
#include "support/counting_new.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
constinit thread_local bool armed = false;
constinit thread_local long allocations = 0;

void *Allocate(std::size_t size, std::size_t alignment) {
  if (armed) ++allocations;
  if (size == 0) size = 1;
  void *p = nullptr;
  if (alignment <= alignof(std::max_align_t)) {
    p = std::malloc(size);
  } else {
    size = (size + alignment - 1) / alignment * alignment; // aligned_alloc wants a multiple
    p = std::aligned_alloc(alignment, size);
  }
  if (!p) throw std::bad_alloc();
  return p;
}
} // namespace

namespace countingnew {

bool Arm() {
  // An explicit call, which unlike a new-expression the compiler may not leave out.
  armed = true;
  allocations = 0;
  ::operator delete(::operator new(1));
  const bool installed = allocations == 1;
  allocations = 0;
  return installed;
}

long Disarm() {
  armed = false;
  return allocations;
}

} // namespace countingnew

[[gnu::weak]] void *operator new(std::size_t size) { return Allocate(size, 0); }
[[gnu::weak]] void *operator new[](std::size_t size) { return Allocate(size, 0); }
[[gnu::weak]] void *operator new(std::size_t size, std::align_val_t a) {
  return Allocate(size, static_cast<std::size_t>(a));
}
[[gnu::weak]] void *operator new[](std::size_t size, std::align_val_t a) {
  return Allocate(size, static_cast<std::size_t>(a));
}
// The nothrow forms too (std::stable_sort's buffer uses them): every new of the binary must pair
// with the deletes below.
[[gnu::weak]] void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
  try {
    return Allocate(size, 0);
  } catch (const std::bad_alloc &) {
    return nullptr;
  }
}
[[gnu::weak]] void *operator new[](std::size_t size, const std::nothrow_t &tag) noexcept {
  return ::operator new(size, tag);
}
[[gnu::weak]] void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
[[gnu::weak]] void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }
[[gnu::weak]] void operator delete(void *p) noexcept { std::free(p); }
[[gnu::weak]] void operator delete[](void *p) noexcept { std::free(p); }
[[gnu::weak]] void operator delete(void *p, std::size_t) noexcept { std::free(p); }
[[gnu::weak]] void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
[[gnu::weak]] void operator delete(void *p, std::align_val_t) noexcept { std::free(p); }
[[gnu::weak]] void operator delete[](void *p, std::align_val_t) noexcept { std::free(p); }
[[gnu::weak]] void operator delete(void *p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
[[gnu::weak]] void operator delete[](void *p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
