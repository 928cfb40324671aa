#!/usr/bin/env bash
# Installs what kivmeter needs from Debian's packages (only what is missing),
# then configures and builds it. Safe to run again: it does only what is left.
#   scripts/setup.sh [--with-tests] [--with-packaging]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KIVMETER_BUILD_DIR:-$root/build}
with_tests=0
with_packaging=0
for arg in "$@"; do
    case $arg in
    --with-tests) with_tests=1 ;;
    --with-packaging) with_packaging=1 ;;
    *) echo "usage: scripts/setup.sh [--with-tests] [--with-packaging]" >&2; exit 2 ;;
    esac
done

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libsqlite3-dev zlib1g-dev
    xfonts-intl-chinese console-data # the sources of the generated glyph files
    fonts-wqy-microhei               # a Chinese font for the window's labels
    fonts-dejavu-extra               # narrow Latin and ℃ for the window's text fields
    qt6-l10n-tools                   # lrelease, which builds the catalogues of the two languages
    qt6-translations-l10n            # Qt's own dialogs in the operator's language
)
# dpkg-shlibdeps (dpkg-dev) computes the package's dependencies; CPack finds
# the binaries to give it with file(1), which minimal systems lack.
if [[ $with_tests == 1 || $with_packaging == 1 ]]; then
    packages+=(dpkg-dev file)
fi
if [[ $with_tests == 1 ]]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev sqlite3 pxlib-dev)
    # The package test validates the menu entry, the software-centre
    # description and the manual page.
    packages+=(desktop-file-utils appstream man-db groff-base)
    # The command-line tests build GB18030, GBK and GB2312 locales of their
    # own with localedef, from the sources this package ships.
    packages+=(locales)
    # The window tests run once more on a real X server with a window manager.
    packages+=(xvfb openbox x11-utils libxcb1-dev)
    # The sanitizer build with its fuzzers: clang alone lacks the sanitizer and
    # libFuzzer runtimes, and llvm-14 symbolises their reports.
    packages+=(clang libclang-rt-14-dev llvm-14)
    # The driver tests: a virtual machine and the guest's first files (the
    # kernel itself is downloaded, never installed).
    packages+=(qemu-system-x86 busybox-static cpio kmod)
    # The format check of the tests, and scripts/tidy.sh.
    packages+=(clang-format clang-tidy python3)
    # The benchmark's plain sender that the reply pace is held to.
    packages+=(python3-serial)
fi

"$root/scripts/apt-install.sh" "${packages[@]}"

# A build that has the tests keeps them: the demo after the tests must not
# reconfigure the tree without them.
tests=OFF
if [[ $with_tests == 1 ]] || grep -q 'KIVMETER_BUILD_TESTS:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
    tests=ON
fi
source "$root/scripts/cmake-tree.sh"
# shellcheck disable=SC2086 # KIVMETER_CMAKE_ARGS is a list of options
configure_tree "$build" "KIVMETER_BUILD_TESTS:BOOL=$tests" -DKIVMETER_BUILD_TESTS=$tests ${KIVMETER_CMAKE_ARGS:-}
cmake --build "$build" -j"${KIVMETER_JOBS:-$(nproc)}"
