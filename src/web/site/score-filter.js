// The score fields' keystroke filter and length limit, as the desktop applies them to what
// a key types. A key with Ctrl (without Alt, which with it is AltGr and types characters)
// or Cmd types nothing: it is the browser's (zoom, find, print, reload, undo, select all)
// and goes to it, except copy, cut and paste, which the desktop refuses as the control
// characters they type there. Text that comes without a keystroke that typed it (a paste
// from the context menu, a drop, a virtual keyboard's word) is judged the same way, so that
// nothing reaches a field past the filter. An input method's composition cannot be refused
// while it goes on: once it ends, a field that then holds a refused character or too many
// gets back the text it had before, and the user is told as for a key.
const ClipboardLetters = ['c', 'x', 'v'];
const ClipboardKeys = ['KeyC', 'KeyX', 'KeyV'];

function typesCharacter(event) {
    return [...event.key].length === 1;
}

function isShortcut(event) {
    return event.metaKey || (event.ctrlKey && !event.altKey);
}

function isClipboardKey(event) {
    return ClipboardLetters.includes(event.key.toLowerCase()) || ClipboardKeys.includes(event.code);
}

// `allowed(character)` says whether a character may be typed; `refuse(field)` and
// `overlong(field)` tell the user (and are awaited before the field is shortened).
export function guardScoreField(field, { allowed, maxLength, refuse, overlong }) {
    const refused = event => {
        event.preventDefault();
        refuse(field);
    };
    field.addEventListener('keydown', event => {
        if (!typesCharacter(event))
            return;
        if (isShortcut(event) ? isClipboardKey(event) : !allowed(event.key))
            refused(event);
    });
    field.addEventListener('beforeinput', event => {
        const typed = event.inputType === 'insertText';
        const placed = event.inputType.startsWith('insertFrom') || event.inputType === 'insertReplacementText';
        if (typed ? ![...(event.data ?? '')].every(allowed) : placed)
            refused(event);
    });
    let beforeComposition = '';
    field.addEventListener('compositionstart', () => { beforeComposition = field.value; });
    field.addEventListener('compositionend', async () => {
        const refusedCharacter = ![...field.value].every(allowed);
        if (!refusedCharacter && field.value.length <= maxLength)
            return;
        field.value = beforeComposition;
        await (refusedCharacter ? refuse : overlong)(field);
        field.focus();
    });
    // The length limit is applied when a key is released, as on the desktop; a key of a
    // composition waits for its end.
    field.addEventListener('keyup', async event => {
        if (event.isComposing || field.value.length <= maxLength)
            return;
        await overlong(field);
        field.value = field.value.slice(0, maxLength);
        field.focus();
        field.select();
    });
}
