// The ThreadSanitizer build's defaults, compiled into every program of it (the
// TSAN_OPTIONS variable still overrides them): the first report fails the
// program, so a race fails its test even when the program would exit 0.
extern "C" const char* __tsan_default_options() {
    return "halt_on_error=1:second_deadlock_stack=1";
}
