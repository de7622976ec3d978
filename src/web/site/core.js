// The page's WebAssembly core: the built-in WAIS-III's module, which the page loads first.
import createBrelvoxCore from './brelvox-core.mjs';
import { PageCore } from './page-core.js';

// `options` go to the module: Node hands it the .wasm bytes as `wasmBinary`.
export async function loadCore(options = {}) {
    return new PageCore(await createBrelvoxCore(options));
}
