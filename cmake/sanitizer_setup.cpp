// Linked into every program of a sanitizer build.
extern "C" {

/// Keeps the GL driver loaded. Once it is unloaded, what its static variables held counts as leaked by an
/// unknown module, which no suppression can name.
int dlclose(void*) { return 0; }

/// libsndfile forgets this block when it refuses an Ogg file.
const char* __lsan_default_suppressions() { return "leak:vorbis_info_init"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

/// The sanitizers would follow each block of thread-local storage that a library loaded later, such as the GL
/// driver, takes from the heap, and guess its bounds from the 16 bytes before it whenever it starts 16 bytes
/// into a page, which is where an older C library kept them. Ours keeps the heap's own bookkeeping there, so
/// the leak checker was sent to scan a range of garbage at exit and crashed ("Tracer caught signal 11"),
/// depending only on where the heap put that block. The blocks are heap blocks, which the leak checker finds
/// anyway.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
}
