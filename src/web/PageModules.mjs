// Bundles the page's modules with esbuild, for the page as the site serves it and for the
// page in one file: the page's own scripts from its source folder and the WebAssembly
// modules' scripts from the built site, gathered in a scratch folder where their imports
// find one another. Each entry is a script's name with esbuild's arguments for it.
// `replacements` maps a module's file name to the text that takes its place in the bundle.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

export function bundlePageModules(esbuild, sourceDir, siteDir, entries, replacements = {}) {
    const scratch = mkdtempSync(path.join(tmpdir(), 'brelvox-modules-'));
    try {
        for (const name of readdirSync(sourceDir).filter(name => name.endsWith('.js')))
            cpSync(path.join(sourceDir, name), path.join(scratch, name));
        for (const name of readdirSync(siteDir).filter(name => name.endsWith('.mjs')))
            cpSync(path.join(siteDir, name), path.join(scratch, name));
        for (const [name, text] of Object.entries(replacements))
            writeFileSync(path.join(scratch, name), text);
        return entries.map(([entry, esbuildArguments]) => execFileSync(esbuild,
            [path.join(scratch, entry), '--bundle', '--log-level=warning', ...esbuildArguments],
            { encoding: 'utf8', maxBuffer: 1 << 28 }));
    } finally {
        rmSync(scratch, { recursive: true, force: true });
    }
}
