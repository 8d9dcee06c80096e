#!/bin/bash
# `make deb-check`, as root: lintian on the source and binary packages `make deb` left in OUT,
# then the package
# installed with apt-get as a player would, played from its desktop entry, installed again,
# upgraded to a higher version and purged; the player's FILE must come through untouched and the
# purge must leave none of the package's files.
#   check-deb.sh OUT SCREEN_PROBE
set -euo pipefail
out=$(realpath "$1")
probe=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
fail() { echo "check-deb: $*" >&2; exit 1; }
step() { echo "== $*"; }

[ "$(id -u)" = 0 ] || fail "installs and purges the package: run it as root"
deb=$(ls "$out"/marble-path_*.deb 2>/dev/null | head -n 1)
changes=$(ls "$out"/marble-path_*.changes 2>/dev/null | head -n 1)
[ -n "$deb" ] && [ -n "$changes" ] || fail "no package in $out: make deb first"
[ -x "$probe" ] || fail "no screen probe at $probe: make build first"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The .changes holds the source package and the .deb, so lintian checks both; every tag down to
# the pedantic and experimental ones is printed, and an error or a warning fails the check.
step "lintian -I -E --pedantic $(basename "$changes") (source and binary)"
lintian --fail-on error,warning -I -E --pedantic "$changes" >"$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log"; fail "lintian found errors or warnings"; }
grep -q '^Source: ' "$changes" && grep -q '\.dsc$' "$changes" || fail "$changes holds no source package"
tags=$(grep -E '^[EWIPX]: ' "$scratch/lintian.log" || true)
echo "${tags:-lintian: no tag at all (errors, warnings, informational, pedantic, experimental)}"
# An overridden tag still counts for --fail-on when shown, so the overrides are listed from
# their files, each with the reason written above it there.
for overrides in "$here"/../debian/*lintian-overrides "$here"/../debian/source/lintian-overrides; do
    [ -f "$overrides" ] || continue
    sed -n 's/^\([^#].*\)/overridden in debian\/'"$(basename "$overrides")"': \1/p' "$overrides"
done

version=$(dpkg-deb -f "$deb" Version)
step "apt-get install ./$(basename "$deb") ($version)"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log"; fail "apt-get install failed"; }
[ "$(dpkg-query -W -f='${Version}' marble-path)" = "$version" ] || fail "version $version not installed"
dpkg -L marble-path | sort >"$scratch/files"
for path in /usr/games/marble-path /usr/lib/games/marble-path/marble-path \
            /usr/share/applications/org.marblepath.marblepath.desktop \
            /usr/share/metainfo/org.marblepath.marblepath.metainfo.xml \
            /usr/share/man/man6/marble-path.6.gz /usr/share/doc/marble-path/copyright \
            /usr/share/doc/marble-path/changelog.Debian.gz \
            /usr/share/icons/hicolor/16x16/apps/marble-path.png \
            /usr/share/icons/hicolor/256x256/apps/marble-path.png; do
    grep -qx "$path" "$scratch/files" && [ -e "$path" ] || fail "$path not installed"
done
echo "installed $(grep -c . "$scratch/files") paths"

step "play from the desktop entry"
home=$scratch/player
mkdir -p "$home"
bash "$here/play-installed.sh" /usr/share/applications/org.marblepath.marblepath.desktop \
    "$probe" "$home" "$out/installed-game.png"
data_file=$home/.local/share/marble-path/FILE

# A table with records, so that any rewrite or removal shows.
cp "$here/../tests/scenarios/records_and_reload.FILE" "$data_file"
before=$(sha256sum <"$data_file")

step "apt-get install --reinstall ./$(basename "$deb")"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "$deb" >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log"; fail "the second install failed"; }
[ "$(sha256sum <"$data_file")" = "$before" ] || fail "the second install changed the player's FILE"

# The same package under a higher version number, as the next release would come.
higher=$version+upgrade1
step "upgrade to $higher"
dpkg-deb -R "$deb" "$scratch/unpacked"
sed -i "s/^Version: .*/Version: $higher/" "$scratch/unpacked/DEBIAN/control"
dpkg-deb -b -Zxz "$scratch/unpacked" "$scratch/marble-path_${higher}_upgrade.deb" >/dev/null
dpkg --compare-versions "$higher" gt "$version" || fail "$higher is not above $version"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$scratch/marble-path_${higher}_upgrade.deb" \
    >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; fail "the upgrade failed"; }
[ "$(dpkg-query -W -f='${Version}' marble-path)" = "$higher" ] || fail "the upgrade didn't take"
[ "$(sha256sum <"$data_file")" = "$before" ] || fail "the upgrade changed the player's FILE"
echo "FILE unchanged: $before"

step "apt-get purge marble-path"
dpkg -L marble-path | sort >"$scratch/files"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq marble-path >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log"; fail "the purge failed"; }
status=$(dpkg-query -W -f='${db:Status-Status}' marble-path 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = not-installed ] || fail "after the purge dpkg still has marble-path: $status"
left=0
while read -r path; do
    [ "$path" != /. ] || continue
    [ -e "$path" ] || [ -L "$path" ] || continue
    # A folder may stay when another package owns it too (/usr/games, the hicolor tree).
    if [ -d "$path" ] && [ ! -L "$path" ] && dpkg -S "$path" >/dev/null 2>&1; then continue; fi
    echo "left behind: $path"
    left=1
done <"$scratch/files"
[ "$left" = 0 ] || fail "the purge left the package's files behind"
[ "$(sha256sum <"$data_file")" = "$before" ] || fail "the purge touched the player's FILE"
echo "purged: none of the $(grep -c . "$scratch/files") paths of dpkg -L left but shared folders"
echo "check-deb: lintian clean; install, play, reinstall, upgrade and purge passed"
