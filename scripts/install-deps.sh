#!/usr/bin/env bash
# Installs every Debian package that building, running and testing huoyan needs. Safe to run again: quiet
# when everything is there; otherwise it names what it installs, or says why it could not.
set -euo pipefail

packages=(
  g++ cmake make pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev zlib1g-dev
  libbox2d-dev libimgui-dev nlohmann-json3-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei fontconfig xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "install-deps: these packages are missing and I am not root and there is no sudo: ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get update -qq >/tmp/huoyan-apt-update.log 2>&1; then
  echo "install-deps: apt-get update failed (see /tmp/huoyan-apt-update.log):" >&2
  tail -n 5 /tmp/huoyan-apt-update.log >&2
  exit 1
fi
if ! "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/tmp/huoyan-apt-install.log 2>&1; then
  echo "install-deps: apt-get install failed (see /tmp/huoyan-apt-install.log):" >&2
  tail -n 10 /tmp/huoyan-apt-install.log >&2
  exit 1
fi
echo "install-deps: done"
