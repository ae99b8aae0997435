# Sourced by the tests that freeze a program's clock with libfaketime, preloaded as the
# faketime command does it but without the command's semaphore, which a busy machine's reused
# process numbers can find left behind.

# Prints the preload list for PROGRAM: libfaketime, after AddressSanitizer's runtime where the
# program was built with it, which must come first.
faketime_preload() {  # PROGRAM
    local asan_runtime
    asan_runtime=$(ldd "$1" | awk '$1 ~ /^libasan\./ { print $3 }')
    echo "${asan_runtime:+$asan_runtime }/usr/\$LIB/faketime/libfaketime.so.1"
}
