#!/usr/bin/env node
// A battery's base rates in the web page's worker, against the same computation in the
// native brelvox-report and in its build for Node: batteries of 4 and 8 Indices, from
// Compute to the report in the viewer (the worker's start and its core's loading
// included). Prints the median of the runs in seconds. Not part of the test command.
//
//   bench/web-battery.mjs NATIVE_TOOL [WEB_BUILD_DIR] [RUNS]    defaults: build-web 3
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { ChromiumOptions, startStaticServer } from '../tests/web/StaticServer.mjs';

const nativeTool = process.argv[2];
const webDir = path.resolve(process.argv[3] ?? 'build-web');
const runs = Number(process.argv[4] ?? 3);
const scratch = mkdtempSync(path.join(tmpdir(), 'brelvox-bench-'));
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A battery of k Indices whose correlations lie between 0.45 and 0.54.
function batteryFile(k) {
    const indices = Array.from({ length: k }, (_, i) =>
        `  { name = "Index ${i + 1}", abbreviation = "I${i + 1}", lowest = 40, highest = 160 },`);
    const rows = Array.from({ length: k - 1 }, (_, r) =>
        `  [${Array.from({ length: r + 1 }, (_, c) => (0.45 + 0.01 * (((r + 1) * 7 + c * 3) % 10)).toFixed(2)).join(', ')}],`);
    const file = path.join(scratch, `bench${k}.brelvox.toml`);
    writeFileSync(file, [`name = "Bench ${k}"`, 'indices = [', ...indices, ']', 'correlations = [', ...rows, ']', ''].join('\n'));
    return file;
}

function toolSeconds(command, args) {
    const start = performance.now();
    const outcome = spawnSync(command, args);
    if (outcome.status !== 0)
        throw new Error(`${command} ${args.join(' ')}: ${outcome.stderr}`);
    return (performance.now() - start) / 1000;
}

async function pageSeconds(browser, origin, file, scores) {
    const context = await browser.newContext();
    const page = await context.newPage();
    page.on('filechooser', () => {});
    await page.goto(`${origin}/`);
    await page.waitForSelector('body[data-ready]');
    await page.keyboard.press('F10');
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.keyboard.press('Enter')]);
    await chooser.setFiles(file);
    await page.waitForSelector(`#txtInput${scores.length}:not([hidden])`);
    for (const [k, score] of scores.entries())
        await page.fill(`#txtInput${k + 1}`, score);
    const start = performance.now();
    await page.click('#cmdCompute');
    await page.waitForSelector('#frmTemplateResults:not([hidden])', { timeout: 120000 });
    const seconds = (performance.now() - start) / 1000;
    await context.close();
    return seconds;
}

const server = await startStaticServer(path.join(webDir, 'site'));
const browser = await chromium.launch(ChromiumOptions);
for (const k of [4, 8]) {
    const file = batteryFile(k);
    const scores = Array.from({ length: k }, (_, i) => String(90 + i));
    const times = { native: [], node: [], page: [] };
    for (let run = 0; run < runs; ++run) {
        times.native.push(toolSeconds(nativeTool, ['--battery', file, ...scores]));
        times.node.push(toolSeconds(process.execPath, [path.join(webDir, 'brelvox-report.mjs'), '--battery', file, ...scores]));
        times.page.push(await pageSeconds(browser, server.origin, file, scores));
    }
    console.log(`${k} Indices: native ${median(times.native).toFixed(2)} s, Node ${median(times.node).toFixed(2)} s, ` +
                `page's worker ${median(times.page).toFixed(2)} s`);
}
await browser.close();
await server.close();
rmSync(scratch, { recursive: true });
