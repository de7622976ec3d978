// The page's WebAssembly core: the built-in WAIS-III's module, which the page loads first.
import createBrelvoxCore from './brelvox-core.mjs';
import { PageCore } from './page-core.js';
import { pageFiles } from './page-files.js';

// `options` go to the module: Node hands it the .wasm bytes as `wasmBinary`, as the page in
// one file does. The page served compiles them from its head on (core-start.js). The page
// gives the core's `texts` it was built with (see PageCore).
export async function loadCore(options = {}, texts = null) {
    const compiled = pageFiles.core ? null : await globalThis.brelvoxCoreCompilation;
    const instantiateWasm = compiled ? (imports, receive) => {
        WebAssembly.instantiate(compiled, imports).then(receive);
        return {};
    } : undefined;
    return new PageCore(await createBrelvoxCore({ wasmBinary: pageFiles.core, instantiateWasm, ...options }), texts);
}
