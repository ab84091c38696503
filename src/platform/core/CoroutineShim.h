#pragma once

// libc++ 13 (the web build) offers coroutines only under std::experimental, and clang warns
// that they are deprecated there, which would break warnings-as-errors.
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunknown-warning-option"
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#include <experimental/coroutine>
#pragma clang diagnostic pop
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
