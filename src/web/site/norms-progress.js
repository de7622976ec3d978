// A battery's base rates computed in a worker, so that the page stays responsive: a modal
// progress dialog, which opens only when the computation takes a moment, shows how far it
// is and lets the user cancel, which ends the worker.
import { pageFiles } from './page-files.js';

const element = id => document.getElementById(id);

// The norms as text for the battery module to keep, or null when the user cancelled; a
// worker that failed rejects with its message, or `failure` when it has none. The dialog
// shows `label`, and opens only when the computation takes longer than `delayMs`.
export function computeNorms(batteryText, { label, delayMs, failure }) {
    const dialog = element('frmNormsProgress');
    const bar = element('normsProgress');
    element('normsLabel').textContent = label;
    bar.value = 0;
    // The page in one file carries the worker's script, bundled to run as a classic one.
    const worker = pageFiles.worker
        ? new Worker(URL.createObjectURL(new Blob([pageFiles.worker], { type: 'text/javascript' })))
        : new Worker(new URL('norms-worker.js', import.meta.url), { type: 'module' });
    return new Promise((resolve, reject) => {
        const opening = setTimeout(() => {
            dialog.showModal();
            element('normsCancel').focus();
        }, delayMs);
        const finish = () => {
            clearTimeout(opening);
            worker.terminate();
            if (dialog.open)
                dialog.close();
        };
        worker.onmessage = ({ data }) => {
            if ('progress' in data) {
                bar.value = Math.floor(data.progress * 100);
                return;
            }
            finish();
            if ('failure' in data)
                reject(new Error(data.failure || failure));
            else
                resolve(data.norms);
        };
        worker.onerror = event => {
            finish();
            reject(new Error(event.message || failure));
        };
        const cancel = () => {
            finish();
            resolve(null);
        };
        element('normsCancel').onclick = cancel;
        dialog.oncancel = event => {
            event.preventDefault();
            cancel();
        };
        worker.postMessage({ batteryBytes: new TextEncoder().encode(batteryText), wasmBinary: pageFiles.battery });
    });
}
