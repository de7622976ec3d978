// A modal dialog keeps the focus, as a desktop dialog does: Tab past its last control goes
// to its first, Shift+Tab before its first to its last, instead of out to the browser. A
// control counts while it is laid out: one hidden, or inside a hidden part, has no box.
const Focusable = 'button, input, select, textarea, [tabindex]:not([tabindex="-1"])';

export function keepFocusWithin(dialog) {
    dialog.addEventListener('keydown', event => {
        if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey)
            return;
        const stops = [...dialog.querySelectorAll(Focusable)]
            .filter(control => !control.disabled && control.getClientRects().length > 0);
        if (stops.length === 0)
            return;
        const [first, last] = [stops[0], stops.at(-1)];
        if (event.shiftKey ? document.activeElement === first : document.activeElement === last) {
            event.preventDefault();
            (event.shiftKey ? last : first).focus();
        }
    });
}
