// The page's WebAssembly core: the built-in WAIS-III's module, which the page loads first.
import createBrelvoxCore from './brelvox-core.mjs';
import { PageCore } from './page-core.js';
import { pageFiles } from './page-files.js';

// `options` go to the module: Node hands it the .wasm bytes as `wasmBinary`, as the page in
// one file does.
export async function loadCore(options = {}) {
    return new PageCore(await createBrelvoxCore({ wasmBinary: pageFiles.core, ...options }));
}
