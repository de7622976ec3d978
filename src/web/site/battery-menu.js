// The worksheet's Battery menu: a menu button whose items are chosen with the arrows,
// Home, End, their underlined letters and Enter, as a desktop menu's. F10 and the
// context-menu key open it as on the desktop; the score fields and the notes keep their
// own context menus.
const element = id => document.getElementById(id);

export class BatteryMenu {
    // `actions` maps each item's id to what choosing it does.
    constructor(worksheet, actions) {
        this.button = element('mnuBatteryButton');
        this.menu = element('mnuBattery');
        this.items = [...this.menu.querySelectorAll('[role="menuitem"], [role="menuitemcheckbox"]')];
        this.actions = actions;
        this.returnFocus = null;

        this.button.addEventListener('click', () => (this.isOpen() ? this.close() : this.open()));
        this.button.addEventListener('keydown', event => {
            if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
                event.preventDefault();
                this.open(event.key === 'ArrowUp' ? this.items.length - 1 : 0);
            }
        });
        this.menu.addEventListener('keydown', event => this.menuKey(event));
        this.menu.addEventListener('click', event => {
            const item = event.target.closest('[role="menuitem"], [role="menuitemcheckbox"]');
            if (item)
                this.choose(item);
        });
        this.menu.addEventListener('focusout', event => {
            if (!this.menu.contains(event.relatedTarget) && event.relatedTarget !== this.button)
                this.close(false);
        });
        worksheet.addEventListener('keydown', event => {
            if (event.key === 'F10' && !event.shiftKey && !event.ctrlKey && !event.altKey) {
                event.preventDefault();
                this.open();
            }
        });
        worksheet.addEventListener('contextmenu', event => {
            if (event.target.closest('input, textarea'))
                return;
            event.preventDefault();
            this.open();
        });
    }

    isOpen() {
        return !this.menu.hidden;
    }

    // Opened from the keyboard or the mouse, the first item is chosen at once: the arrows
    // move on from it and Enter takes it.
    open(at = 0) {
        if (!this.isOpen())
            this.returnFocus = document.activeElement === document.body ? this.button : document.activeElement;
        this.menu.hidden = false;
        this.button.setAttribute('aria-expanded', 'true');
        this.items[at].focus();
    }

    close(restoreFocus = true) {
        if (!this.isOpen())
            return;
        this.menu.hidden = true;
        this.button.setAttribute('aria-expanded', 'false');
        if (restoreFocus && this.returnFocus)
            this.returnFocus.focus();
    }

    choose(item) {
        this.close();
        this.actions[item.id]();
    }

    menuKey(event) {
        const at = this.items.indexOf(document.activeElement);
        const count = this.items.length;
        const moves = { ArrowDown: at + 1, ArrowUp: at - 1 + count, Home: 0, End: count - 1 };
        if (event.key in moves) {
            this.items[moves[event.key] % count].focus();
        } else if (event.key === 'Enter' || event.key === ' ') {
            this.choose(this.items[at]);
        } else if (event.key === 'Escape' || event.key === 'F10' || event.key === 'Tab') {
            this.close();
        } else {
            const item = this.items.find(candidate => candidate.dataset.key === event.key.toUpperCase());
            if (!item)
                return;
            this.choose(item);
        }
        event.preventDefault();
    }
}
