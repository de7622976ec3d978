// A battery's base rates computed away from the page, which stays responsive meanwhile:
// given the battery file's bytes, the worker tells the fraction done as { progress } and
// ends with { norms }, the text the page's battery module keeps, or { failure }. The page
// ends the worker to cancel.
import { BatteryCore } from './battery-core.js';

// A failure, in loading the module or in computing, is told as { failure } with its
// message, since an error in an async handler would never reach the page.
self.onmessage = async ({ data }) => {
    try {
        const batteries = await BatteryCore.load({ wasmBinary: data.wasmBinary,
                                                   onNormsProgress: progress => self.postMessage({ progress }) });
        batteries.use(data.batteryBytes);
        self.postMessage({ norms: batteries.computeNorms() });
    } catch (error) {
        self.postMessage({ failure: String(error?.message ?? error) });
    }
};
