# Shared by run.sh and test.sh, which source it from the project's root.

# install_packages FILE: installs those of the listed Debian packages that are missing.
install_packages() {
    local wanted missing
    wanted=$(sed 's/#.*//' "$1" | xargs)
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. If the build fails, install your system's equivalents of:" >&2
        echo "  $wanted" >&2
        return
    fi
    missing=$(comm -23 <(tr ' ' '\n' <<<"$wanted" | sort -u) <(installed_packages | sort -u) | xargs)
    if [ -n "$missing" ]; then
        echo "Installing $missing"
        add_architectures "$missing"
        as_root apt-get update -qq
        # shellcheck disable=SC2086
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
    fi
}

# Lets apt see the packages of other processors, such as zlib1g-dev:arm64.
add_architectures() {
    local architecture
    for architecture in $(tr ' ' '\n' <<<"$1" | sed -n 's/.*://p' | sort -u); do
        as_root dpkg --add-architecture "$architecture"
    done
}

# Each under its name and, if it is for this machine, also without its architecture.
installed_packages() {
    dpkg-query -W -f '${db:Status-Abbrev}${Package}:${Architecture}\n' |
        sed -nE "/^ii /{s/^ii //; p; s/:(all|$(dpkg --print-architecture))$//p}"
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# build PRESET [TARGET...]: configures build/PRESET the first time, then builds it.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    ninja -C "build/$preset" "$@"
}
