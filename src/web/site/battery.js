// The worksheet with a battery other than the built-in WAIS-III: the Battery menu, the
// battery module that takes the WAIS-III core's place while a battery is in use or the
// reliability and profile analyses are switched on (the core holds none of them), and the
// battery kept in the browser's storage as the desktop keeps it beside its state file: the
// battery file's text while a battery is in use (a WAIS-III with reliabilities included),
// and the last Compute's scores of a battery other than the WAIS-III in a place of their
// own.
import { BatteryCore } from './battery-core.js';
import { BatteryMenu } from './battery-menu.js';
import { MatrixEntry } from './matrix-entry.js';
import { computeNorms } from './norms-progress.js';
import { changeStorage, storedText } from './storage.js';

const BatteryKey = 'brelvox.battery';
const BatteryScoresKey = 'brelvox.batteryScores';
// The page's own setting, as the desktop keeps it in the user's settings.
const ReliabilityAnalysesKey = 'brelvox.reliabilityAnalyses';

const element = id => document.getElementById(id);

export class BatteryWorksheet {
    // `fields` are the eight score fields; `page` gives the WAIS-III's core (whose texts and
    // fill serve every battery), messageBox, errorBox (the desktop's error display) and
    // reload (restores the scores of the battery in use and shows the worksheet, as the
    // desktop's LoadPreviousData and FormShow do).
    constructor(fields, page) {
        this.wais3 = page.core;
        this.texts = page.core.texts;
        this.batteries = null;
        this.loading = null;
        this.fields = fields;
        this.labels = fields.map((_, k) => element(`Label${k + 1}`));
        this.page = page;
        // A battery other than the WAIS-III, for the worksheet's rows, title and scores.
        this.battery = null;
        // Whether the battery module holds a battery of its own, the built-in WAIS-III's
        // place taken: another battery, or a WAIS-III with reliabilities.
        this.kept = false;
        this.menu = new BatteryMenu(element('frmTemplate'), {
            mnuOpenBattery: () => element('batteryFile').click(),
            mnuMatrixEntry: async () => {
                await this.load();
                const outcome = await this.matrixEntry.open(this.kept);
                if (outcome)
                    await this.use(outcome);
            },
            mnuWais3: () => (this.kept ? this.useBuiltInWais3() : undefined),
            mnuReliabilityAnalyses: () => this.wantReliabilityAnalyses(!this.reliabilityAnalysesWanted()),
        });
        this.showReliabilityAnalyses();
        element('batteryFile').addEventListener('change', async event => {
            const [file] = event.target.files;
            event.target.value = '';
            if (file)
                await this.openFile(file.name, new Uint8Array(await file.arrayBuffer()));
        });
    }

    // Whether each report adds the reliability and profile analyses; off at first, and kept
    // between visits where the browser keeps anything.
    reliabilityAnalysesWanted() {
        return storedText(ReliabilityAnalysesKey) === 'on';
    }

    wantReliabilityAnalyses(wanted) {
        changeStorage(storage => storage.setItem(ReliabilityAnalysesKey, wanted ? 'on' : 'off'));
        this.showReliabilityAnalyses(wanted);
        // Fetched ahead of the next Compute, which tells a failure.
        if (wanted)
            this.load().catch(() => {});
    }

    showReliabilityAnalyses(wanted = this.reliabilityAnalysesWanted()) {
        element('mnuReliabilityAnalyses').setAttribute('aria-checked', wanted ? 'true' : 'false');
    }

    // The battery module, loaded the first time a battery or the reliability and profile
    // analyses are asked for, so that the WAIS-III's page waits for nothing more. A loading
    // that failed, as a lost connection makes it, is tried again when next asked for.
    load() {
        this.loading ??= BatteryCore.load().then(batteries => {
            this.batteries = batteries;
            this.matrixEntry = new MatrixEntry(batteries, this.page);
        }, failure => {
            this.loading = null;
            throw failure;
        });
        return this.loading;
    }

    // The module whose case functions serve the battery in use, and the reliability and
    // profile analyses when `extended`: the battery module then, loaded first if need be.
    async core(extended = false) {
        if (!this.battery && !extended)
            return this.wais3;
        await this.load();
        return this.batteries;
    }

    fieldsInUse() {
        return this.fields.slice(0, this.battery ? this.battery.captions.length : this.texts.ScoreCaptions.length);
    }

    title() {
        return this.battery ? this.battery.title : this.texts.ProgramTitle;
    }

    // Where the last Compute's scores are kept: `wais3Key` for the WAIS-III.
    scoresKey(wais3Key) {
        return this.battery ? BatteryScoresKey : wais3Key;
    }

    // The battery of the last visit, when one other than the built-in WAIS-III was in use.
    // One that can no longer be read is told, and the WAIS-III takes its place.
    async restore() {
        const stored = storedText(BatteryKey);
        if (stored !== null) {
            await this.load();
            const outcome = this.batteries.use(new TextEncoder().encode(stored));
            if (outcome.problem)
                await this.unusable(this.texts.KeptBatteryFileName, outcome.problem);
            else
                this.take(outcome);
        }
        this.showRows();
    }

    async openFile(name, bytes) {
        await this.load();
        const outcome = this.batteries.use(bytes);
        if (outcome.problem) {
            await this.unusable(name, outcome.problem);
            return;
        }
        await this.use(outcome);
    }

    unusable(fileName, problem) {
        return this.page.messageBox(this.wais3.fill(this.texts.UnusableBatteryPattern, fileName, problem));
    }

    // The Battery menu's Built-in WAIS-III, the one way back to it from a WAIS-III with
    // reliabilities, which is the WAIS-III for everything else.
    useBuiltInWais3() {
        this.batteries.useWais3();
        return this.use('wais3');
    }

    // A battery is kept only while it is in use, and a new battery starts without the last
    // one's scores; one the storage refuses is still used until the page is left.
    async use(outcome) {
        let denied = !changeStorage(storage => storage.removeItem(BatteryScoresKey));
        this.fields.forEach(field => { field.value = ''; });
        this.take(outcome);
        const text = this.kept ? this.batteries.fileText() : null;
        denied = !changeStorage(storage => (text === null ? storage.removeItem(BatteryKey)
                                                           : storage.setItem(BatteryKey, text))) || denied;
        if (denied)
            await this.page.errorBox(this.texts.FileAccessDenied);
        this.showRows();
        await this.page.reload();
    }

    // The battery module's battery in use, as BatteryCore.use or Matrix Entry's OK answered.
    take(outcome) {
        this.kept = !this.batteries.builtInWais3InUse();
        this.battery = outcome !== 'battery' ? null : {
            text: this.batteries.fileText(),
            name: this.batteries.batteryName(),
            title: this.batteries.title(),
            captions: this.batteries.captions(),
        };
    }

    // The rows of the battery's Indices, captioned as on the desktop, the rest hidden; the
    // title and the description name the battery.
    showRows() {
        const captions = this.battery ? this.battery.captions : this.texts.ScoreCaptions;
        this.labels.forEach((label, k) => {
            label.textContent = captions[k] ?? '';
            label.hidden = k >= captions.length;
            this.fields[k].hidden = k >= captions.length;
        });
        element('worksheetTitle').textContent = this.title();
        document.title = this.title();
        element('DescripFld').value = this.battery
            ? this.wais3.fill(this.texts.BatteryWorksheetDescriptionPattern, this.battery.name)
            : this.texts.WorksheetDescription;
    }

    // Computes the base rates of the battery in use in the page's worker, behind the
    // progress dialog: whether they are there, false when the user cancelled, the battery
    // changed meanwhile or the computation failed, which is told.
    async computeNorms() {
        const battery = this.battery;
        try {
            const norms = await computeNorms(battery.text, {
                label: this.wais3.fill(this.texts.NormsProgressPattern, battery.name),
                delayMs: this.texts.NormsProgressDelayMs,
                failure: this.texts.NormsFailureMessage,
            });
            // The battery may have changed while the dialog waited to open.
            if (norms === null || battery !== this.battery)
                return false;
            this.batteries.keepNorms(norms);
            return true;
        } catch (failure) {
            await this.page.errorBox(failure.message);
            return false;
        }
    }
}
