#!/usr/bin/env bash
# CI: makes the Debian package from build/ (scripts/package.sh) and checks it as a user's machine
# meets it: lintian, the desktop entry and AppStream validators, apt's view of its dependencies,
# the manual page; then, unpacked into a scratch root, its zef-calc on the default inputs and its
# zef on a virtual X display: once with "/ih", and once started by the desktop entry's Exec line
# as a user who cannot write the program's folder, whose zef.ft must go to that user's config
# folder. Then it installs the package for real with apt, dependencies from the registry, checks
# the installed programs, the menu entry and icon in the system's caches, the inputs files' type
# in the MIME database with zef to open it, and purges it again:
# no file of it may stay. Run as root on Debian 12; it leaves the packages of the machine as it
# found them, on failure too. The installed zef, run by root, must write nothing beside itself.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ "$(id -u)" -eq 0 ] || { echo "$0: run as root: it runs zef as another user" >&2; exit 2; }

scripts/install-deps.sh --package-checks
deb=$(scripts/package.sh | tail -n 1)

scratch=$(mktemp -d)
chmod 755 "$scratch"
xvfb_pid=
apt_used=
installed_state() { dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null | grep -q '^.[^n]'; }
installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 ~ /^.i/ { print $2 }' | sort; }
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -qq "$@"; }
# The packages installed now that were not before the install ($scratch/packages).
brought_in() { comm -13 "$scratch/packages" <(installed_packages) | grep -vx zef || true; }
# Purges zef and what its install brought in: as listed right after it ($scratch/brought), or,
# when the install did not end, what is there now that was not before.
purge_installed() {
  if installed_state zef; then apt_get purge -y zef >/dev/null; fi
  local brought=
  if [ -f "$scratch/brought" ]; then
    brought=$(cat "$scratch/brought")
  elif [ -f "$scratch/packages" ]; then
    brought=$(brought_in)
  fi
  if [ -n "$brought" ]; then apt_get purge -y $brought >/dev/null; fi
  rm -f "$scratch/brought" "$scratch/packages"
}
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if [ -n "$apt_used" ]; then purge_installed || echo "$0: could not purge what the install brought in" >&2; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# A zef left by an earlier run that ended before its purge goes first, so that apt sees this
# package as new and its install is a fresh one whose triggers run.
if installed_state zef; then
  echo "-- purging the zef of an earlier run"
  apt_get purge -y zef >/dev/null
fi

echo "-- $deb"
dpkg-deb --field "$deb"
dpkg-deb --contents "$deb"

echo "-- the report opens in a word processor that the package suggests"
suggests=$(dpkg-deb --field "$deb" Suggests)
[ "$suggests" = "libreoffice-writer | abiword" ] || fail "Suggests: '$suggests', not a word processor for the report"

echo "-- lintian"
lintian --fail-on error,warning --display-info "$deb" 2>&1 | { grep -v "running with root privileges" || true; }

echo "-- apt on Debian 12 finds every dependency"
apt-get install --simulate "$PWD/$deb" | grep "^Inst zef " || fail "apt cannot install $deb"

root="$scratch/root"
dpkg-deb --extract "$deb" "$root"
desktop=$(find "$root/usr/share/applications" -name '*.desktop')

echo "-- desktop entry, AppStream metainfo, manual page"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
appstreamcli validate-tree --no-net "$root"
man -M "$root/usr/share/man" zef-calc | grep "^NAME" >/dev/null || fail "man zef-calc shows no page"

echo "-- zef-calc on the default inputs, as the tested build computes them"
# Both run where no zef.ft can be found: the defaults.
mkdir "$scratch/fresh" "$scratch/home"
cp build/app/zef-calc "$scratch/fresh/"
# A run that has not ended within 30 s ends with status 124.
run_clean() { timeout 30 env -i HOME="$scratch/home" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 "$@"; }
installed=$(run_clean "$root/usr/bin/zef-calc") || fail "installed zef-calc ended with status $?"
expected=$(run_clean "$scratch/fresh/zef-calc")
echo "$installed"
[ "$installed" = "$expected" ] || fail "installed zef-calc differs from the build's"
for page in "Общие" "Жалюз. решетка" "Дефлектор" "Остекление"; do
  grep -qx "$page" <<<"$installed" || fail "zef-calc printed no page \"$page\""
done

echo "-- zef-calc --help and its manual page name the same options"
options() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }
help_options=$(run_clean "$root/usr/bin/zef-calc" --help | options)
man_options=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -M "$root/usr/share/man" zef-calc | options)
[ -n "$help_options" ] && [ "$help_options" = "$man_options" ] \
  || fail "options of --help and of the manual page differ: $(diff <(echo "$help_options") <(echo "$man_options"))"
echo $help_options

echo "-- zef on a virtual X display"
Xvfb -displayfd 3 -nolisten tcp -ac -screen 0 1024x768x24 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
display=":$(cat "$scratch/display")"
c++ -std=c++20 -O1 -Wall -Wextra -Wpedantic -Werror -o "$scratch/close-window" tests/packaging/CloseWindow.cpp -lX11
# start_on_display FOLDER HOME COMMAND...: starts COMMAND in FOLDER on the display, in the
# background, with the installed programs first on the PATH and HOME/.runtime (made beforehand,
# the user's own, mode 700) as the runtime folder; `started` is its process id.
start_on_display() {
  local folder=$1 home=$2
  shift 2
  (cd "$folder" && exec env -i HOME="$home" XDG_RUNTIME_DIR="$home/.runtime" \
     PATH="$root/usr/bin:/usr/bin:/bin" DISPLAY="$display" LC_ALL=C.UTF-8 \
     QT_LOGGING_RULES='*.debug=false' "$@") &
  started=$!
}
# Closes the window titled $1 as a user would, and waits for the program to end with status 0.
close_and_wait() {
  if ! DISPLAY="$display" "$scratch/close-window" "$1" 30; then
    kill "$started"
    fail "no window \"$1\""
  fi
  wait "$started" || fail "zef ended with status $? after its window \"$1\" closed"
}

echo "-- zef /ih"
mkdir -m 700 "$scratch/home/.runtime"
start_on_display "$scratch/home" "$scratch/home" timeout 60 zef /ih
close_and_wait "HiAsm Info"
[ -z "$(find "$scratch/home" "$root" -name zef.ft)" ] || fail "zef /ih wrote a zef.ft"

echo "-- zef from its desktop entry, as a user who cannot write the program's folder"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = "zef %f" ] || fail "unexpected Exec=$exec_line"
user_home="$scratch/user"
mkdir "$user_home"
mkdir -m 700 "$user_home/.runtime"
chown -R 65534:65534 "$user_home"
# Started in the installed tree, which the user cannot write either.
# Without a file the desktop leaves the field code out.
start_on_display "$root" "$user_home" timeout 60 \
  setpriv --reuid=65534 --regid=65534 --clear-groups sh -c "exec ${exec_line% %f}"
close_and_wait "Расчет жалюзийной решетки ZEF2.5"
saved="$user_home/.config/zef/zef.ft"
[ -f "$saved" ] || fail "no $saved; found: $(find "$scratch" -name zef.ft)"
[ -z "$(find "$root" -name zef.ft)" ] || fail "zef wrote a zef.ft into the installed tree"
iconv -f CP1251 -t UTF-8 "$saved" | tr -d '\r'
[ "$(head -n 1 "$saved" | tr -d '\r')" = "[save]" ] && [ "$(grep -c = "$saved")" -eq 7 ] \
  || fail "$saved is not a saved inputs file"
echo "-- zef from its desktop entry on a file of the user's"
boiler_room="$user_home/Котельная 1.ft"
start_on_display "$root" "$user_home" timeout 60 \
  setpriv --reuid=65534 --regid=65534 --clear-groups sh -c "exec ${exec_line% %f} \"\$1\"" zef "$boiler_room"
close_and_wait "Расчет жалюзийной решетки ZEF2.5 - Котельная 1.ft"
[ -f "$boiler_room" ] && [ "$(grep -c = "$boiler_room")" -eq 7 ] || fail "$boiler_room is not a saved inputs file"
echo "-- installed by apt"
apt_used=1
installed_packages >"$scratch/packages"
touch "$scratch/before-install"
apt_get install -y "$PWD/$deb" >/dev/null
brought_in >"$scratch/brought"
if [ -s "$scratch/brought" ]; then echo "brought in: $(tr '\n' ' ' <"$scratch/brought")"; fi
dpkg -L zef | sort >"$scratch/zef-files"
app_id=$(basename "$desktop" .desktop)

echo "-- /usr/bin/zef-calc on the default inputs"
installed=$(run_clean /usr/bin/zef-calc) || fail "zef-calc of the package ended with status $?"
[ "$installed" = "$expected" ] || fail "zef-calc of the package differs from the build's"

echo "-- /usr/bin/zef /ih"
start_on_display "$scratch/home" "$scratch/home" timeout 60 /usr/bin/zef /ih
close_and_wait "HiAsm Info"

echo "-- /usr/bin/zef run by root keeps root's inputs in root's own file, nothing beside itself"
[ -f /usr/share/zef/zef-about.html ] || fail "no /usr/share/zef/zef-about.html"
[ ! -e /usr/bin/zef-about.html ] || fail "zef-about.html lies in /usr/bin"
root_home="$scratch/root-home"
mkdir -p -m 700 "$root_home/.runtime"
start_on_display "$scratch/home" "$root_home" timeout 60 /usr/bin/zef
close_and_wait "Расчет жалюзийной решетки ZEF2.5"
[ -f "$root_home/.config/zef/zef.ft" ] || fail "no $root_home/.config/zef/zef.ft; found: $(find / -xdev -name zef.ft 2>/dev/null)"
[ ! -e /usr/bin/zef.ft ] || fail "zef run by root wrote /usr/bin/zef.ft"

echo "-- the menu entry and the icon in the system's caches"
# The package has no maintainer scripts: the triggers of desktop-file-utils and
# hicolor-icon-theme update the caches when a package adds or removes files in their folders.
[ -f "/usr/share/applications/$app_id.desktop" ] || fail "no /usr/share/applications/$app_id.desktop"
mime_cache=/usr/share/applications/mimeinfo.cache
[ "$mime_cache" -nt "$scratch/before-install" ] || fail "$mime_cache was not made again after the install"
icon_cache=/usr/share/icons/hicolor/icon-theme.cache
[ "$icon_cache" -nt "$scratch/before-install" ] || fail "$icon_cache was not made again after the install"
grep -aqF "$app_id" "$icon_cache" || fail "the icon $app_id is not in $icon_cache"
gtk-update-icon-cache --validate --quiet /usr/share/icons/hicolor || fail "$icon_cache is not valid"

echo "-- a file manager takes *.ft for the inputs files' type and offers zef for it"
# As a desktop that asks the shared MIME database (GNOME's gio) does; the generic desktop of
# xdg-mime asks file(1), which knows only the contents. shared-mime-info's trigger made the type
# known when the package added its file.
inputs_type=application/x-zef-inputs
boiler_room_file="$scratch/Котельная 2.ft"
printf '[save]\r\n' >"$boiler_room_file"
file_type() { XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$1"; }
found_type=$(file_type "$boiler_room_file")
[ "$found_type" = "$inputs_type" ] || fail "$boiler_room_file is of type '$found_type', not $inputs_type"
found_default=$(xdg-mime query default "$inputs_type")
[ "$found_default" = "$app_id.desktop" ] || fail "$inputs_type opens with '$found_default', not $app_id.desktop"

echo "-- apt-get purge zef leaves none of its files"
apt_get purge -y zef >/dev/null
! installed_state zef || fail "zef is still known to dpkg after its purge"
left=()
while read -r path; do
  [ -e "$path" ] || [ -L "$path" ] || continue
  # A folder stays when another package has it too.
  if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then continue; fi
  left+=("$path")
done <"$scratch/zef-files"
[ ${#left[@]} -eq 0 ] || fail "left after the purge: ${left[*]}"
! grep -aqF "$app_id" "$icon_cache" || fail "the icon $app_id is still in $icon_cache after the purge"
[ "$(file_type "$boiler_room_file")" != "$inputs_type" ] || fail "$inputs_type is still known after the purge"
purge_installed

echo "The package passed its checks."
