#pragma once

// Include once in each program. The GL driver and the font libraries keep memory until exit.
#ifdef __has_feature
#if __has_feature(address_sanitizer)
#define MELODRIFT_CLANG_ASAN
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(MELODRIFT_CLANG_ASAN)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libfontconfig\nleak:libX11\nleak:libdbus\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// g++ 12's runtime guesses the size of a loaded library's thread-local block from its address, and when
// it guesses wrong the leak check crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
// A driver that has been unloaded has no name for a suppression to match.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
