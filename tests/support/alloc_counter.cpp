// The global operator new of every test binary, counting what the thread that armed it
// allocates (tests/support/alloc_counter.h). The counter is thread-local and off unless armed, so
// other tests and other threads see a plain malloc.
//
// The replacements are weak so that the binary still links if another test file replaces
// operator new as well; the counter then sees nothing, and arming it fails the test that armed
// it, naming the fix.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "support/alloc_counter.h"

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

namespace testsupport {

void ArmAllocCounter() {
  // An explicit call, which unlike a new-expression the compiler may not leave out.
  armed = true;
  allocations = 0;
  ::operator delete(::operator new(1));
  if (allocations != 1)
    ADD_FAILURE() << "the allocation counter is not the operator new of this binary: another test "
                     "file replaces operator new - remove that and use support/alloc_counter.h";
  allocations = 0;
}

long DisarmAllocCounter() {
  armed = false;
  return allocations;
}

} // namespace testsupport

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
[[gnu::weak]] void operator delete[](void *p, std::align_val_t) noexcept {
  std::free(p);
}
[[gnu::weak]] void operator delete(void *p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
[[gnu::weak]] void operator delete[](void *p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

