# Shared by the packaging checks: the desktop id, a scratch folder removed on
# exit, and `fail MESSAGE`.
set -euo pipefail
id=org.seatwise.Seatwise
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
