# Sourced by the test scripts. Any sanitizer report fails its test: the first
# error ends the process with a non-zero status, and leaks count as errors.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
