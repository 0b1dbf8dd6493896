#!/usr/bin/env bash
# Installs what Tevilo needs on Debian 12, and only what is missing: Debian
# packages first, then the pinned npm assets.
#   setup.sh          what building and running Tevilo needs
#   setup.sh --test   and what the tests need
#   setup.sh --bench  and what the benchmarks and their references need
#   setup.sh --deb    and what building the Debian package needs
#   setup.sh --fuzz   and clang with libFuzzer
#   setup.sh --look   and a virtual display with tools to drive and capture it,
#                     and fonts for Chinese, Japanese and Thai
set -euo pipefail
cd "$(dirname "$0")/.."

# libxkbcommon-dev only quiets Qt's configure check for it. qt6-wayland is
# Qt's Wayland platform: without it a Wayland desktop runs Tevilo through
# XWayland, if it has that at all. The Noto emoji and CJK faces and the Thai
# TLWG ones are what a text in those scripts falls back to: Tevilo's own
# reading fonts have none of their letters. qt6-l10n-tools makes the
# translations (lrelease); qt6-translations-l10n is Qt's own, for its dialogs.
want=(build-essential cmake ninja-build pkg-config
      qt6-base-dev qt6-wayland libgl-dev libxkbcommon-dev libpoppler-cpp-dev libzip-dev libgumbo-dev libuchardet-dev
      qt6-l10n-tools qt6-translations-l10n
      nodejs npm fonts-dejavu-core fonts-noto-color-emoji fonts-noto-cjk fonts-thai-tlwg)
case "${1:-}" in
  "") ;;
  # pdftotext is the reference for the PDF text tests; the install check
  # validates the desktop entry and the AppStream metadata; the Wayland start
  # runs the program on a headless weston.
  # The package check builds the Debian package (dpkg-shlibdeps, file),
  # lints it, installs it and watches the desktop's triggers run.
  --test)  want+=(libgtest-dev libgmock-dev poppler-utils appstream desktop-file-utils weston
                  dpkg-dev file lintian hicolor-icon-theme gtk-update-icon-cache) ;;
  --deb)   want+=(dpkg-dev file) ;;
  --fuzz)  want+=(clang libclang-rt-14-dev) ;;
  # The phrase benchmark opens the reader on Japanese, drawn in those fonts.
  --bench) want+=(libbenchmark-dev hyperfine poppler-utils pandoc time fonts-noto-cjk) ;;
  # The fonts hold the Chinese, Japanese and Thai letters the reading fonts
  # lack, so that such a text can be looked at.
  --look)  want+=(xvfb xdotool imagemagick x11-utils fonts-noto-cjk fonts-thai-tlwg) ;;
  *) echo "setup.sh: unknown option $1" >&2; exit 2 ;;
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
