/// The address sanitizer guesses the extent of a loaded library's thread-local storage, such as the GL driver's, from
/// the block's address. Now and then it guesses wrong, and the leak check at exit crashes on it.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
    return "intercept_tls_get_addr=0";
}
