#!/usr/bin/env bash
# Builds the Debian packages from a configured and built build folder and runs the
# validators on what they hold: desktop-file-validate, appstreamcli and lintian.
#   tools/package.sh [BUILD-DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
id=net.pelmo_advisor.Pelmo

desktop-file-validate "resources/desktop/$id.desktop"
# --no-net: the web addresses are not fetched (the machine may be offline).
appstreamcli validate --no-net --pedantic "resources/desktop/$id.metainfo.xml"

rm -f "$build"/pelmo_*.deb "$build"/pelmo-tools_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
for deb in "$build"/pelmo_*.deb "$build"/pelmo-tools_*.deb; do
  echo "$deb:"
  dpkg-deb --field "$deb" Package Version Depends
  # Errors and warnings fail the run; notes (info) and pedantic hints do not.
  # (tools/lintian-overrides.txt: tags that concern uploads to the Debian archive only.)
  lintian --fail-on error,warning --suppress-tags "$(paste -sd, tools/lintian-overrides.txt)" "$deb"
done
echo "packages: OK"
