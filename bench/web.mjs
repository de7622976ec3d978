#!/usr/bin/env node
// The web page in headless Chromium, side by side with a plain page of the same fonts and a
// few fields served in the same run: from navigation to a page ready for typing, Compute to
// the frame that paints its report and to the one that paints its chart, and the bytes
// transferred. Prints medians of the runs; the Computes of a run follow one another on one
// page, so the viewer's text grows by a report each time.
// Not part of the test command; record what it prints in docs/performance.md.
//
//   bench/web.mjs [WEB_BUILD_DIR] [RUNS]    defaults: build-web 15
import { mkdtempSync, readdirSync, rmSync, statSync, writeFileSync, cpSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { ChromiumOptions, startStaticServer } from '../tests/web/StaticServer.mjs';

const webDir = path.resolve(process.argv[2] ?? 'build-web');
const runs = Number(process.argv[3] ?? 15);
const site = path.join(webDir, 'site');

// The plain page: the same three faces, four fields and a button, ready when loaded.
const plain = mkdtempSync(path.join(tmpdir(), 'brelvox-plain-'));
cpSync(path.join(site, 'fonts'), path.join(plain, 'fonts'), { recursive: true });
writeFileSync(path.join(plain, 'index.html'), `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8">
<title>Plain</title><link rel="stylesheet" href="plain.css"><script src="plain.js" defer></script></head>
<body><p class="mono">Plain page</p>${[1, 2, 3, 4].map(k => `<label>Score ${k} <input id="f${k}"></label>`).join('')}
<button>Compute</button></body></html>`);
writeFileSync(path.join(plain, 'plain.css'), `@font-face { font-family: S; src: url(fonts/LiberationSans-Regular.ttf); }
@font-face { font-family: S; font-weight: bold; src: url(fonts/LiberationSans-Bold.ttf); }
@font-face { font-family: M; src: url(fonts/LiberationMono-Regular.ttf); }
body { font: 13px S; } input, button { font-weight: bold; font-family: S; } .mono { font-family: M; }`);
writeFileSync(path.join(plain, 'plain.js'), `document.getElementById('f1').focus();
performance.mark('brelvox-ready');
document.body.dataset.ready = 'true';`);

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function loadTimes(browser, folder) {
    const server = await startStaticServer(folder);
    const times = [];
    const bytes = [];
    for (let run = 0; run < runs; ++run) {
        const context = await browser.newContext();
        const page = await context.newPage();
        const servedBefore = server.bytesServed();
        await page.goto(`${server.origin}/`);
        await page.waitForSelector('body[data-ready]');
        await page.evaluate(() => document.fonts.ready);
        times.push(await page.evaluate(() => performance.getEntriesByName('brelvox-ready')[0].startTime));
        bytes.push(server.bytesServed() - servedBefore);
        await context.close();
    }
    await server.close();
    return { ready: median(times), bytes: median(bytes) };
}

async function computeToPaint(browser) {
    const server = await startStaticServer(site);
    const page = await browser.newPage();
    await page.goto(`${server.origin}/`);
    await page.waitForSelector('body[data-ready]');
    const times = [];
    for (let run = 0; run < runs; ++run) {
        times.push(await page.evaluate(() => new Promise(resolve => {
            ['110', '95', '100', '80'].forEach((score, k) => { document.getElementById(`txtInput${k + 1}`).value = score; });
            document.getElementById('frmTemplateResults').hidden = true;
            document.getElementById('frmTemplate').hidden = false;
            const start = performance.now();
            let report = 0;
            // The chart comes after the report has painted; the frame after it paints it.
            new MutationObserver((changes, observer) => {
                observer.disconnect();
                requestAnimationFrame(() => resolve({ report, chart: performance.now() - start }));
            }).observe(document.getElementById('profileChart'), { childList: true });
            // The next frame lays out and paints the report that the click puts in the text;
            // a message posted as that frame starts is handled once it has painted, ahead of
            // the chart, which waits for the same frame.
            requestAnimationFrame(() => {
                const channel = new MessageChannel();
                channel.port1.onmessage = () => { report = performance.now() - start; };
                channel.port2.postMessage(null);
            });
            document.getElementById('cmdCompute').click();
        })));
    }
    await server.close();
    const reports = times.map(time => time.report);
    return { report: median(reports), first: reports[0], last: reports.at(-1),
             chart: median(times.map(time => time.chart)) };
}

const browser = await chromium.launch(ChromiumOptions);
const page = await loadTimes(browser, site);
const plainPage = await loadTimes(browser, plain);
const paint = await computeToPaint(browser);
await browser.close();
rmSync(plain, { recursive: true });

const largest = readdirSync(site, { recursive: true })
    .map(name => ({ name, size: statSync(path.join(site, name)).size }))
    .sort((a, b) => b.size - a.size)[0];
console.log(`ready for typing: page ${page.ready.toFixed(1)} ms, plain page ${plainPage.ready.toFixed(1)} ms, ` +
            `ratio ${(page.ready / plainPage.ready).toFixed(2)} (goal at most 1.5)`);
console.log(`Compute to the report painted: ${paint.report.toFixed(1)} ms (goal at most 16); ` +
            `first Compute of the page ${paint.first.toFixed(1)} ms, Compute ${runs} ${paint.last.toFixed(1)} ms`);
console.log(`Compute to the frame that paints the chart: ${paint.chart.toFixed(1)} ms`);
console.log(`bytes transferred until ready, fonts loaded: page ${page.bytes}, plain page ${plainPage.bytes}`);
console.log(`largest file: ${largest.name}, ${largest.size} bytes (goal under 1 MB)`);
