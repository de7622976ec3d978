// Writes the page as the site serves it, from its HTML with the core's texts. A browser
// asks a server for a few files at a time, so the page's modules are bundled into one
// (`page.js`); and the page's two ordinary scripts are written into it, allowed by their
// hashes in the content security policy: the one that starts compiling the core's
// WebAssembly and opens the browser's storage in the head, so that the .wasm is asked for
// as the head is read, not once that script's own file has arrived, and the one that
// tells a folder opened from disk at the end of the body, so that the page's modules, which
// run after it, wait for no file of its own. The page's faces are asked for beside its
// scripts, rather than once the first layout finds them, so that the worksheet is laid out
// once, in its own faces.
//
//   node ServedPage.mjs ESBUILD SOURCE_DIR SITE_DIR PAGE_HTML
//
// SOURCE_DIR holds the page's scripts, SITE_DIR the built site with the core's module;
// the page is written to SITE_DIR/index.html.
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { bundlePageModules } from './PageModules.mjs';

const [esbuild, sourceDir, siteDir, pagePath] = process.argv.slice(2);
// The battery module's script is fetched beside the page's when first needed.
const [pageScript, coreStartScript, fromDiskScript] = bundlePageModules(esbuild, sourceDir, siteDir, [
    ['app.js', ['--format=esm', '--minify', '--external:./brelvox-battery.mjs']],
    ['core-start.js', ['--minify']],
    ['from-disk.js', ['--minify']],
]);
writeFileSync(path.join(siteDir, 'page.js'), pageScript);
const [coreStart, fromDisk] = [coreStartScript.trim(), fromDiskScript.trim()];

let html = readFileSync(pagePath, 'utf8');
const replaceOnce = (pattern, replacement) => {
    if (!pattern.test(html))
        throw new Error(`the page's HTML has no ${pattern}`);
    html = html.replace(pattern, replacement);
};
const hash = text => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
replaceOnce(/(<meta http-equiv="Content-Security-Policy"\s+content="[^"]*script-src 'self')/,
            start => `${start} ${hash(coreStart)} ${hash(fromDisk)}`);
replaceOnce(/<script src="core-start.js" async><\/script>/, () => `<script>${coreStart}</script>`);
replaceOnce(/<script src="from-disk.js"><\/script>/, () => `<script>${fromDisk}</script>`);
const faces = [...readFileSync(path.join(siteDir, 'style.css'), 'utf8').matchAll(/url\("(fonts\/[^"]+\.woff2)"\)/g)]
    .map(([, face]) => `<link rel="preload" href="${face}" as="font" type="font/woff2" crossorigin>\n`);
replaceOnce(/<script type="module" src="app.js"><\/script>\n/,
            () => `<script type="module" src="page.js"></script>\n${faces.join('')}`);
writeFileSync(path.join(siteDir, 'index.html'), html);
