#pragma once

// libc++ 13 (the web build) offers coroutines only under std::experimental. Clang 14 warns that
// they are deprecated at every coroutine body, not at this include, so the web build turns that
// one warning off by a flag (cmake/Web.cmake).
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <experimental/coroutine>
namespace shamble::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace shamble::co
#else
#include <coroutine>
namespace shamble::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace shamble::co
#endif
