// AddressSanitizer's defaults for every fuzz target (linked into each; the
// ASAN_OPTIONS of the environment still win).
//
// Allocations keep no stack: Qt's libraries have no frame pointers, and
// storing each allocation's stack took a large share of the time and grew
// without end (every stack kept for the whole run), so a long run's memory
// kept rising. A report then names the access but not where the memory was
// allocated or freed: to see those, replay the input with
// ASAN_OPTIONS=malloc_context_size=30.
// A smaller quarantine (freed memory held back to catch a use after free)
// keeps the memory a target churns through warm, and its size flat sooner.
extern "C" const char* __asan_default_options() {
  return "malloc_context_size=0:quarantine_size_mb=32";
}
