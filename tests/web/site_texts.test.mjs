// No text of the core is typed again in the page's own files: every message, caption,
// title and item text the core holds (its brelvoxTexts, the list the page itself takes
// them from) is looked for in the string literals of src/web/site's scripts and in the text
// and attribute values of its HTML and style sheets.
//
//   BRELVOX_WEB_DIR=build-web node --test tests/web/site_texts.test.mjs
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { test } from 'node:test';

const siteSource = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'src', 'web', 'site');
const builtSite = path.resolve(process.env.BRELVOX_WEB_DIR, 'site');
const { loadCore } = await import(pathToFileURL(path.join(builtSite, 'core.js')));
const core = await loadCore({ wasmBinary: readFileSync(path.join(builtSite, 'brelvox-core.wasm')) });

// The pieces of a text that a copy would hold: the text split at its places (%1...) and
// line breaks, its access-key ampersands left out, without blanks at the text's ends. A
// piece that begins or ends the text must begin or end the literal holding it; one of
// several words may lie anywhere in one.
function piecesOf(text) {
    const plain = text.replace(/&(.)/g, '$1');
    return plain.split(/(%[1-9]|[\r\n]+)/).flatMap((piece, i, all) => {
        if (i % 2 === 1 || (piece.match(/\p{L}/gu) ?? []).length < 2)
            return [];
        const atStart = i === 0;
        const atEnd = i === all.length - 1;
        const anywhere = /\S \S/.test(piece) && piece.trim().length >= 8;
        const trimmed = anywhere ? piece.trim() : (atStart ? piece.trimStart() : piece);
        return anywhere || atStart || atEnd
            ? [{ piece: atEnd ? trimmed.trimEnd() : trimmed, atStart, atEnd, anywhere }] : [];
    });
}

function copies(text, { piece, atStart, atEnd, anywhere }) {
    const literal = (atStart ? text.trimStart() : text).replace(atEnd ? /\s+$/ : /$^/, '');
    if (anywhere)
        return literal.includes(piece);
    if (atStart && atEnd)
        return literal === piece;
    return atStart ? literal.startsWith(piece) : literal.endsWith(piece);
}

// The string literals of a script, comments skipped; a template literal's pieces between
// its ${...} are literals of their own.
function scriptLiterals(source) {
    const literals = [];
    for (let at = 0; at < source.length; ++at) {
        const c = source[at];
        if (source.startsWith('//', at)) {
            at = source.indexOf('\n', at);
            if (at < 0)
                break;
        } else if (source.startsWith('/*', at)) {
            at = source.indexOf('*/', at) + 1;
        } else if (c === "'" || c === '"' || c === '`') {
            let literal = '';
            for (++at; at < source.length && source[at] !== c; ++at) {
                if (source[at] === '\\') {
                    literal += { r: '\r', n: '\n', t: '\t' }[source[at + 1]] ?? source[at + 1];
                    ++at;
                } else if (c === '`' && source.startsWith('${', at)) {
                    literals.push(literal);
                    literal = '';
                    at = source.indexOf('}', at);
                } else {
                    literal += source[at];
                }
            }
            literals.push(literal);
        }
    }
    return literals;
}

// The texts of a page or style sheet: what lies between its tags (an underlined access key
// joined to its word) and its quoted attribute values.
function markupLiterals(source) {
    const plain = source.replace(/<!--[\s\S]*?-->/g, '').replace(/<\/?u>/g, '');
    const texts = [...plain.matchAll(/>([^<]+)</g)].map(match => match[1].trim());
    const values = [...plain.matchAll(/"([^"]*)"|'([^']*)'/g)].map(match => match[1] ?? match[2]);
    return [...texts, ...values].map(text => text.replace(/&#39;|&apos;/g, "'").replace(/&quot;/g, '"')
        .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&'));
}

function coreTexts() {
    return Object.entries(core.texts).flatMap(([name, value]) =>
        (Array.isArray(value) ? value : [value]).filter(text => typeof text === 'string').map(text => ({ name, text })));
}

function copiesIn(literals) {
    return coreTexts().flatMap(({ name, text }) => piecesOf(text)
        .filter(piece => literals.some(literal => copies(literal, piece)))
        .map(({ piece }) => `${name}: ${JSON.stringify(piece)}`));
}

test('the check finds a core text typed into a script or a page', () => {
    const typed = [
        ["await messageBox('Exit from program?');", 'ExitQuestion: "Exit from program?"'],
        ['const caption = `Index ${i + 1}`;', 'IndexRowPattern: "Index "'],
        ["box('INPUT ERROR\\r\\rEnter numeric data only.')", 'RejectedKeyMessage: "Enter numeric data only."'],
        ["element('ExitBtn').textContent = 'Exit';", 'ExitCaption: "Exit"'],
    ];
    for (const [source, found] of typed)
        assert.ok(copiesIn(scriptLiterals(source)).includes(found), source);
    assert.ok(copiesIn(markupLiterals('<li data-key="O"><u>O</u>pen Battery File...</li>'))
        .includes('OpenBatteryItem: "Open Battery File..."'));
    // An identifier or a comment that shares a word with a text is no copy.
    assert.deepEqual(copiesIn(scriptLiterals("// Exit from program? asks the user\nelement('ExitBtn');")), []);
});

test('no file of the page types a text of the core', () => {
    const found = readdirSync(siteSource).flatMap(name => {
        const source = readFileSync(path.join(siteSource, name), 'utf8');
        const literals = name.endsWith('.js') ? scriptLiterals(source) : markupLiterals(source);
        return copiesIn(literals).map(copy => `${name}: ${copy}`);
    });
    assert.deepEqual(found, []);
});

test('the page holds the core texts it starts with as the core gives them', () => {
    const page = readFileSync(path.join(builtSite, 'index.html'), 'utf8');
    const [, held] = page.match(/<script type="application\/json" id="pageTexts">([^<]*)<\/script>/);
    assert.deepEqual(JSON.parse(held), core.texts);
});
