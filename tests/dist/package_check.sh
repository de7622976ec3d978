#!/usr/bin/env bash
# Checks the Debian package as the distribution and a user meet it: the files it holds,
# its dependencies and lintian; the menu entry, the AppStream description and the manual
# pages as installed; brelvox-report run from the unpacked package, its manual page
# against its --help and against the exit statuses the README and docs/ give; and the desktop
# program run by an ordinary user from the read-only unpacked package.
#
# Usage: package_check.sh PACKAGE.deb
set -euo pipefail
package=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

echo "-- files"
diff -u <(printf '%s\n' \
    ./usr/bin/brelvox \
    ./usr/bin/brelvox-report \
    ./usr/share/applications/org.brelvox.Brelvox.desktop \
    ./usr/share/brelvox/examples/battery-template.brelvox.toml \
    ./usr/share/brelvox/examples/wais3.brelvox.toml \
    ./usr/share/doc/brelvox/changelog.gz \
    ./usr/share/doc/brelvox/copyright \
    ./usr/share/icons/hicolor/scalable/apps/org.brelvox.Brelvox.svg \
    ./usr/share/man/man1/brelvox-report.1.gz \
    ./usr/share/man/man1/brelvox.1.gz \
    ./usr/share/metainfo/org.brelvox.Brelvox.metainfo.xml \
    ./usr/share/mime/packages/brelvox-battery.xml) \
    <(dpkg-deb -c "$package" | awk '$1 !~ /^d/ { print $6 }' | sort) ||
    fail "the package holds other files than these"

echo "-- dependencies"
depends=$(dpkg-deb -f "$package" Depends)
# The report's columns need the fonts; the windows' icon needs Qt's SVG icon engine.
for needed in fonts-liberation libc6 libqt6widgets6 libqt6printsupport6 libqt6svg6; do
    [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] ||
        fail "Depends lacks $needed: $depends"
done

echo "-- lintian"
lintian --fail-on error "$package" || fail "lintian found errors"

root="$work/root"
dpkg-deb -x "$package" "$root"

echo "-- menu entry, AppStream description, manual pages"
validation=$(desktop-file-validate "$root"/usr/share/applications/*.desktop 2>&1) ||
    fail "desktop-file-validate: $validation"
[ -z "$validation" ] || fail "desktop-file-validate: $validation"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$work/appstream" ||
    fail "appstreamcli: $(cat "$work/appstream")"
# The battery file type as shared-mime-info reads it, and the menu entry that opens it.
mkdir -p "$work/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$root"/usr/share/mime/packages/*.xml \
    "$work/mime/packages"
update-mime-database "$work/mime" 2>/dev/null || fail "shared-mime-info rejects the battery type"
grep -qx 'application/x-brelvox-battery:\*\.brelvox\.toml' <(cut -d: -f2- "$work/mime/globs2") ||
    fail "the battery type does not claim *.brelvox.toml: $(grep brelvox "$work/mime/globs2")"
grep -qx 'MimeType=application/x-brelvox-battery;' "$root"/usr/share/applications/*.desktop ||
    fail "the menu entry does not open battery files"
for page in "$root"/usr/share/man/man1/*.1.gz; do
    LC_ALL=C MANWIDTH=80 man --warnings -l "$page" >"$work/$(basename "$page" .gz).txt" \
        2>"$work/warnings" || fail "man cannot render $page"
    [ ! -s "$work/warnings" ] || fail "man warns about $(basename "$page"): $(cat "$work/warnings")"
done

echo "-- brelvox-report from the package"
tool="$root/usr/bin/brelvox-report"
"$tool" 110 95 100 80 >"$work/report.txt"
cmp "$work/report.txt" "$source_dir/tests/support/golden/worked_example_mean.txt" ||
    fail "the packaged tool prints another report"

page="$work/brelvox-report.1.txt"
for option in $("$tool" --help | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u); do
    grep -qF -- "$option" "$page" || fail "the manual page does not describe $option"
done
# The statuses the README and docs/ promise, each with an entry of its own under EXIT STATUS.
statuses=$(awk '/^EXIT STATUS/ { on = 1; next } /^[A-Z]/ { on = 0 }
    on && /^       [0-9]+( |$)/ { print $1 }' "$page")
# They are named as "exit status 2", "the exit status is then 1" and the like.
for status in $(grep -ohiE 'exit status( [a-z]+){0,3} [0-9]+' "$source_dir/README.md" \
    "$source_dir"/docs/*.md |
    awk '{ print $NF }' | sort -u); do
    grep -qx "$status" <<<"$statuses" ||
        fail "the manual page has no entry for exit status $status (it lists: $statuses)"
done

echo "-- the desktop program, installed and run by an ordinary user"
"$here/installed_run_test.sh" "$root"
