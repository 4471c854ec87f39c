// Linked into every program of a sanitizer build.
extern "C" {

/// Keeps the GL driver loaded. Once it is unloaded, what its static variables held counts as leaked by an
/// unknown module, which no suppression can name.
int dlclose(void*) { return 0; }

/// libsndfile forgets this block when it refuses an Ogg file.
const char* __lsan_default_suppressions() { return "leak:vorbis_info_init"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
