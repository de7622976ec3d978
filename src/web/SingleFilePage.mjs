// Writes the page in one file, which works opened from disk (an e-mail attachment, a USB
// stick), where a browser fetches nothing beside a page: its scripts bundled by esbuild, its
// styles, faces and icon, both WebAssembly modules and the base-rate worker's script all
// inside it. Its content security policy lets it run only what it holds and ask for nothing.
//
//   node SingleFilePage.mjs ESBUILD SITE_DIR OUTPUT
//
// SITE_DIR is the built site, its HTML already written with the core's texts.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

const [esbuild, siteDir, outputPath] = process.argv.slice(2);
const siteFile = name => readFileSync(path.join(siteDir, name));
const base64 = name => siteFile(name).toString('base64');

function bundle(entry, format, extraArguments = []) {
    return execFileSync(esbuild, [entry, '--bundle', `--format=${format}`, '--log-level=warning', ...extraArguments],
                        { encoding: 'utf8', maxBuffer: 1 << 28 });
}

// The worker runs from a blob: URL as a classic script, since a page opened from disk may
// not start a module worker; a blob: URL cannot be the base of another URL, and the
// worker's module is handed its .wasm bytes by the page, so the URL it would have fetched
// is never used.
const worker = bundle(path.join(siteDir, 'norms-worker.js'), 'iife', ['--define:import.meta.url="file:///"']);

// The page's own modules, with the files they would fetch given by page-files.js. A module's
// bytes are decoded only when it is first used.
const scratch = mkdtempSync(path.join(tmpdir(), 'brelvox-single-'));
let script;
try {
    cpSync(siteDir, scratch, { recursive: true });
    writeFileSync(path.join(scratch, 'page-files.js'), `const texts = { core: '${base64('brelvox-core.wasm')}',
    battery: '${base64('brelvox-battery.wasm')}' };
const decoded = {};
const bytes = name => (decoded[name] ??= Uint8Array.from(atob(texts[name]), c => c.charCodeAt(0)));
export const pageFiles = {
    get core() { return bytes('core'); },
    get battery() { return bytes('battery'); },
    worker: ${JSON.stringify(worker)},
};
`);
    script = bundle(path.join(scratch, 'app.js'), 'esm');
} finally {
    rmSync(scratch, { recursive: true, force: true });
}
// No text inside the script may end the element that holds it.
script = script.replace(/<\/script/gi, '<\\/script');

const dataUrl = (type, bytes) => `data:${type};base64,${bytes.toString('base64')}`;
const style = ['style.css', 'battery.css'].map(name => siteFile(name).toString('utf8')).join('\n')
    .replace(/url\("fonts\/([^"]+\.woff2)"\)/g, (_, face) => `url("${dataUrl('font/woff2', siteFile(`fonts/${face}`))}")`);

const hash = text => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const policy = ["default-src 'none'", `script-src ${hash(script)} 'wasm-unsafe-eval'`, `style-src ${hash(style)}`,
                'font-src data:', 'img-src data:', "connect-src 'none'", 'worker-src blob:', "manifest-src 'none'",
                "base-uri 'none'", "form-action 'none'"].join('; ');

let html = siteFile('index.html').toString('utf8');
const replaceOnce = (pattern, replacement) => {
    if (!pattern.test(html))
        throw new Error(`the page's HTML has no ${pattern}`);
    html = html.replace(pattern, replacement);
};
replaceOnce(/(<meta http-equiv="Content-Security-Policy"\s+content=")[^"]*"/, (_, start) => `${start}${policy}"`);
replaceOnce(/<link rel="icon" href="icon.svg"/, `<link rel="icon" href="${dataUrl('image/svg+xml', siteFile('icon.svg'))}"`);
html = html.replace(/<link rel="(?:modulepreload|preload|stylesheet)"[^>]*>\n/g, '');
replaceOnce(/<script src="from-disk.js" defer><\/script>\n/, '');
replaceOnce(/<script src="core-start.js" async><\/script>\n/, '');
replaceOnce(/<script type="module" src="app.js"><\/script>/,
            () => `<style>${style}</style>\n<script type="module">${script}</script>`);
writeFileSync(outputPath, html);
