// What the page's modules fetch from beside them. The page in one file, which is opened
// from disk where nothing can be fetched, carries them itself and gives them here: the
// bytes of its WebAssembly modules (`core`, `battery`) and the base-rate worker's script
// (`worker`). The site served from a folder gives none.
export const pageFiles = {};
