// A WebAssembly module of the page as the page uses it: texts in and out as JavaScript
// strings, and the case functions every module holds, for the battery in use (the built-in
// WAIS-III until a battery is used). Texts go through the module's heap, since a results
// text soon outgrows its stack.
export class PageCore {
    // `texts`, where given, are the module's brelvoxTexts as written into the page when it
    // was built, which spares the module writing them out as the page gets ready.
    constructor(module, texts = null) {
        this.module = module;
        this.allTexts = texts;
    }

    // Every text and limit the page shows or applies (see brelvoxTexts).
    get texts() {
        this.allTexts ??= JSON.parse(this.text(this.module._brelvoxTexts()));
        return this.allTexts;
    }

    // Calls `call` with the texts' pointers in the module's heap, freed once it returns.
    withTexts(texts, call) {
        const pointers = texts.map(text => {
            const size = this.module.lengthBytesUTF8(text) + 1;
            const pointer = this.module._malloc(size);
            this.module.stringToUTF8(text, pointer, size);
            return pointer;
        });
        try {
            return call(...pointers);
        } finally {
            pointers.forEach(pointer => this.module._free(pointer));
        }
    }

    text(pointer) {
        return this.module.UTF8ToString(pointer);
    }

    // Several texts cross as one, each ended by a line feed.
    withLines(lines, call) {
        return this.withTexts([lines.map(line => `${line}\n`).join('')], call);
    }

    // `pattern`, one of the texts named ...Pattern, with its places filled by `values`.
    fill(pattern, ...values) {
        return this.withTexts([pattern], text => this.withLines(values, joined =>
            this.text(this.module._brelvoxFill(text, joined))));
    }

    keyAllowed(character) {
        return this.module._brelvoxKeyAllowed(character.codePointAt(0)) === 1;
    }

    // The title of the worksheet, the viewer and the reports.
    title() {
        return this.text(this.module._brelvoxTitle());
    }

    batteryName() {
        return this.text(this.module._brelvoxBatteryName());
    }

    // The captions of the score fields, one per Index.
    captions() {
        const count = this.module._brelvoxIndexCount();
        return Array.from({ length: count }, (_, index) => this.text(this.module._brelvoxCaption(index)));
    }

    // The field (from 0) Compute rejects with its warning, or field -1 when all pass.
    checkScores(scoreTexts) {
        const field = this.withLines(scoreTexts, texts => this.module._brelvoxCheckScores(texts));
        return { field, message: this.text(this.module._brelvoxCheckMessage()) };
    }

    // The state file's bytes for the score texts, kept in the browser's storage.
    stateContent(scoreTexts) {
        return this.withLines(scoreTexts, texts => this.text(this.module._brelvoxStateContent(texts)));
    }

    // The score texts that stored state bytes restore, and the message of a token in them
    // that is no number ('' for none).
    restoredScores(stored) {
        const texts = this.withTexts([stored], text => this.text(this.module._brelvoxRestoredScores(text)));
        return { texts: texts.split('\n').slice(0, -1), error: this.text(this.module._brelvoxRestoreError()) };
    }

    // Whether the report can be written at once, or the battery's base rates must be
    // computed first.
    hasNorms() {
        return this.module._brelvoxHasNorms() === 1;
    }

    // One report as the viewer appends it, for scores that passed the check: `notesLines`
    // its notes, `followsEarlierText` whether the viewer already held a report, `extended`
    // whether the reliability and profile analyses follow it, which only the battery module
    // holds.
    report(scoreTexts, criterion, basis, notesLines, decimalMark, followsEarlierText, extended = false) {
        const report = extended ? this.module._brelvoxExtendedReport : this.module._brelvoxReport;
        return this.withLines(scoreTexts, texts => this.withLines(notesLines, notes => this.withTexts([decimalMark], mark =>
            this.text(report(texts, criterion, basis, notes, mark, followsEarlierText ? 1 : 0)))));
    }

    // The profile chart of the case `report` writes for the same arguments, as SVG text.
    chartSvg(scoreTexts, criterion, basis, decimalMark, extended = false) {
        const chart = extended ? this.module._brelvoxExtendedChartSvg : this.module._brelvoxChartSvg;
        return this.withLines(scoreTexts, texts => this.withTexts([decimalMark], mark =>
            this.text(chart(texts, criterion, basis, mark))));
    }

    // The bytes Save Output writes for the viewer's text, as a string of UTF-8 text.
    savedText(viewerText) {
        return this.withTexts([viewerText], text => this.text(this.module._brelvoxSavedBytes(text)));
    }
}
