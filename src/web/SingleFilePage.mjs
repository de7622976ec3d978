// Writes the page in one file, which works opened from disk (an e-mail attachment, a USB
// stick), where a browser fetches nothing beside a page: its scripts bundled by esbuild, its
// styles, faces and icon, both WebAssembly modules and the base-rate worker's script all
// inside it. Its content security policy lets it run only what it holds and ask for nothing.
//
//   node SingleFilePage.mjs ESBUILD SOURCE_DIR SITE_DIR PAGE_HTML OUTPUT
//
// SOURCE_DIR holds the page's scripts, SITE_DIR the built site with both WebAssembly
// modules, PAGE_HTML the page's HTML written with the core's texts.
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { bundlePageModules } from './PageModules.mjs';

const [esbuild, sourceDir, siteDir, pagePath, outputPath] = process.argv.slice(2);
const siteFile = name => readFileSync(path.join(siteDir, name));
const base64 = name => siteFile(name).toString('base64');

// The worker runs from a blob: URL as a classic script, since a page opened from disk may
// not start a module worker; a blob: URL cannot be the base of another URL, and the
// worker's module is handed its .wasm bytes by the page, so the URL it would have fetched
// is never used.
const [worker] = bundlePageModules(esbuild, sourceDir, siteDir,
                                   [['norms-worker.js', ['--format=iife', '--define:import.meta.url="file:///"']]]);

// The page's own modules, with the files they would fetch given by page-files.js. A module's
// bytes are decoded only when it is first used.
const pageFiles = `const texts = { core: '${base64('brelvox-core.wasm')}',
    battery: '${base64('brelvox-battery.wasm')}' };
const decoded = {};
const bytes = name => (decoded[name] ??= Uint8Array.from(atob(texts[name]), c => c.charCodeAt(0)));
export const pageFiles = {
    get core() { return bytes('core'); },
    get battery() { return bytes('battery'); },
    worker: ${JSON.stringify(worker)},
};
`;
let [script] = bundlePageModules(esbuild, sourceDir, siteDir, [['app.js', ['--format=esm']]],
                                 { 'page-files.js': pageFiles });
// No text inside the script may end the element that holds it.
script = script.replace(/<\/script/gi, '<\\/script');

const dataUrl = (type, bytes) => `data:${type};base64,${bytes.toString('base64')}`;
const style = siteFile('style.css').toString('utf8')
    .replace(/url\("fonts\/([^"]+\.woff2)"\)/g, (_, face) => `url("${dataUrl('font/woff2', siteFile(`fonts/${face}`))}")`);

const hash = text => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const policy = ["default-src 'none'", `script-src ${hash(script)} 'wasm-unsafe-eval'`, `style-src ${hash(style)}`,
                'font-src data:', 'img-src data:', "connect-src 'none'", 'worker-src blob:', "manifest-src 'none'",
                "base-uri 'none'", "form-action 'none'"].join('; ');

let html = readFileSync(pagePath, 'utf8');
const replaceOnce = (pattern, replacement) => {
    if (!pattern.test(html))
        throw new Error(`the page's HTML has no ${pattern}`);
    html = html.replace(pattern, replacement);
};
replaceOnce(/(<meta http-equiv="Content-Security-Policy"\s+content=")[^"]*"/, (_, start) => `${start}${policy}"`);
replaceOnce(/<link rel="icon" href="icon.svg"/, `<link rel="icon" href="${dataUrl('image/svg+xml', siteFile('icon.svg'))}"`);
html = html.replace(/<link rel="(?:modulepreload|preload|stylesheet)"[^>]*>\n/g, '');
replaceOnce(/<script src="from-disk.js"><\/script>\n/, '');
replaceOnce(/<script src="core-start.js" async><\/script>\n/, '');
replaceOnce(/<script type="module" src="app.js"><\/script>/,
            () => `<style>${style}</style>\n<script type="module">${script}</script>`);
writeFileSync(outputPath, html);
