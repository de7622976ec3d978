// The Matrix Entry dialog: a battery's name, its Indices (name, abbreviation, lowest and
// highest score, reliability) and one field per cell of the lower triangle of their correlations. The
// battery module reads and checks what is typed by the desktop dialog's rules: OK and Save
// As take the battery only once its numbers read and it passes the battery check;
// otherwise a warning names the field or the problem and the dialog stays open. Save As
// downloads the battery file.
import { download } from './download.js';

const element = id => document.getElementById(id);

// The fields of an Index's row, in the order of their columns.
const IndexParts = ['name', 'abbreviation', 'lowest', 'highest', 'reliability'];

function newField(id) {
    const field = document.createElement('input');
    field.type = 'text';
    field.id = id;
    field.autocomplete = 'off';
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
        this.maxIndices = core.texts.MaxBatteryIndices;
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
        this.columnCaptions = [];
        this.rowCaptions = [];
        for (let i = 0; i < this.maxIndices; ++i) {
            const row = { tr: document.createElement('tr'), caption: newCell('th') };
            for (const part of IndexParts)
                row[part] = newField(`txtIndex${part[0].toUpperCase()}${part.slice(1)}${i + 1}`);
            row.tr.append(row.caption, ...IndexParts.map(part => newCell('td', row[part])));
            row.abbreviation.addEventListener('input', () => this.nameFields());
            indexBody.append(row.tr);
            this.rows.push(row);
        }
        cellTable.append(heads);
        for (let r = 0; r < this.maxIndices; ++r) {
            this.cells.push([]);
            if (r + 1 < this.maxIndices) {
                this.columnCaptions.push(newCell('th'));
                heads.append(this.columnCaptions[r]);
            }
            if (r === 0)
                continue;
            const tr = document.createElement('tr');
            this.rowCaptions[r] = newCell('th');
            tr.append(this.rowCaptions[r]);
            for (let c = 0; c < r; ++c) {
                this.cells[r].push(newField(`txtCorrelation${r + 1}_${c + 1}`));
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
            for (const part of IndexParts)
                row[part].value = i < count ? parts[at++] : '';
        });
        this.cells.forEach((cellRow, r) => cellRow.forEach(cell => { cell.value = r < count ? parts[at++] : ''; }));
        this.count.value = countText;
        this.showIndexCount();
        this.dialog.showModal();
        element('txtBatteryName').focus();
        return new Promise(resolve => { this.resolve = resolve; });
    }

    indexCount() {
        return this.core.withTexts([this.count.value], text => this.core.module._brelvoxMatrixIndexCount(text));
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
        this.nameFields();
    }

    // Each row and cell is named after the Indices' abbreviations as typed, so that a
    // screen reader and a warning can say which field is meant.
    nameFields() {
        const abbreviations = this.rows.map(row => `${row.abbreviation.value}\n`).join('');
        const names = JSON.parse(this.core.withTexts([abbreviations], text =>
            this.core.text(this.core.module._brelvoxMatrixNames(text))));
        this.rows.forEach((row, i) => {
            row.caption.textContent = names.rows[i];
            IndexParts.forEach((part, p) => row[part].setAttribute('aria-label', names.fields[i][p]));
        });
        this.columnCaptions.forEach((caption, c) => { caption.textContent = names.headings[c]; });
        this.rowCaptions.forEach((caption, r) => { caption.textContent = names.headings[r]; });
        this.cells.forEach((cellRow, r) => cellRow.forEach((cell, c) => cell.setAttribute('aria-label', names.cells[r][c])));
    }

    // Whether the battery as entered reads and passes the check; a warning tells why not,
    // and the field it is about takes the cursor.
    async checked() {
        const count = this.indexCount();
        const fields = [element('txtBatteryName'), element('txtSource'), this.count,
                        ...this.rows.slice(0, count).flatMap(row => IndexParts.map(part => row[part])),
                        ...this.cells.slice(1, count).flat()];
        const text = fields.map(field => `${field.value}\n`).join('');
        const module = this.core.module;
        const outcome = JSON.parse(this.core.withTexts([text], pointer =>
            this.core.text(module._brelvoxMatrixCheck(pointer, this.fromBatteryInUse))));
        if (outcome.usable)
            return true;
        await this.page.messageBox(outcome.message);
        if (outcome.field) {
            const { kind, row, column, part } = outcome.field;
            const field = { batteryName: element('txtBatteryName'), source: element('txtSource'),
                            index: this.rows[row]?.[IndexParts[part]], cell: this.cells[row]?.[column] }[kind];
            field.focus();
            field.select();
        }
        return false;
    }

    async saveAs() {
        if (!await this.checked())
            return;
        const module = this.core.module;
        download(this.core.text(module._brelvoxMatrixFileText()), this.core.text(module._brelvoxMatrixFileName()),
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
