#!/usr/bin/env bash
# Qt's lupdate run over the sources finds every kind of text a user meets,
# each in the context where the program looks it up: a course text, a page
# title, a button, a screen-reader announcement, an accessible name, a
# picture's description, a message printed on the terminal. lupdate itself
# warns of nothing (a tr() it cannot place, a class without Q_OBJECT). Every
# catalogue beside the sources (../translations) is up to date with them: no
# entry unfinished, none left over from a text the sources no longer have.
# Qt's lupdate is needed to build the program, so its absence is a failure.
#
#   translatable-test.sh SOURCE_DIR [QT_BIN_DIR]
set -u
src="$1"
lupdate=""
for candidate in "${2:-}/lupdate" /usr/lib/qt6/bin/lupdate "$(command -v lupdate6)"; do
    if [ -x "$candidate" ] && [ -f "$candidate" ]; then
        lupdate="$candidate"
        break
    fi
done
if [ -z "$lupdate" ]; then
    echo "FAIL: Qt 6's lupdate is missing (Debian: qt6-l10n-tools)"
    exit 1
fi
if ! command -v python3 >/dev/null 2>&1; then
    echo "FAIL: python3 is missing (Debian: python3)"
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if ! "$lupdate" -no-obsolete -locations none -I "$src" "$src" -ts "$work/course.ts" \
    >"$work/said" 2>&1; then
    cat "$work/said"
    echo "FAIL: lupdate failed"
    exit 1
fi

# Each catalogue brought up to date with the sources, as the build's
# update_translations target does, in a copy.
for catalogue in "$src"/../translations/*.ts; do
    cp "$catalogue" "$work/$(basename "$catalogue")"
    if ! "$lupdate" -locations relative -source-language fr_FR -I "$src" "$src" \
        -ts "$work/$(basename "$catalogue")" >"$work/said-catalogue" 2>&1; then
        cat "$work/said-catalogue"
        echo "FAIL: lupdate failed on $(basename "$catalogue")"
        exit 1
    fi
done

python3 - "$work/course.ts" "$work/said" "$work" <<'PY'
import sys
import xml.etree.ElementTree as ET

ts, said = sys.argv[1], sys.argv[2]
found = {(c.findtext('name'), m.findtext('source'))
         for c in ET.parse(ts).getroot().iter('context') for m in c.iter('message')}
expected = [
    ('text::CourseText', 'Les impulsions de sortie sont raccourcies !'),
    ('text::CourseText', '\t- simplicité de mise en oeuvre.'),
    ('shell::PageTitle', 'Démagnétisation incomplète'),
    ('shell::PageTitle', 'Application:  Déclencheur de Pont mixte monophasé'),
    ('shell::CoursePage', 'Suite'),
    ('shell::CoursePage', 'Page suivante'),
    ('shell::CoursePage', 'Les boutons de navigation sont affichés.'),
    ('shell::Debut', "Coordonnées de l'éditeur"),
    ('pages::Applic', 'Explications relatives au montage'),
    ('art::Picture', "Symbole d'un thyristor"),
    ('main', 'le cours est déjà ouvert : il revient au premier plan.'),
]
fail = False
for context, source in expected:
    if (context, source) not in found:
        print(f'FAIL: not extracted in {context}: {source!r}')
        fail = True
warnings = [line for line in open(said, encoding='utf-8', errors='replace')
            if ': ' in line and not line.lstrip().startswith(('Scanning', 'Updating', 'Found'))]
for line in warnings:
    print('FAIL: lupdate warns:', line.rstrip())
    fail = True
import glob, os
catalogues = sorted(glob.glob(os.path.join(sys.argv[3], 'transformateur-impulsions_*.ts')))
if not catalogues:
    print('FAIL: no catalogue beside the sources')
    fail = True
for catalogue in catalogues:
    name = os.path.basename(catalogue)
    for c in ET.parse(catalogue).getroot().iter('context'):
        for m in c.iter('message'):
            kind = m.find('translation').get('type')
            if kind in ('unfinished', 'vanished', 'obsolete'):
                print(f'FAIL: {name}: {kind} in {c.findtext("name")}: {m.findtext("source")!r}')
                fail = True
print(f'{len(found)} texts extracted, {len(catalogues)} catalogues checked')
sys.exit(1 if fail else 0)
PY
