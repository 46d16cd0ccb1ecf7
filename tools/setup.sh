# Shared by play.sh and test.sh, which source it from the project's root.

# Installs those of the listed packages that are missing. "play" stops at the tests' packages.
install_packages() {
  local last='$' missing=() package as_root=()
  [ "$1" = play ] && last='/^# tests/'
  for package in $(sed -n "1,${last}p" tools/packages.txt | grep -v '^#'); do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return

  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Going on, but the build needs what tools/packages.txt lists." >&2
    return
  fi
  echo "Installing: ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
