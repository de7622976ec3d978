// The Matrix Entry dialog: a battery's name, its Indices (name, abbreviation, lowest and
// highest score) and one field per cell of the lower triangle of their correlations. OK and
// Save As take the battery only once its numbers read and it passes the battery check;
// otherwise a warning names the field or the problem and the dialog stays open. Save As
// downloads the battery file.
import { download } from './download.js';

const element = id => document.getElementById(id);

const MaxIndices = 8;
const BatteryFileSuffix = '.brelvox.toml';

// A number as a clinician copies it from a manual: blanks around it ignored, and a decimal
// comma read as the point, whatever the language.
function entryNumber(text) {
    const plain = text.trim().replace(/,/g, '.');
    return /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(plain) && Number.isFinite(Number(plain)) ? Number(plain) : null;
}

// Told the way the worksheet tells of a score field it cannot read.
function unreadableMessage(what, text) {
    if (text.trim() === '')
        return `INPUT ERROR\r\r(  ${what}    )\r\rData have not been entered in this field.`;
    return `INPUT ERROR\r(  ${what}  ${text}  )\r\rEnter numeric data only.`;
}

// The battery's name as a file name: what a file system may refuse becomes "_".
function proposedFileName(batteryName) {
    const name = batteryName.trim().replace(/[^\p{L}\p{N} _-]/gu, '_');
    return `${name === '' ? 'battery' : name}${BatteryFileSuffix}`;
}

function newField(id, label) {
    const field = document.createElement('input');
    field.type = 'text';
    field.id = id;
    field.autocomplete = 'off';
    field.setAttribute('aria-label', label);
    return field;
}

function newCell(tag, content = '') {
    const cell = document.createElement(tag);
    if (typeof content === 'string')
        cell.textContent = content;
    else
        cell.append(content);
    return cell;
}

export class MatrixEntry {
    // `core` is the page's BatteryCore; `page` gives messageBox.
    constructor(core, page) {
        this.core = core;
        this.page = page;
        this.dialog = element('frmMatrixEntry');
        this.count = element('spnIndexCount');
        this.rows = [];
        this.cells = [];
        this.createControls();
        this.count.addEventListener('input', () => this.showIndexCount());
        element('cmdSaveAs').addEventListener('click', () => this.saveAs());
        element('cmdCancel').addEventListener('click', () => this.finish(null));
        element('cmdOk').addEventListener('click', () => this.ok());
        this.dialog.addEventListener('cancel', event => {
            event.preventDefault();
            this.finish(null);
        });
        // OK is the default button.
        this.dialog.addEventListener('keydown', event => {
            if (event.key === 'Enter' && event.target.tagName === 'INPUT') {
                event.preventDefault();
                this.ok();
            }
        });
    }

    createControls() {
        const indexBody = element('matrixIndices').querySelector('tbody');
        const cellTable = element('matrixCells').querySelector('table');
        const heads = document.createElement('tr');
        heads.append(newCell('td'));
        for (let i = 0; i < MaxIndices; ++i) {
            const index = `Index ${i + 1}`;
            const row = {
                tr: document.createElement('tr'),
                name: newField(`txtIndexName${i + 1}`, `${index} name`),
                abbreviation: newField(`txtIndexAbbreviation${i + 1}`, `${index} abbreviation`),
                lowest: newField(`txtIndexLowest${i + 1}`, `${index} lowest score`),
                highest: newField(`txtIndexHighest${i + 1}`, `${index} highest score`),
            };
            row.tr.append(newCell('th', index), ...['name', 'abbreviation', 'lowest', 'highest'].map(part => newCell('td', row[part])));
            row.abbreviation.addEventListener('input', () => this.nameCells());
            indexBody.append(row.tr);
            this.rows.push(row);
        }
        cellTable.append(heads);
        this.columnCaptions = [];
        this.rowCaptions = [];
        for (let r = 0; r < MaxIndices; ++r) {
            this.cells.push([]);
            if (r + 1 < MaxIndices) {
                this.columnCaptions.push(newCell('th'));
                heads.append(this.columnCaptions[r]);
            }
            if (r === 0)
                continue;
            const tr = document.createElement('tr');
            this.rowCaptions[r] = newCell('th');
            tr.append(this.rowCaptions[r]);
            for (let c = 0; c < r; ++c) {
                this.cells[r].push(newField(`txtCorrelation${r + 1}_${c + 1}`, ''));
                tr.append(newCell('td', this.cells[r][c]));
            }
            this.rows[r].cellRow = tr;
            cellTable.append(tr);
        }
    }

    // Opens with the battery in use (`fromBatteryInUse`) or the WAIS-III entered; resolves
    // with what brelvoxUseMatrixBattery answered for OK, or null for Cancel.
    open(fromBatteryInUse) {
        this.fromBatteryInUse = fromBatteryInUse ? 1 : 0;
        const parts = this.core.text(this.core.module._brelvoxMatrixStart(this.fromBatteryInUse)).split('\n');
        const [name, source, countText] = parts;
        const count = Number(countText);
        element('txtBatteryName').value = name;
        element('txtSource').value = source;
        let at = 3;
        this.rows.forEach((row, i) => {
            for (const part of ['name', 'abbreviation', 'lowest', 'highest'])
                row[part].value = i < count ? parts[at++] : '';
        });
        this.cells.forEach((cellRow, r) => cellRow.forEach(cell => { cell.value = r < count ? parts[at++] : ''; }));
        this.count.value = String(count);
        this.showIndexCount();
        this.dialog.showModal();
        element('txtBatteryName').focus();
        return new Promise(resolve => { this.resolve = resolve; });
    }

    indexCount() {
        return Math.min(MaxIndices, Math.max(2, Math.trunc(Number(this.count.value)) || 2));
    }

    // Rows and cells past the count are hidden, not emptied: a count lowered by mistake
    // and raised again gives back what was typed.
    showIndexCount() {
        const count = this.indexCount();
        this.rows.forEach((row, i) => {
            row.tr.hidden = i >= count;
            if (row.cellRow)
                row.cellRow.hidden = i >= count;
            if (this.columnCaptions[i])
                this.columnCaptions[i].hidden = i + 1 >= count;
        });
        this.nameCells();
    }

    // Each cell is named after the two Indices it correlates, by their abbreviations as
    // typed, so that a screen reader and a warning can say which cell is meant.
    nameCells() {
        const abbreviation = i => this.rows[i].abbreviation.value.trim() || `Index ${i + 1}`;
        this.columnCaptions.forEach((caption, c) => { caption.textContent = abbreviation(c); });
        this.rowCaptions.forEach((caption, r) => { caption.textContent = abbreviation(r); });
        this.cells.forEach((cellRow, r) => cellRow.forEach((cell, c) =>
            cell.setAttribute('aria-label', `Correlation of ${abbreviation(r)} with ${abbreviation(c)}`)));
    }

    // Whether the battery as entered reads and passes the check; a warning tells why not.
    async checked() {
        const count = this.indexCount();
        const parts = [element('txtBatteryName').value.trim(), element('txtSource').value.trim(), String(count)];
        const numberFields = [];
        for (const row of this.rows.slice(0, count)) {
            parts.push(row.name.value.trim(), row.abbreviation.value.trim(), row.lowest, row.highest);
            numberFields.push(row.lowest, row.highest);
        }
        for (const cellRow of this.cells.slice(1, count))
            for (const cell of cellRow) {
                parts.push(cell);
                numberFields.push(cell);
            }
        const unreadable = numberFields.find(field => entryNumber(field.value) === null);
        if (unreadable) {
            await this.page.messageBox(unreadableMessage(unreadable.getAttribute('aria-label'), unreadable.value));
            unreadable.focus();
            unreadable.select();
            return false;
        }
        const text = parts.map(part => `${typeof part === 'string' ? part : String(entryNumber(part.value))}\n`).join('');
        const module = this.core.module;
        const outcome = this.core.withTexts([text], pointer => module._brelvoxMatrixCheck(pointer, this.fromBatteryInUse));
        if (outcome < 0) {
            await this.page.messageBox(this.core.text(module._brelvoxMatrixMessage()));
            return false;
        }
        return true;
    }

    async saveAs() {
        if (!await this.checked())
            return;
        download(this.core.text(this.core.module._brelvoxMatrixFileText()), proposedFileName(element('txtBatteryName').value),
                 'application/toml');
    }

    async ok() {
        if (await this.checked())
            this.finish(this.core.module._brelvoxUseMatrixBattery() === 1 ? 'battery' : 'wais3');
    }

    finish(outcome) {
        this.dialog.close();
        this.resolve(outcome);
    }
}
