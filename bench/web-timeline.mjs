#!/usr/bin/env node
// Where the web page's time until ready goes, in headless Chromium: for each load, when the
// HTML has arrived and been parsed, when the core's .wasm, the page's scripts and styles and
// its faces have arrived, when the core is compiled and instantiated, and when the page is
// ready. Prints the medians of the loads, in milliseconds from navigation.
// Not part of the test command; bench/web.mjs gives the figures the goals are judged by.
//
//   bench/web-timeline.mjs [WEB_BUILD_DIR] [LOADS]    defaults: build-web 11
import path from 'node:path';
import { chromium } from 'playwright-core';
import { ChromiumOptions, startStaticServer } from '../tests/web/StaticServer.mjs';

const site = path.join(path.resolve(process.argv[2] ?? 'build-web'), 'site');
const loads = Number(process.argv[3] ?? 11);

const browser = await chromium.launch(ChromiumOptions);
const server = await startStaticServer(site);
const timelines = [];
for (let load = 0; load < loads; ++load) {
    const context = await browser.newContext();
    // The core is compiled and instantiated through these two calls; their ends are noted.
    await context.addInitScript(() => {
        const noted = globalThis.brelvoxTimeline = {};
        const compileStreaming = WebAssembly.compileStreaming;
        WebAssembly.compileStreaming = (...args) => compileStreaming(...args).then(compiled => {
            noted.compiled = performance.now();
            return compiled;
        });
        const instantiate = WebAssembly.instantiate;
        WebAssembly.instantiate = (...args) => instantiate(...args).then(instance => {
            noted.instantiated ??= performance.now();
            return instance;
        });
    });
    const page = await context.newPage();
    await page.goto(`${server.origin}/`);
    await page.waitForSelector('body[data-ready]');
    timelines.push(await page.evaluate(() => {
        const [navigation] = performance.getEntriesByType('navigation');
        const arrived = name => performance.getEntriesByType('resource')
            .filter(entry => name.test(entry.name)).reduce((last, entry) => Math.max(last, entry.responseEnd), 0);
        return {
            'HTML arrived': navigation.responseEnd,
            'HTML parsed': navigation.domInteractive,
            'core .wasm arrived': arrived(/brelvox-core\.wasm$/),
            'last script or style arrived': arrived(/\.(m?js|css)$/),
            'faces arrived': arrived(/\.woff2$/),
            'core compiled': globalThis.brelvoxTimeline.compiled ?? NaN,
            'core instantiated': globalThis.brelvoxTimeline.instantiated ?? NaN,
            ready: performance.getEntriesByName('brelvox-ready')[0].startTime,
            'files fetched before ready': performance.getEntriesByType('resource').filter(entry =>
                entry.responseEnd <= performance.getEntriesByName('brelvox-ready')[0].startTime).length,
        };
    }));
    await context.close();
}
await server.close();
await browser.close();

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
for (const step of Object.keys(timelines[0]))
    console.log(`${step}: ${median(timelines.map(timeline => timeline[step])).toFixed(1)}`);
