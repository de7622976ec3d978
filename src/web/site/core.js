// The WebAssembly core as the page uses it: texts in and out as JavaScript strings. Texts
// go through the module's heap, since a results text soon outgrows its stack.
import createBrelvoxCore from './brelvox-core.mjs';
import { withHeapTexts } from './heap-texts.js';

class Core {
    constructor(module) {
        this.module = module;
        // Every text and limit the page shows or applies (see brelvoxTexts).
        this.texts = JSON.parse(module.UTF8ToString(module._brelvoxTexts()));
    }

    // `pattern`, one of the texts named ...Pattern, with its places filled by `values`.
    fill(pattern, ...values) {
        return this.withTexts([pattern, values.map(value => `${value}\n`).join('')], (text, joined) =>
            this.module.UTF8ToString(this.module._brelvoxFill(text, joined)));
    }

    withTexts(texts, call) {
        return withHeapTexts(this.module, texts, call);
    }

    // The field (0 to 3) Compute rejects with its warning, or field -1 when all pass.
    checkScores(scoreTexts) {
        const field = this.withTexts(scoreTexts, (...texts) => this.module._brelvoxCheckScores(...texts));
        return { field, message: this.module.UTF8ToString(this.module._brelvoxCheckMessage()) };
    }

    keyAllowed(character) {
        return this.module._brelvoxKeyAllowed(character.codePointAt(0)) === 1;
    }

    // One report as the viewer appends it: `notesLines` its notes, `followsEarlierText`
    // whether the viewer already held a report.
    report(scoreTexts, criterion, basis, notesLines, decimalMark, followsEarlierText) {
        const notes = notesLines.map(line => `${line}\n`).join('');
        return this.withTexts([...scoreTexts, notes, decimalMark], (vc, po, wm, ps, notesText, mark) =>
            this.module.UTF8ToString(this.module._brelvoxReport(vc, po, wm, ps, criterion, basis, notesText,
                                                                 mark, followsEarlierText ? 1 : 0)));
    }

    // The profile chart of the case `report` writes for the same arguments, as SVG text.
    chartSvg(scoreTexts, criterion, basis, decimalMark) {
        return this.withTexts([...scoreTexts, decimalMark], (vc, po, wm, ps, mark) =>
            this.module.UTF8ToString(this.module._brelvoxChartSvg(vc, po, wm, ps, criterion, basis, mark)));
    }

    // The state file's bytes for the four score texts, kept in the browser's storage.
    stateContent(scoreTexts) {
        return this.withTexts(scoreTexts, (...texts) => this.module.UTF8ToString(this.module._brelvoxStateContent(...texts)));
    }

    // The `count` score texts that stored state bytes restore, and the message of a token
    // in them that is no number ('' for none).
    restoredScores(stored, count = 4) {
        const texts = this.withTexts([stored], text => this.module.UTF8ToString(this.module._brelvoxRestoredScores(text, count)));
        return { texts: texts.split('\n').slice(0, -1), error: this.module.UTF8ToString(this.module._brelvoxRestoreError()) };
    }

    // The bytes Save Output writes for the viewer's text, as a string of UTF-8 text.
    savedText(viewerText) {
        return this.withTexts([viewerText], text => this.module.UTF8ToString(this.module._brelvoxSavedBytes(text)));
    }
}

// `options` go to the module: Node hands it the .wasm bytes as `wasmBinary`.
export async function loadCore(options = {}) {
    return new Core(await createBrelvoxCore(options));
}
