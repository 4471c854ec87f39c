# Shared by ./run, ./test, ./bench and .ci/run, which source it from the project's root.

# install_packages NAME...: installs those that are missing, and touches nothing when none is.
install_packages() {
    local name missing=() as_root=()
    for name in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null)" = installed ] || missing+=("$name")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: installs what is missing, then builds the targets, or everything.
build() {
    local preset=$1 folder=build
    shift
    install_packages $(grep -v '^#' packages.txt)
    [ "$preset" = default ] || folder=build-$preset
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" >/dev/null
    cmake --build "$folder" --parallel "$(nproc)" ${1:+--target "$@"}
}
