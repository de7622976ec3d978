#!/usr/bin/env node
// The web page in headless Chromium, side by side with a plain page of the same fonts and a
// few fields served in the same run: from navigation to a page ready for typing, Compute to
// the frame that paints its report and to the one that paints its chart (also with the
// reliability and profile analyses on), and the bytes transferred. Prints medians of the
// runs; the Computes follow one another on one page, and their median is taken once the
// viewer holds 20 reports.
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
writeFileSync(path.join(plain, 'plain.css'), `@font-face { font-family: S; src: url(fonts/LiberationSans-Regular.woff2); }
@font-face { font-family: S; font-weight: bold; src: url(fonts/LiberationSans-Bold.woff2); }
@font-face { font-family: M; src: url(fonts/LiberationMono-Regular.woff2); }
body { font: 13px S; } input, button { font-weight: bold; font-family: S; } .mono { font-family: M; }`);
writeFileSync(path.join(plain, 'plain.js'), `document.getElementById('f1').focus();
performance.mark('brelvox-ready');
document.body.dataset.ready = 'true';`);

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function loadTime(browser, server) {
    const context = await browser.newContext();
    const page = await context.newPage();
    const servedBefore = server.bytesServed();
    await page.goto(`${server.origin}/`);
    await page.waitForSelector('body[data-ready]');
    await page.evaluate(() => document.fonts.ready);
    const ready = await page.evaluate(() => performance.getEntriesByName('brelvox-ready')[0].startTime);
    await context.close();
    return { ready, bytes: server.bytesServed() - servedBefore };
}

// The two pages are loaded in turns, so that a change in the machine's load between the
// runs weighs on both alike.
async function loadTimes(browser, folders) {
    const servers = await Promise.all(folders.map(startStaticServer));
    const loads = folders.map(() => []);
    for (let run = 0; run < runs; ++run) {
        for (const [k, server] of servers.entries())
            loads[k].push(await loadTime(browser, server));
    }
    await Promise.all(servers.map(server => server.close()));
    return loads.map(times => ({ ready: median(times.map(time => time.ready)),
                                 bytes: median(times.map(time => time.bytes)) }));
}

// The viewer holds this many reports before the Computes whose median is taken.
const ReportsBefore = 20;

// With `extended`, the reliability and profile analyses are switched on, as kept from an
// earlier visit: every report then comes from the battery module.
async function computeToPaint(browser, extended = false) {
    const server = await startStaticServer(site);
    const context = await browser.newContext();
    if (extended)
        await context.addInitScript(() => localStorage.setItem('brelvox.reliabilityAnalyses', 'on'));
    const page = await context.newPage();
    await page.goto(`${server.origin}/`);
    await page.waitForSelector('body[data-ready]');
    const times = [];
    for (let run = 0; run < ReportsBefore + runs; ++run) {
        times.push(await page.evaluate(() => new Promise(resolve => {
            ['110', '95', '100', '80'].forEach((score, k) => { document.getElementById(`txtInput${k + 1}`).value = score; });
            document.getElementById('frmTemplateResults').hidden = true;
            document.getElementById('frmTemplate').hidden = false;
            // The click comes as a frame starts, so that this frame lays out and paints what
            // the click changes, without waiting for the next one; a message posted then is
            // handled once it has painted, ahead of the chart, which waits for the next frame.
            requestAnimationFrame(() => requestAnimationFrame(() => {
                const start = performance.now();
                let report = 0;
                new MutationObserver((changes, observer) => {
                    observer.disconnect();
                    requestAnimationFrame(() => resolve({ report, chart: performance.now() - start }));
                }).observe(document.getElementById('profileChart'), { childList: true });
                document.getElementById('cmdCompute').click();
                const channel = new MessageChannel();
                channel.port1.onmessage = () => { report = performance.now() - start; };
                channel.port2.postMessage(null);
            }));
        })));
    }
    await context.close();
    await server.close();
    const measured = times.slice(ReportsBefore);
    return { report: median(measured.map(time => time.report)), first: times[0].report,
             chart: median(measured.map(time => time.chart)) };
}

const browser = await chromium.launch(ChromiumOptions);
const [page, plainPage] = await loadTimes(browser, [site, plain]);
const paint = await computeToPaint(browser);
const extendedPaint = await computeToPaint(browser, true);
await browser.close();
rmSync(plain, { recursive: true });

const files = readdirSync(site, { recursive: true, withFileTypes: true }).filter(entry => entry.isFile())
    .map(entry => ({ name: entry.name, size: statSync(path.join(entry.parentPath ?? entry.path, entry.name)).size }))
    .sort((a, b) => b.size - a.size);
const siteBytes = files.reduce((sum, file) => sum + file.size, 0);
console.log(`ready for typing: page ${page.ready.toFixed(1)} ms, plain page ${plainPage.ready.toFixed(1)} ms, ` +
            `ratio ${(page.ready / plainPage.ready).toFixed(2)} (goal at most 1.5)`);
console.log(`Compute to the report painted, ${ReportsBefore} reports in the viewer: ${paint.report.toFixed(1)} ms ` +
            `(goal at most 16); first Compute of the page ${paint.first.toFixed(1)} ms`);
console.log(`Compute to the frame that paints the chart: ${paint.chart.toFixed(1)} ms`);
console.log(`the same with the reliability and profile analyses on: report ${extendedPaint.report.toFixed(1)} ms, ` +
            `chart ${extendedPaint.chart.toFixed(1)} ms`);
console.log(`bytes transferred until ready, fonts loaded: page ${page.bytes} (goal under 400 KB), ` +
            `plain page ${plainPage.bytes}`);
console.log(`the whole site: ${siteBytes} bytes (goal under 1 MB); largest file ${files[0].name}, ${files[0].size} bytes`);
