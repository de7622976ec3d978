// A battery's base rates computed away from the page, which stays responsive meanwhile:
// given the battery file's bytes, the worker tells the fraction done as { progress } and
// ends with { norms }, the text the page's battery module keeps. The page ends the worker
// to cancel.
import { BatteryCore } from './battery-core.js';

self.onmessage = async ({ data }) => {
    const batteries = await BatteryCore.load({ onNormsProgress: progress => self.postMessage({ progress }) });
    batteries.use(data.batteryBytes);
    self.postMessage({ norms: batteries.computeNorms() });
};
