# Sourced by the scripts that configure a build folder.
#   configure_tree DIR CACHE_LINE [CMAKE ARGS...]
# Configures DIR unless its cache already holds CACHE_LINE (e.g.
# "KIVMETER_BUILD_TESTS:BOOL=ON"). A folder that was configured before keeps
# the generator it was made with (cmake refuses to switch it); a new one gets
# Ninja.
configure_tree() {
    local dir=$1 want=$2
    shift 2
    local cache="$dir/CMakeCache.txt"
    if [[ -f $cache ]] && grep -qxF "$want" "$cache" && grep -q '^CMAKE_GENERATOR:INTERNAL=' "$cache"; then
        return 0
    fi
    if [[ -f $cache ]] && grep -q '^CMAKE_GENERATOR:INTERNAL=' "$cache"; then
        cmake -S "$root" -B "$dir" "$@"
    else
        cmake -S "$root" -B "$dir" -G Ninja "$@"
    fi
}
