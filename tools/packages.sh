# Sourced by ./play and ./check: what they need from the system, and how to get it.

game_packages=(
    g++ cmake ninja-build libfmt-dev nlohmann-json3-dev libgl-dev libgl1-mesa-dri
    qt6-base-dev qt6-declarative-dev qt6-svg-dev qt6-qpa-plugins
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml-workerscript
)
check_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy xvfb xauth xdotool)

need() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. If the build fails, install what Debian calls:" >&2
        printf '  %s\n' "$@" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -cx installed) != 0 ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
