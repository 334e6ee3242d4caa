// The sanitizer build's defaults, compiled into every program of it (the
// ASAN_OPTIONS variable still overrides them).
//
// intercept_tls_get_addr=0: the leak checker otherwise follows the dynamic
// TLS blocks it saw handed out, and with glibc's dynamic TLS for libraries
// loaded at run time (libcurl, the audio and image plug-ins) it can meet a
// stale block at the exit and crash ("Tracer caught signal 11") instead of
// reporting. Leaks are still found without it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
