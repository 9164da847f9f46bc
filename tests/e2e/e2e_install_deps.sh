#!/usr/bin/env bash
# scripts/install-deps.sh as a player (play) and as a contributor (test) runs
# it, as root and as an ordinary user: it says what it installs before apt
# does anything, installs for playing none of the test bench, hands apt its
# settings through sudo, and does nothing when all is there. apt-get,
# dpkg-query and sudo are stand-ins here that write down how they were
# called (nothing is installed); sudo keeps no environment, as sudo's
# env_reset does.
source "$(dirname "$0")/xsession.sh"

INSTALL_DEPS="$(cd "$(dirname "$0")/../.." && pwd)/scripts/install-deps.sh"
TOOLS="$WORK/tools"
LOGS="$WORK/logs"
mkdir "$TOOLS" "$LOGS"
chmod 755 "$WORK" "$TOOLS"
chmod 777 "$LOGS"

cat >"$TOOLS/apt-get" <<EOF
#!/bin/sh
echo "apt-get \$* DEBIAN_FRONTEND=\${DEBIAN_FRONTEND-}" >>"$LOGS/transcript"
EOF
cat >"$TOOLS/sudo" <<EOF
#!/bin/sh
echo "sudo" >>"$LOGS/transcript"
exec env -i PATH="$TOOLS:/usr/sbin:/usr/bin:/sbin:/bin" "\$@"
EOF
# Installed: what the row's file lists ("all" for everything).
cat >"$TOOLS/dpkg-query" <<EOF
#!/bin/sh
for package; do :; done
if grep -qx -e all -e "\$package" "$LOGS/installed"; then
    printf 'install ok installed'
else
    exit 1
fi
EOF
chmod 755 "$TOOLS"/*

# Runs the script as that user (root, or nobody) with the stand-ins first in the path.
install_deps() {
    local user=$1
    shift
    local as=()
    [ "$user" = root ] || as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    "${as[@]}" env -i PATH="$TOOLS:$PATH" HOME="$WORK" bash "$INSTALL_DEPS" "$@" >>"$LOGS/transcript" 2>&1
}

test_bench="orca weston xvfb lintian pulseaudio openbox xdotool"
# name | user | purpose | installed already | in the list | not in the list
rows=(
    "player as root|root|play|libpulse0|qt6-base-dev cmake qt6-wayland fonts-dejavu-core|libpulse0 $test_bench"
    "player with sudo|nobody|play||qt6-base-dev cmake qt6-wayland|$test_bench"
    "contributor as root|root|test|cmake|qt6-base-dev $test_bench|cmake"
    "contributor with sudo|nobody|test||qt6-base-dev $test_bench|"
    "contributor by default|root|||qt6-base-dev $test_bench|"
)
for row in "${rows[@]}"; do
    IFS='|' read -r name user purpose installed listed unlisted <<<"$row"
    if [ "$user" != root ] && [ "$(id -u)" -ne 0 ]; then
        echo "SKIP: $name: only root can run it as another user"
        continue
    fi
    : >"$LOGS/transcript"
    chmod 666 "$LOGS/transcript"
    tr ' ' '\n' <<<"$installed" >"$LOGS/installed"
    code=0
    # shellcheck disable=SC2086 # no purpose given is no argument
    install_deps "$user" $purpose || code=$?
    [ "$code" -eq 0 ] || fail "$name: exit code $code: $(cat "$LOGS/transcript")"
    told=$(head -n 1 "$LOGS/transcript")
    [[ $told == "To build"*", installing: "*" (and what they depend on)" ]] ||
        fail "$name: the first thing said is \"$told\", not what is installed"
    for package in $listed; do
        grep -qw -- "$package" <<<"$told" || fail "$name: $package is not said to be installed: $told"
    done
    for package in $unlisted; do
        ! grep -qw -- "$package" <<<"$told" || fail "$name: $package is said to be installed: $told"
    done
    [ "$(grep -c '^apt-get update' "$LOGS/transcript")" -eq 1 ] && [ "$(grep -c '^apt-get install' "$LOGS/transcript")" -eq 1 ] ||
        fail "$name: apt-get was not asked to update once and install once: $(cat "$LOGS/transcript")"
    installing=$(grep '^apt-get install' "$LOGS/transcript")
    for package in $listed; do
        grep -qw -- "$package" <<<"$installing" || fail "$name: apt-get was not asked for $package"
    done
    grep -v '^apt-get' "$LOGS/transcript" | grep -v '^sudo$' | tail -n +2 | grep . &&
        fail "$name: said more than what it installs"
    while read -r line; do
        [[ $line == *" DEBIAN_FRONTEND=noninteractive" ]] ||
            fail "$name: apt-get did not get DEBIAN_FRONTEND=noninteractive: $line"
    done < <(grep '^apt-get' "$LOGS/transcript")
    through_sudo=$(grep -B 1 '^apt-get' "$LOGS/transcript" | grep -cx sudo || true)
    if [ "$user" = root ]; then
        [ "$through_sudo" -eq 0 ] || fail "$name: root went through sudo"
    else
        [ "$through_sudo" -eq 2 ] || fail "$name: apt-get went through sudo $through_sudo times, expected 2"
    fi
    pass "$name: says what it installs first; apt gets it through sudo where needed, non-interactively"
done

# All there already: nothing is said and apt is not asked.
for purpose in play test; do
    echo all >"$LOGS/installed"
    : >"$LOGS/transcript"
    install_deps root "$purpose" || fail "all there, $purpose: exit code $?"
    [ ! -s "$LOGS/transcript" ] || fail "all there, $purpose: $(cat "$LOGS/transcript")"
    pass "all there, $purpose: nothing said, nothing run"
done

# Anything but play or test is refused before apt is asked.
: >"$LOGS/transcript"
code=0
install_deps root everything || code=$?
[ "$code" -eq 2 ] || fail "an unknown purpose ended with exit code $code, expected 2"
grep -q "usage: .*install-deps.sh \[play|test\]" "$LOGS/transcript" || fail "an unknown purpose is not told the usage"
grep -q '^apt-get' "$LOGS/transcript" && fail "an unknown purpose reached apt-get"
pass "an unknown purpose is told the usage"
