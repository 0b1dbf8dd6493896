#!/usr/bin/env bash
# Installs what Tevilo needs to build, test and benchmark on Debian 12, and
# only what is missing: Debian packages first, then the pinned npm assets.
set -euo pipefail
cd "$(dirname "$0")/.."

want=(build-essential cmake ninja-build pkg-config git
      qt6-base-dev libgl-dev libpoppler-cpp-dev libzip-dev libgumbo-dev
      libgtest-dev libgmock-dev libbenchmark-dev nodejs npm fonts-dejavu-core)
case "${1:-}" in
  --fuzz)  want+=(clang libclang-rt-14-dev) ;;
  --bench) want+=(hyperfine poppler-utils pandoc time) ;;
  --look)  want+=(xvfb xdotool imagemagick x11-utils) ;;
esac

missing=()
for p in "${want[@]}"; do
  # node and npm may come from elsewhere than Debian; a working command will do
  case "$p" in
    nodejs) command -v node >/dev/null 2>&1 && continue ;;
    npm) command -v npm >/dev/null 2>&1 && continue ;;
  esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

stamp=node_modules/.tevilo-lock
if [ ! -f "$stamp" ] || ! cmp -s package-lock.json "$stamp"; then
  npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
  cp package-lock.json "$stamp"
fi
