#!/usr/bin/env bash
# Cross-builds kivmeter for 64-bit Windows on Debian 12, from Debian's archive
# alone: mingw-w64, and SQLite, qtbase and GoogleTest built from Debian's
# source packages (apt-get source through an apt configuration of this
# script's own; the system's sources are never touched). What it builds of
# them is kept in a cache outside the checkout, keyed by their versions and
# configure lines, so only the first build takes long. Then it builds
# kivmeter with its tests in build-windows/ and makes
# build-windows/kivmeter-<version>-win64.zip and the NSIS installer
# build-windows/kivmeter-<version>-setup.exe.
#   scripts/windows-build.sh
# KIVMETER_WINDOWS_CACHE (default ~/.cache/kivmeter/windows) is the cache,
# KIVMETER_WINDOWS_BUILD_DIR (default build-windows) the build folder,
# KIVMETER_JOBS the number of jobs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${KIVMETER_WINDOWS_BUILD_DIR:-$root/build-windows}
cache=${KIVMETER_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kivmeter/windows}
jobs=${KIVMETER_JOBS:-$(nproc)}
triple=x86_64-w64-mingw32
toolchain=$root/cmake/windows/$triple.cmake
host_cmake=/usr/lib/x86_64-linux-gnu/cmake
started=$SECONDS

say() { printf '[windows-build %s] %s\n' "$(date +%H:%M:%S)" "$*"; }
took() { printf '%dm%02ds' $(((SECONDS - $1) / 60)) $(((SECONDS - $1) % 60)); }

# The cross compilers and tools, Debian's Qt of the same version as the
# sources (its moc, rcc and uic run here), and what the host's font
# generator needs.
"$root/scripts/apt-install.sh" \
    cmake ninja-build g++ pkg-config dpkg-dev xz-utils tcl zip nsis \
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
    libz-mingw-w64-dev \
    qt6-base-dev qt6-base-dev-tools libgl-dev libsqlite3-dev zlib1g-dev libgtest-dev \
    xfonts-intl-chinese console-data qt6-l10n-tools qt6-translations-l10n

# The source versions are those of Debian's own packages on this machine, so
# that the Windows build runs the same SQLite and Qt as the Linux one and
# Qt's host tools match the libraries built here.
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
qt_version=$(source_version qt6-base-dev)
sqlite_version=$(source_version libsqlite3-dev)
gtest_version=$(source_version libgtest-dev)
compiler=$($triple-g++-posix --version | head -n 1)

# An apt of this script's own: a sources list with the deb-src lines of the
# Debian archive that the system installs from, its own lists and cache.
apt_dir=$cache/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State=$apt_dir/state" -o "Dir::Cache=$apt_dir/cache" -o "Dir::State::status=/var/lib/dpkg/status")
private_apt_update() {
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
    # The system's entries of the Debian archive, as apt sees them: their
    # address, suite and component, followed by the release line of o=Debian.
    apt-cache policy | awk '
        /^ *[0-9]+ (https?|file):/ { url = $2; split($3, sc, "/"); next }
        /^ *release / && /o=Debian,/ && url != "" { print "deb-src " url " " sc[1] " " sc[2]; url = "" }
    ' | sort -u >"$apt_dir/sources.list"
    if [[ ! -s $apt_dir/sources.list ]]; then
        echo "windows-build: apt knows no Debian archive to fetch sources from" >&2
        exit 1
    fi
    apt-get "${apt_opts[@]}" update -q >"$apt_dir/update.log" 2>&1 ||
        { cat "$apt_dir/update.log" >&2; exit 1; }
}
# fetch_source PACKAGE VERSION: unpacks Debian's source (with its patches)
# once; src is then its folder.
apt_updated=0
fetch_source() {
    local package=$1 version=$2
    local dir=$cache/sources/${package}_$version
    if [[ ! -f $dir/.complete ]]; then
        ((apt_updated)) || { say "reading the Debian archive's source lists"; private_apt_update; apt_updated=1; }
        say "fetching the source of $package $version"
        rm -rf "$dir" && mkdir -p "$dir"
        (cd "$dir" && apt-get "${apt_opts[@]}" source -q "$package=$version" >fetch.log 2>&1) ||
            { cat "$dir/fetch.log" >&2; echo "windows-build: cannot fetch $package $version" >&2; exit 1; }
        touch "$dir/.complete"
    fi
    src=$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1)
}
# key TEXT...: a short digest of what a cached build depends on.
key() { printf '%s\n' "$@" | sha256sum | cut -c1-12; }

mkdir -p "$cache" "$out"

# --- SQLite: the amalgamation made from Debian's source, with Debian's own
# compile options (Qt's SQL driver needs the column metadata), as a DLL.
sqlite_flags=(-O2 -fno-strict-aliasing -DSQLITE_SECURE_DELETE -DSQLITE_ENABLE_COLUMN_METADATA
    -DSQLITE_ENABLE_FTS3 -DSQLITE_ENABLE_FTS3_PARENTHESIS -DSQLITE_ENABLE_RTREE=1 -DSQLITE_SOUNDEX=1
    -DSQLITE_ENABLE_UNLOCK_NOTIFY -DSQLITE_ENABLE_DBSTAT_VTAB -DSQLITE_ENABLE_JSON1
    -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_THREADSAFE=1 -DSQLITE_USE_URI=1
    -DSQLITE_MAX_SCHEMA_RETRY=25 "-DSQLITE_API=__declspec(dllexport)")
sqlite=$cache/sqlite-$sqlite_version-$(key "$sqlite_version" "${sqlite_flags[@]}" "$compiler")
if [[ ! -f $sqlite/.complete ]]; then
    t=$SECONDS
    fetch_source sqlite3 "$sqlite_version"
    say "building SQLite $sqlite_version for Windows"
    rm -rf "$sqlite" && mkdir -p "$sqlite/amalgamation" "$sqlite/include" "$sqlite/lib" "$sqlite/bin"
    (cd "$sqlite/amalgamation" && "$src/configure" --disable-tcl >configure.log 2>&1 &&
        make sqlite3.c sqlite3.h >make.log 2>&1) ||
        { tail -n 30 "$sqlite/amalgamation/"*.log >&2; exit 1; }
    cp "$sqlite/amalgamation/sqlite3.h" "$sqlite/amalgamation/sqlite3ext.h" "$sqlite/include/"
    $triple-gcc-posix "${sqlite_flags[@]}" -shared -o "$sqlite/bin/sqlite3.dll" \
        "$sqlite/amalgamation/sqlite3.c" -Wl,--out-implib,"$sqlite/lib/libsqlite3.dll.a"
    rm -rf "$sqlite/amalgamation"
    touch "$sqlite/.complete"
    say "SQLite built in $(took $t)"
fi

# --- qtbase: the modules kivmeter and its tests use, and the SQLite driver,
# with Debian's Qt of the same version as the host tools.
qt_opts=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=$host_cmake
    -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF -DFEATURE_zstd=OFF
    -DFEATURE_icu=OFF -DFEATURE_system_zlib=ON -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON
    -DFEATURE_system_sqlite=ON -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF
    -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF)
qt=$cache/qtbase-$qt_version-$(key "$qt_version" "${qt_opts[@]}" "$compiler" "$(cat "$toolchain")" "$sqlite")
if [[ ! -f $qt/.complete ]]; then
    t=$SECONDS
    fetch_source qt6-base "$qt_version"
    say "building qtbase $qt_version for Windows, once (about 6 minutes at 8 jobs, 20 on 2 cores)"
    rm -rf "$qt" "$cache/qtbase-build"
    cmake -S "$src" -B "$cache/qtbase-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DKIVMETER_WINDOWS_PREFIX="$sqlite" -DCMAKE_INSTALL_PREFIX="$qt" "${qt_opts[@]}" \
        >"$cache/qtbase-configure.log" 2>&1 || { tail -n 40 "$cache/qtbase-configure.log" >&2; exit 1; }
    cmake --build "$cache/qtbase-build" -j"$jobs" >"$cache/qtbase-build.log" 2>&1 ||
        { grep -B2 -A12 -m3 'FAILED\|error:' "$cache/qtbase-build.log" >&2; exit 1; }
    cmake --install "$cache/qtbase-build" >"$cache/qtbase-install.log" 2>&1
    rm -rf "$cache/qtbase-build"
    touch "$qt/.complete"
    say "qtbase built in $(took $t)"
fi

# --- GoogleTest, for the tests.
gtest_opts=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF)
gtest=$cache/googletest-$gtest_version-$(key "$gtest_version" "${gtest_opts[@]}" "$compiler" "$(cat "$toolchain")")
if [[ ! -f $gtest/.complete ]]; then
    t=$SECONDS
    fetch_source googletest "$gtest_version"
    say "building GoogleTest $gtest_version for Windows"
    rm -rf "$gtest" "$cache/googletest-build"
    cmake -S "$src" -B "$cache/googletest-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$gtest" "${gtest_opts[@]}" >"$cache/googletest.log" 2>&1 &&
        cmake --build "$cache/googletest-build" -j"$jobs" >>"$cache/googletest.log" 2>&1 &&
        cmake --install "$cache/googletest-build" >>"$cache/googletest.log" 2>&1 ||
        { tail -n 40 "$cache/googletest.log" >&2; exit 1; }
    rm -rf "$cache/googletest-build"
    touch "$gtest/.complete"
    say "GoogleTest built in $(took $t)"
fi

# --- The font generator for this machine: the cross build runs it to make
# hzk16 and asc16, which are the same on every system.
source "$root/scripts/cmake-tree.sh"
host=$out/host
say "building the font generator for this machine in $host"
configure_tree "$host" "KIVMETER_BUILD_TESTS:BOOL=OFF" -DKIVMETER_BUILD_TESTS=OFF -DKIVMETER_BENCH=OFF \
    >"$out/host-configure.log" 2>&1 || { cat "$out/host-configure.log" >&2; exit 1; }
cmake --build "$host" --target kivmeter-fontgen -j"$jobs" >"$out/host-build.log" 2>&1 ||
    { tail -n 40 "$out/host-build.log" >&2; exit 1; }

# --- kivmeter and its tests for Windows.
t=$SECONDS
prefixes="$qt;$sqlite;$gtest"
say "cross-building kivmeter in $out"
# Configured every time: the libraries' folders change with their keys.
generator=()
[[ -f $out/CMakeCache.txt ]] || generator=(-G Ninja)
cmake -S "$root" -B "$out" "${generator[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DKIVMETER_WINDOWS_PREFIX:STRING="$prefixes" \
    -DCMAKE_PREFIX_PATH="$prefixes" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=$host_cmake \
    -DKIVMETER_FONTGEN="$host/bin/kivmeter-fontgen" -DKIVMETER_BUILD_TESTS=ON -DKIVMETER_BENCH=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-run.sh"
cmake --build "$out" -j"$jobs"
say "kivmeter cross-built in $(took $t)"

# --- The package: the program, the DLLs it loads, the platform plugin and
# style, the generated fonts, the licence and the README, as a zip and as an
# installer.
version=$(sed -n 's/^project(kivmeter VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name=kivmeter-$version-win64
stage=$out/package/$name
say "packaging $name"
rm -rf "$out/package" && mkdir -p "$stage/platforms" "$stage/styles" "$stage/fonts" "$stage/translations"
gcc_dlls=$(dirname "$($triple-g++-posix -print-libgcc-file-name)")
cp "$out/bin/kivmeter.exe" "$stage/"
cp "$qt/bin/Qt6Core.dll" "$qt/bin/Qt6Gui.dll" "$qt/bin/Qt6Widgets.dll" "$sqlite/bin/sqlite3.dll" \
    "/usr/$triple/lib/zlib1.dll" "/usr/$triple/lib/libwinpthread-1.dll" \
    "$gcc_dlls/libstdc++-6.dll" "$gcc_dlls/libgcc_s_seh-1.dll" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$out/share/kivmeter/fonts/"* "$stage/fonts/"
# The two languages' catalogues, kivmeter's and Qt's own (Debian's, for the same Qt).
cp "$out/share/kivmeter/translations/"*.qm "$stage/translations/"
cp /usr/share/qt6/translations/qtbase_zh_CN.qm /usr/share/qt6/translations/qtbase_en.qm \
    "$stage/translations/"
$triple-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll
# Text files with Windows's line ends, so that Notepad shows them as written.
sed 's/$/\r/' "$root/LICENSE" >"$stage/LICENSE.txt"
sed 's/$/\r/' "$root/README.md" >"$stage/README.txt"
sed 's/$/\r/' "$root/packaging/copyright" >"$stage/COPYRIGHT.txt"
# Every DLL the program and the plugins import must be in the package or
# the system's own (those mingw-w64 has import libraries of, and API sets).
system_dlls=$(ls "/usr/$triple/lib" | sed -n 's/^lib\(.*\)\.a$/\1.dll/p')
missing=$(for f in "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll; do
    $triple-objdump -p "$f" | sed -n 's/^\s*DLL Name: //p'
done | sort -u | while read -r dll; do
    [[ -e $stage/$dll || ${dll,,} == api-ms-win-* ]] || grep -qixF "$dll" <<<"$system_dlls" || echo "$dll"
done)
if [[ -n $missing ]]; then
    echo "windows-build: the package lacks these DLLs: $missing" >&2
    exit 1
fi
rm -f "$out/$name.zip"
(cd "$out/package" && zip -qr9 "$out/$name.zip" "$name")
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$out/kivmeter-$version-setup.exe" \
    "$root/packaging/windows/kivmeter.nsi"
say "made $out/$name.zip and $out/kivmeter-$version-setup.exe; the whole took $(took $started)"
