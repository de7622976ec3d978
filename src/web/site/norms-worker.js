// A battery's base rates computed away from the page, which stays responsive meanwhile:
// given the battery file's bytes, the worker tells the fraction done as { progress } and
// ends with { norms }, the text the page's core keeps. The page ends the worker to cancel.
import { BatteryCore } from './battery-core.js';
import { loadCore } from './core.js';

self.onmessage = async ({ data }) => {
    const core = await loadCore({ onNormsProgress: progress => self.postMessage({ progress }) });
    const batteries = new BatteryCore(core);
    batteries.use(data.batteryBytes);
    self.postMessage({ norms: batteries.computeNorms() });
};
