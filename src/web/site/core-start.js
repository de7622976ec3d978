// Starts compiling the core's WebAssembly as soon as the page's head is read, while the
// page's modules are still being fetched; the core is then instantiated from it. The site's
// build writes it into the page's head. Should it run after the core's module, or its
// compilation fail (a host that serves the .wasm under another type, a page opened from
// disk), the module loads its .wasm itself.
globalThis.brelvoxCoreCompilation = WebAssembly.compileStreaming(fetch('brelvox-core.wasm')).catch(() => null);
// The browser reads the page's storage in whole at its first use, which holds the main
// thread for a few milliseconds: done here, once the head's requests have left, while the
// page waits for its files, rather than in the page's start.
setTimeout(() => {
    try {
        return localStorage.length;
    } catch {
        return 0;
    }
}, 0);
