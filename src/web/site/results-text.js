// The results viewer's text: every report of the session in one editable text, each
// report in a block of its own, so that a Compute lays out the report it adds and not the
// whole session again (a text area lays out all of its text whenever it changes). The
// user's selection, copying and typing cross the reports' bounds as in one text.
//
// The text is read as the viewer shows it, one line for each line it displays, each line
// ended by a line feed: a report's block holds its text without its last line feed, which
// the end of the block gives back, and a line feed or line break that ends a block opens
// no line of its own, as the browser shows it.

// The text of a node's content as lines, each ended by a line feed.
function linesOf(node) {
    let text = '';
    let line = '';
    const endBlock = () => {
        if (line.endsWith('\n'))
            line = line.slice(0, -1);
        if (line !== '' || text !== '')
            text += `${line}\n`;
        line = '';
    };
    const walk = parent => {
        for (const child of parent.childNodes) {
            if (child.nodeType === Node.TEXT_NODE) {
                line += child.data;
            } else if (child.nodeName === 'BR') {
                line += '\n';
            } else if (child.nodeType === Node.ELEMENT_NODE) {
                if (line !== '')
                    endBlock();
                walk(child);
                endBlock();
            }
        }
    };
    walk(node);
    if (line !== '')
        endBlock();
    return text;
}

export class ResultsText {
    constructor(element) {
        this.element = element;
        // Whether the text holds reports, or the user's typing, that were not saved: the
        // browser then asks before the page is left, as the desktop asks before it quits.
        this.unsaved = false;
        element.addEventListener('input', () => { this.unsaved = true; });
        window.addEventListener('beforeunload', event => {
            if (this.unsaved && !this.isEmpty())
                event.preventDefault();
        });
    }

    // The text was saved as it is now.
    saved() {
        this.unsaved = false;
    }

    get text() {
        return linesOf(this.element);
    }

    // A report's block is never empty; without one, only what the user typed is there.
    isEmpty() {
        return !this.element.querySelector(':scope > div') && this.text === '';
    }

    // Adds a report below the text and scrolls its first line to the top of the view. The
    // caret waits at its title, `titleLine`, below the separator, as on the desktop, so that
    // a screen reader entering the text reads the new report from its title.
    append(report, titleLine) {
        const block = document.createElement('div');
        block.textContent = report.endsWith('\n') ? report.slice(0, -1) : report;
        this.element.append(block);
        this.unsaved = true;
        this.element.focus({ preventScroll: true });
        const title = block.textContent.indexOf(`\n${titleLine}\n`);
        getSelection().collapse(block.firstChild, title < 0 ? 0 : title + 1);
        this.element.scrollTop = block.offsetTop;
    }

    clear() {
        this.element.replaceChildren();
        this.unsaved = false;
    }

    // The selected part of the text as the browser copies it, '' when nothing of it is
    // selected.
    selectedText() {
        const selection = getSelection();
        if (selection.rangeCount === 0 || !this.element.contains(selection.getRangeAt(0).commonAncestorContainer))
            return '';
        return selection.toString();
    }

    focus() {
        this.element.focus({ preventScroll: true });
    }
}
