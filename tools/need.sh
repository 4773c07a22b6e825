# Sourced by the set-up scripts: installs the Debian packages named in the
# arguments that are not installed yet. One line a stage; the package
# manager's whole output is shown only when it fails.
need() {
    missing=""
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    need_log=$(mktemp)
    echo "zenfold: updating the package lists..."
    if ! $sudo apt-get update >"$need_log" 2>&1; then
        need_failed "updating the package lists"
    fi
    # With what they bring along, as the package manager counts them.
    # shellcheck disable=SC2086
    count=$(apt-get install -s --no-install-recommends $missing 2>/dev/null | grep -c '^Inst ' ||
        true)
    case ${count:-0} in
    0) echo "zenfold: installing$missing..." ;;
    1) echo "zenfold: installing 1 package..." ;;
    *) echo "zenfold: installing $count packages..." ;;
    esac
    # shellcheck disable=SC2086
    if ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends \
        $missing >"$need_log" 2>&1; then
        need_failed "installing$missing"
    fi
    rm -f "$need_log"
}

need_failed() {
    echo "zenfold: $1 failed:" >&2
    tail -40 "$need_log" >&2
    rm -f "$need_log"
    exit 1
}
