// Calls `call` with the texts' pointers in a WebAssembly module's heap, freed once it
// returns. A file of its own, so that the battery module's worker need not load the core.
export function withHeapTexts(module, texts, call) {
    const pointers = texts.map(text => {
        const size = module.lengthBytesUTF8(text) + 1;
        const pointer = module._malloc(size);
        module.stringToUTF8(text, pointer, size);
        return pointer;
    });
    try {
        return call(...pointers);
    } finally {
        pointers.forEach(pointer => module._free(pointer));
    }
}
