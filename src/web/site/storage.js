// The browser's storage, which keeps what the desktop keeps in its files; a browser may
// refuse it altogether.

// Whether the storage did what `change` asked of it.
export function changeStorage(change) {
    try {
        change(localStorage);
        return true;
    } catch {
        return false;
    }
}

// The text kept under `key`, or null for none or a storage that cannot be read.
export function storedText(key) {
    try {
        return localStorage.getItem(key);
    } catch {
        return null;
    }
}

// Opens the storage, which the browser reads in whole at its first use, ahead of that use.
export function openStorage() {
    try {
        return localStorage.length;
    } catch {
        return 0;
    }
}
