// The worksheet with a battery other than the built-in WAIS-III, kept in the browser's
// storage as the desktop keeps it beside its state file: the battery file's text while a
// battery is in use, and the last Compute's scores of that battery in a place of their own.
import { BatteryCore } from './battery-core.js';
import { BatteryMenu } from './battery-menu.js';
import { MatrixEntry } from './matrix-entry.js';
import { computeNorms } from './norms-progress.js';

const BatteryKey = 'brelvox.battery';
const BatteryScoresKey = 'brelvox.batteryScores';

const element = id => document.getElementById(id);

export class BatteryWorksheet {
    // `fields` are the eight score fields; `page` gives the core's texts and fill (see
    // core.js), messageBox, errorBox (the desktop's error display, with the program's
    // caption and a full stop added) and reload (restores the scores of the battery in use
    // and shows the worksheet, as the desktop's LoadPreviousData and FormShow do).
    constructor(fields, page) {
        this.core = null;
        this.loading = null;
        this.fields = fields;
        this.labels = fields.map((_, k) => element(`Label${k + 1}`));
        this.page = page;
        this.texts = page.texts;
        this.battery = null;
        this.computing = false;
        this.menu = new BatteryMenu(element('frmTemplate'), {
            mnuOpenBattery: () => element('batteryFile').click(),
            mnuMatrixEntry: async () => {
                await this.load();
                const outcome = await this.matrixEntry.open(this.battery !== null);
                if (outcome)
                    await this.use(outcome);
            },
            mnuWais3: () => (this.battery ? this.use('wais3') : undefined),
        });
        element('batteryFile').addEventListener('change', async event => {
            const [file] = event.target.files;
            event.target.value = '';
            if (file)
                await this.openFile(file.name, new Uint8Array(await file.arrayBuffer()));
        });
    }

    // The battery module, loaded the first time a battery is asked for, so that the
    // WAIS-III's page waits for nothing more.
    load() {
        this.loading ??= BatteryCore.load().then(core => {
            this.core = core;
            this.matrixEntry = new MatrixEntry(core, this.page);
        });
        return this.loading;
    }

    inUse() {
        return this.battery !== null;
    }

    fieldsInUse() {
        return this.fields.slice(0, this.battery ? this.battery.captions.length : 4);
    }

    title() {
        return this.battery ? this.battery.title : this.texts.ProgramTitle;
    }

    // Where the last Compute's scores are kept: `wais3Key` for the WAIS-III.
    scoresKey(wais3Key) {
        return this.battery ? BatteryScoresKey : wais3Key;
    }

    // The battery of the last visit, when one other than the WAIS-III was in use. One that
    // can no longer be read is told, and the WAIS-III takes its place.
    async restore() {
        let stored = null;
        this.storage(storage => { stored = storage.getItem(BatteryKey); });
        if (stored !== null) {
            await this.load();
            const outcome = this.core.use(new TextEncoder().encode(stored));
            if (outcome.problem)
                await this.unusable(this.texts.KeptBatteryFileName, outcome.problem);
            else if (outcome === 'battery')
                this.takeBattery();
        }
        this.showRows();
    }

    async openFile(name, bytes) {
        await this.load();
        const outcome = this.core.use(bytes);
        if (outcome.problem) {
            await this.unusable(name, outcome.problem);
            return;
        }
        await this.use(outcome);
    }

    unusable(fileName, problem) {
        return this.page.messageBox(this.page.fill(this.texts.UnusableBatteryPattern, fileName, problem));
    }

    // A battery is kept only while it is in use, and a new battery starts without the last
    // one's scores; one the storage refuses is still used until the page is left.
    async use(outcome) {
        let denied = !this.storage(storage => storage.removeItem(BatteryScoresKey));
        this.fields.forEach(field => { field.value = ''; });
        if (outcome === 'wais3') {
            this.battery = null;
            denied = !this.storage(storage => storage.removeItem(BatteryKey)) || denied;
        } else {
            this.takeBattery();
            denied = !this.storage(storage => storage.setItem(BatteryKey, this.battery.text)) || denied;
        }
        if (denied)
            await this.page.errorBox(this.texts.FileAccessDenied);
        this.showRows();
        await this.page.reload();
    }

    takeBattery() {
        this.battery = {
            text: this.core.fileText(),
            name: this.core.name(),
            title: this.core.title(),
            captions: this.core.captions(),
        };
    }

    // Whether the storage did what was asked; a browser may refuse it altogether.
    storage(change) {
        try {
            change(localStorage);
            return true;
        } catch {
            return false;
        }
    }

    // The rows of the battery's Indices, captioned as on the desktop, the rest hidden.
    showRows() {
        const captions = this.battery ? this.battery.captions : this.texts.ScoreCaptions;
        this.labels.forEach((label, k) => {
            label.textContent = captions[k] ?? '';
            label.hidden = k >= captions.length;
            this.fields[k].hidden = k >= captions.length;
        });
        element('worksheetTitle').textContent = this.title();
        document.title = this.title();
    }

    // The report of Compute with the battery, or null when a score was rejected, the scores
    // could not be kept or the user cancelled the base rates.
    async report(criterion, basis, notesLines, decimalMark, followsEarlierText) {
        if (this.computing)
            return null;
        const fields = this.fieldsInUse();
        const texts = fields.map(field => field.value);
        const check = this.core.checkScores(texts);
        if (check.field >= 0) {
            await this.page.messageBox(check.message);
            fields[check.field].focus();
            return null;
        }
        const content = this.core.stateContent(texts);
        if (!this.storage(storage => storage.setItem(BatteryScoresKey, content))) {
            await this.page.errorBox(this.texts.FileAccessDenied);
            return null;
        }
        if (!this.core.hasNorms() && !await this.computeNorms())
            return null;
        return this.core.report(texts, criterion, basis, notesLines, decimalMark, followsEarlierText);
    }

    // The battery module and the drawing of the profile chart of the case of the last
    // report, for the scores the fields hold now.
    chartOfLastReport(criterion, basis, decimalMark) {
        const texts = this.fieldsInUse().map(field => field.value);
        return { module: this.core.module, draw: () => this.core.chartSvg(texts, criterion, basis, decimalMark) };
    }

    async computeNorms() {
        const battery = this.battery;
        this.computing = true;
        try {
            const norms = await computeNorms(battery.text, {
                label: this.page.fill(this.texts.NormsProgressPattern, battery.name),
                delayMs: this.texts.NormsProgressDelayMs,
                failure: this.texts.NormsFailureMessage,
            });
            // The battery may have changed while the dialog waited to open.
            if (norms === null || battery !== this.battery)
                return false;
            this.core.keepNorms(norms);
            return true;
        } catch (failure) {
            await this.page.errorBox(failure.message);
            return false;
        } finally {
            this.computing = false;
        }
    }
}
