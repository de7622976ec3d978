// A file handed to the browser's downloads, as a link to it is clicked.

// `content` is text, written as UTF-8, or bytes, written as they are.
export function download(content, fileName, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([content], { type }));
    link.download = fileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
}
