#!/usr/bin/env bash
# Installs what building, running and testing Cadenzo needs. Safe to run again: it installs only what is missing.
#   tools/setup.sh          everything (build, content, tests, the headless display)
set -euo pipefail

packages=(
  # compiler and build
  clang-19 libclang-rt-19-dev libfuzzer-19-dev clang-format-19 clang-tidy-19 lld-19
  cmake ninja-build mold ccache pkg-config
  # engine libraries
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libutf8proc-dev libsndfile1-dev libkissfft-dev
  libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev libfmt-dev libcli11-dev
  libglm-dev libgles-dev libegl-dev libgl1-mesa-dri
  # fonts
  fonts-quicksand fonts-inter fonts-droid-fallback
  # content pipeline (build time only)
  python3 fluidsynth fluidr3mono-gm-soundfont lame librsvg2-bin sox
  # tests
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev xvfb xdotool xauth imagemagick openssl
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "setup: this system has no apt-get; install these packages (or their equivalents) by hand:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup: these packages are missing and sudo is not installed; as root, run:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi
echo "setup: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
