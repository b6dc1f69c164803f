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
// A driver that has been unloaded has no name for a suppression to match.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
