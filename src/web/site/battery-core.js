// The battery module as the page and its worker use it: the page's case functions with the
// reliability and profile analyses, and besides them a battery file made the battery in use
// and the battery's base rates. Matrix Entry makes a battery the one in use too.
import { PageCore } from './page-core.js';
import { pageFiles } from './page-files.js';

export class BatteryCore extends PageCore {
    // `options` go to the module: Node hands it the .wasm bytes as `wasmBinary`, the worker
    // its onNormsProgress. The module's own script is fetched only then, as its .wasm is.
    static async load(options = {}) {
        const { default: createBrelvoxBattery } = await import('./brelvox-battery.mjs');
        return new BatteryCore(await createBrelvoxBattery({ wasmBinary: pageFiles.battery, ...options }));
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
                return { problem: this.text(this.module._brelvoxBatteryProblem()) };
            return outcome === 1 ? 'battery' : 'wais3';
        } finally {
            this.module._free(pointer);
        }
    }

    // Makes the built-in WAIS-III the battery in use, as it is whenever the page uses no
    // other battery.
    useWais3() {
        this.module._brelvoxUseWais3();
    }

    // Whether the battery in use is the built-in WAIS-III with nothing of its own to keep;
    // a WAIS-III that gives reliabilities is kept as any other battery is.
    builtInWais3InUse() {
        return this.module._brelvoxBuiltInWais3InUse() === 1;
    }

    // The battery file's text as the desktop keeps it.
    fileText() {
        return this.text(this.module._brelvoxBatteryFileText());
    }

    // Computes the norms of the battery in use, telling the fraction done to the module's
    // onNormsProgress; the text is for keepNorms in another instance of the module.
    computeNorms() {
        return this.text(this.module._brelvoxComputeBatteryNorms());
    }

    keepNorms(normsText) {
        this.withTexts([normsText], text => this.module._brelvoxKeepBatteryNorms(text));
    }
}
