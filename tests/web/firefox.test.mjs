// The clinician's path in Debian's firefox-esr, in both decimal marks, on the site served
// and on the page in one file opened from disk: the scores typed, Compute from the
// keyboard, the report and the saved file as the native tool writes them, and a line
// typed into the report.
//
//   BRELVOX_NATIVE_TOOL=build/src/cli/brelvox-report BRELVOX_WEB_DIR=build-web \
//       node --test tests/web/firefox.test.mjs
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { launchFirefox } from './FirefoxSession.mjs';
import { nativeOutput, viewerText } from './PageHelpers.mjs';
import { startStaticServer } from './StaticServer.mjs';

const nativeTool = process.env.BRELVOX_NATIVE_TOOL;
const site = path.resolve(process.env.BRELVOX_WEB_DIR, 'site');
const singleFile = pathToFileURL(path.resolve(process.env.BRELVOX_WEB_DIR, 'brelvox.html')).href;

let server;
before(async () => {
    server = await startStaticServer(site);
});
after(() => server.close());

const focusedId = page => page.evaluate(() => document.activeElement.id);

for (const [language, locale] of [['en-US', 'C.UTF-8'], ['de-DE', 'de_DE.UTF-8']]) {
    test(`a clinician computes and saves in firefox-esr (${language})`, { timeout: 120_000 }, async () => {
        const firefox = await launchFirefox(language);
        try {
            for (const url of [`${server.origin}/`, singleFile]) {
                const page = await firefox.browser.newPage();
                const problems = [];
                page.on('pageerror', error => problems.push(error.message));
                await page.goto(url);
                await page.waitForSelector('body[data-ready]');
                assert.equal(await focusedId(page), 'txtInput1', url);

                const scores = ['99.5', '120', '61.25', '88'];
                for (const [k, score] of scores.entries()) {
                    if (k > 0)
                        await page.keyboard.press('Tab');
                    await page.keyboard.type(score);
                }
                for (let k = 0; k < 4; ++k)
                    await page.keyboard.press('Tab');
                assert.equal(await focusedId(page), 'cmdCompute', url);
                await page.keyboard.press('Enter');
                await page.waitForSelector('#frmTemplateResults:not([hidden])');
                assert.equal(await viewerText(page), nativeOutput(nativeTool, scores, locale).toString(), url);

                await page.keyboard.press('Tab');
                assert.equal(await focusedId(page), 'cmdSaveOutput', url);
                const saved = firefox.downloaded('results.txt');
                await page.keyboard.press('Enter');
                assert.deepEqual(await saved, nativeOutput(nativeTool, ['--output', '-', ...scores], locale), url);
                firefox.forget('results.txt');
                // The report takes typing, as a plain text field.
                await page.focus('#memoResults');
                await page.keyboard.down('Control');
                await page.keyboard.press('End');
                await page.keyboard.up('Control');
                await page.keyboard.type('Seen again in May.');
                assert.ok((await viewerText(page)).trimEnd().endsWith('Seen again in May.'), url);
                assert.deepEqual(problems, [], url);
                await page.close();
            }
        } finally {
            await firefox.close();
        }
    });
}
