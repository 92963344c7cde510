#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a Linux desktop
# sees of it: the files, the menu entry, the document type (by name and by
# content) and the thumbnailer. Prints PASS or FAIL: reason.
set -uo pipefail
build="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
p="$tmp/usr"
cmake --install "$build" --prefix "$p" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "cmake --install"; }

# Width and height of a PNG, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3*256+$4, $7*256+$8 }'; }

for f in bin/zephyra share/zephyra/zephelp.html share/zephyra/WORK/sale-sign.zep \
  share/zephyra/이미지/sky.jpg share/zephyra/커서/eyedrop.cur \
  share/applications/zephyra.desktop share/mime/packages/zephyra.xml \
  share/thumbnailers/zephyra.thumbnailer; do
  [ -f "$p/$f" ] || fail "not installed: $f"
done
[ -x "$p/bin/zephyra" ] || fail "bin/zephyra is not executable"
[ ! -e "$p/lib/zephyra" ] || fail "the program folder is still under lib/zephyra"
[ ! -e "$p/etc" ] || fail "an install record was written"
ls "$p/share/zephyra" | grep -q '^test_' && fail "test programs were installed"
for n in 16 22 24 32 48 64 128 256; do
  for icon in apps/zephyra.png mimetypes/application-x-zephyra-sign.png; do
    f="$p/share/icons/hicolor/${n}x${n}/$icon"
    [ -f "$f" ] || fail "no icon $f"
    [ "$(png_size "$f")" = "${n}x${n}" ] || fail "$f is $(png_size "$f")"
  done
done

desktop-file-validate "$p/share/applications/zephyra.desktop" || fail "desktop-file-validate"
grep -q '^Exec=zephyra %F$' "$p/share/applications/zephyra.desktop" || fail "Exec line"
grep -q '^Name\[ko\]=' "$p/share/applications/zephyra.desktop" || fail "no Korean name"
grep -q '^Comment\[ko\]=' "$p/share/applications/zephyra.desktop" || fail "no Korean comment"

update-mime-database "$p/share/mime" >"$tmp/mime.log" 2>&1 || { cat "$tmp/mime.log"; fail "update-mime-database"; }
cp "$p/share/zephyra/WORK/sale-sign.zep" "$tmp/sign.zep"
cp "$p/share/zephyra/WORK/sale-sign.zep" "$tmp/renamed"
cp "$p/share/zephyra/WORK/sale-sign.zep" "$tmp/SHOUTING.ZEP"
printf 'hello\n' >"$tmp/notes"
query() {
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    XDG_DATA_HOME="$p/share" XDG_DATA_DIRS="$p/share:/usr/share" HOME="$tmp" \
    xdg-mime query filetype "$1"
}
for f in sign.zep renamed SHOUTING.ZEP; do
  t=$(query "$tmp/$f")
  [ "$t" = "application/x-zephyra-sign" ] || fail "xdg-mime says $f is '$t'"
done
t=$(query "$tmp/notes")
[ "$t" != "application/x-zephyra-sign" ] || fail "plain text taken for a sign"

# The thumbnailer as a file manager runs it: its Exec line, %i %o %s filled in,
# no display, the installed program found on PATH.
exec_line=$(sed -n 's/^Exec=//p' "$p/share/thumbnailers/zephyra.thumbnailer")
[ "$exec_line" = "zephyra --thumbnail %i %o --size %s" ] || fail "thumbnailer Exec: $exec_line"
mkdir -m 700 "$tmp/runtime"
cmd=${exec_line//%i/$tmp/renamed}
cmd=${cmd//%o/$tmp/thumb.png}
cmd=${cmd//%s/256}
env -u DISPLAY -u WAYLAND_DISPLAY -u ZEPHYRA_HOME -u QT_QPA_PLATFORM PATH="$p/bin:$PATH" \
  HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime" $cmd 2>"$tmp/thumb.err" || { cat "$tmp/thumb.err"; fail "thumbnailer exit $?"; }
# Every sample picture found in the installed program folder: nothing to warn about.
! grep -q '경고' "$tmp/thumb.err" || { cat "$tmp/thumb.err"; fail "thumbnailer warned"; }
[ "$(png_size "$tmp/thumb.png")" = "181x256" ] || fail "thumbnail is $(png_size "$tmp/thumb.png")"
echo PASS
