#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR with the prefix /usr, checks that every file
# lies where a Debian desktop program keeps it, and starts the installed application to
# see that it finds the installed knowledge bases.
#   install_layout.sh BUILD-DIR
set -euo pipefail
build=$1
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
root=$dest/usr
id=net.pelmo_advisor.Pelmo

for f in bin/pelmo bin/pelmo-kb bin/pelmo-kbc \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/man/man1/pelmo.1.gz share/man/man1/pelmo-kb.1.gz share/man/man1/pelmo-kbc.1.gz \
         share/doc/pelmo/copyright share/doc/pelmo/changelog.Debian.gz \
         share/doc/pelmo-tools/copyright share/doc/pelmo-tools/changelog.Debian.gz; do
  [ -f "$root/$f" ] || fail "missing /usr/$f"
done
for lang in en de tr; do
  for f in Pelmodata.rsd Instructions.htm Sick.jpg; do
    [ -f "$root/share/pelmo/Resources/$lang/$f" ] || fail "missing /usr/share/pelmo/Resources/$lang/$f"
  done
  [ -d "$root/share/pelmo/Resources/$lang/RemImages" ] || fail "missing RemImages of $lang"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "missing the ${size}x${size} icon"
  # A PNG's width and height sit at bytes 16-23 of its header.
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size}x${size} icon is ${w}x${h}"
done
# Nothing in the old layout, nothing outside /usr.
[ ! -e "$root/Resources" ] || fail "/usr/Resources exists"
others=$(find "$dest" -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$others" ] || fail "installed outside /usr: $others"

# The installed application finds the installed knowledge base of every language.
for lang in en de tr; do
  case $lang in en) locale=C.UTF-8 ;; de) locale=de_DE.UTF-8 ;; tr) locale=tr_TR.UTF-8 ;; esac
  out=$(LC_ALL=$locale LANG=$locale "$root/bin/pelmo" --print-resources) || fail "pelmo --print-resources ($lang): $out"
  echo "$out" | grep -qx "Resource folder: $root/share/pelmo/Resources/$lang" || fail "wrong folder for $lang: $out"
  echo "$out" | grep -q "(found)" || fail "knowledge base of $lang not found: $out"
done
"$root/bin/pelmo" --version | grep -qx "Pelmo 2.1.0" || fail "pelmo --version"
# The installed tools work on the installed knowledge bases.
"$root/bin/pelmo-kb" check "$root/share/pelmo/Resources" >/dev/null ||
  fail "the installed knowledge bases do not pass check"
echo "install layout: OK"
