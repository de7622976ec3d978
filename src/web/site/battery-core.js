// The battery module's functions as the page and its worker use them: the battery in use
// is the module's own, set from a battery file's bytes or by Matrix Entry.
import { withHeapTexts } from './heap-texts.js';

export class BatteryCore {
    constructor(module) {
        this.module = module;
    }

    // `options` go to the module: Node hands it the .wasm bytes as `wasmBinary`, the worker
    // its onNormsProgress.
    // The module's own script is fetched only then, as its .wasm is.
    static async load(options = {}) {
        const { default: createBrelvoxBattery } = await import('./brelvox-battery.mjs');
        return new BatteryCore(await createBrelvoxBattery(options));
    }

    withTexts(texts, call) {
        return withHeapTexts(this.module, texts, call);
    }

    text(pointer) {
        return this.module.UTF8ToString(pointer);
    }

    // Score texts cross as one text, each ended by a line feed.
    withScores(scoreTexts, call) {
        return this.withTexts([scoreTexts.map(text => `${text}\n`).join('')], call);
    }

    // Makes the battery file's bytes (a Uint8Array) the battery in use: 'battery', 'wais3'
    // for one that is the built-in WAIS-III, or the reason it cannot be used as
    // { problem }, the battery in use then staying.
    use(bytes) {
        const pointer = this.module._malloc(bytes.length + 1);
        try {
            this.module.HEAPU8.set(bytes, pointer);
            const outcome = this.module._brelvoxUseBattery(pointer, bytes.length);
            if (outcome < 0)
                return { problem: this.text(this.module._brelvoxBatteryMessage()) };
            return outcome === 1 ? 'battery' : 'wais3';
        } finally {
            this.module._free(pointer);
        }
    }

    // What the worksheet shows of the battery in use.
    name() {
        return this.text(this.module._brelvoxBatteryName());
    }

    title() {
        return this.text(this.module._brelvoxBatteryTitle());
    }

    captions() {
        const count = this.module._brelvoxBatteryIndexCount();
        return Array.from({ length: count }, (_, index) => this.text(this.module._brelvoxBatteryCaption(index)));
    }

    // The battery file's text as the desktop keeps it.
    fileText() {
        return this.text(this.module._brelvoxBatteryFileText());
    }

    // The field (from 0) Compute rejects with its warning, or field -1 when all pass.
    checkScores(scoreTexts) {
        const field = this.withScores(scoreTexts, texts => this.module._brelvoxCheckBatteryScores(texts));
        return { field, message: this.text(this.module._brelvoxBatteryMessage()) };
    }

    // The bytes of the desktop's battery scores file.
    stateContent(scoreTexts) {
        return this.withScores(scoreTexts, texts => this.text(this.module._brelvoxBatteryStateContent(texts)));
    }

    hasNorms() {
        return this.module._brelvoxHasBatteryNorms() === 1;
    }

    // Computes the norms of the battery in use, telling the fraction done to the module's
    // onNormsProgress; the text is for keepNorms in another instance of the module.
    computeNorms() {
        return this.text(this.module._brelvoxComputeBatteryNorms());
    }

    keepNorms(normsText) {
        this.withTexts([normsText], text => this.module._brelvoxKeepBatteryNorms(text));
    }

    // One report as the viewer appends it, for scores that passed the check, once the
    // norms are there.
    report(scoreTexts, criterion, basis, notesLines, decimalMark, followsEarlierText) {
        const notes = notesLines.map(line => `${line}\n`).join('');
        return this.withScores(scoreTexts, texts => this.withTexts([notes, decimalMark], (notesText, mark) =>
            this.text(this.module._brelvoxBatteryReport(texts, criterion, basis, notesText, mark,
                                                        followsEarlierText ? 1 : 0))));
    }

    // The profile chart of the case of the last report, as SVG text.
    chartSvg(scoreTexts, criterion, basis, decimalMark) {
        return this.withScores(scoreTexts, texts => this.withTexts([decimalMark], mark =>
            this.text(this.module._brelvoxBatteryChartSvg(texts, criterion, basis, mark))));
    }
}
