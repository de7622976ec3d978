// The profile chart beside the report in Debian's chromium: what it shows, its download,
// its place beside or under the report and off the printed page, Clear Results, an
// accessibility scan with it, and the decimal mark of its percentages.
//
//   BRELVOX_WEB_DIR=build-web node --test tests/web/chart.test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';
import { accessibilityViolations, browserSession, focusedId } from './PageHelpers.mjs';

const site = path.resolve(process.env.BRELVOX_WEB_DIR, 'site');
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const session = browserSession(site);

// A fresh page in `locale` after one Compute of `scores`, its chart drawn.
async function computedPage(locale, scores, { criterion = '4', basis = '1' } = {}) {
    const page = await session.open(locale);
    for (const [k, score] of scores.entries())
        await page.fill(`#txtInput${k + 1}`, score);
    await page.check(`#RadioGroup1 input[value="${criterion}"]`);
    await page.check(`#RadioGroup3 input[value="${basis}"]`);
    await page.click('#cmdCompute');
    await page.waitForSelector('#profileChart svg');
    return page;
}

const chartTexts = page => page.$$eval('#profileChart svg text', texts => texts.map(text => text.textContent));

test('the chart of the last Compute stands beside the report, saves as shown and clears with it', async () => {
    const page = await computedPage('en-US', ['110', '95', '100', '80']);
    const texts = await chartTexts(page);
    for (const text of ['VC', 'PO', 'WM', 'PS', '110', '95', '100', '80', 'Population mean 100'])
        assert.ok(texts.includes(text), text);
    // The report stays the viewer's focused text.
    assert.equal(await focusedId(page), 'memoResults');

    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#cmdSaveChart')]);
    assert.equal(download.suggestedFilename(), 'chart.svg');
    const saved = readFileSync(await download.path(), 'utf8');
    assert.ok(saved.startsWith('<svg xmlns="http://www.w3.org/2000/svg" width="160mm" height="120mm"'));
    const [savedPicture, shownPicture] = await page.evaluate(text => {
        const parsed = new DOMParser().parseFromString(text, 'image/svg+xml');
        const serializer = new XMLSerializer();
        return [parsed.getElementsByTagName('parsererror').length === 0 && serializer.serializeToString(parsed.documentElement),
                serializer.serializeToString(document.querySelector('#profileChart svg'))];
    }, saved);
    assert.equal(savedPicture, shownPicture);

    // Beside the report where both fit, under it where they do not: the report keeps the
    // width of its longest lines wherever the window is wide enough for them.
    const boxes = () => Promise.all(['#memoResults', '#profileChart'].map(selector => page.locator(selector).boundingBox()));
    const linesFit = () => page.$eval('#memoResults', memo => memo.scrollWidth <= memo.clientWidth);
    await page.setViewportSize({ width: 1600, height: 900 });
    let [report, chart] = await boxes();
    assert.ok(chart.x >= report.x + report.width && chart.y < report.y + report.height);
    assert.ok(await linesFit());
    for (const width of [1280, 900]) {
        await page.setViewportSize({ width, height: 900 });
        [report, chart] = await boxes();
        assert.ok(chart.y >= report.y + report.height, `${width}`);
        assert.ok(await linesFit(), `${width}`);
    }

    // Paper gets the report alone.
    await page.emulateMedia({ media: 'print' });
    assert.ok(!await page.isVisible('#profileChart svg'));
    await page.emulateMedia({ media: 'screen' });

    assert.deepEqual(await accessibilityViolations(page, axeSource), []);

    await page.click('#cmdClearResults');
    assert.equal(await page.locator('#profileChart svg').count(), 0);
    assert.ok(!await page.isVisible('#profileChart'));
    assert.ok(await page.isDisabled('#cmdSaveChart'));
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

test('the chart takes the decimal mark of the browser language', async () => {
    for (const [language, mark] of [['de-DE', ','], ['en-GB', '.']]) {
        const page = await computedPage(language, ['99.5', '120', '61.25', '88'], { criterion: '1', basis: '0' });
        const percents = (await chartTexts(page)).filter(text => text.endsWith('% lower'));
        assert.equal(percents.length, 4, language);
        for (const percent of percents)
            assert.match(percent, mark === ',' ? /^\d+,\d\d% lower$/ : /^\d+\.\d\d% lower$/, language);
        await page.context().close();
    }
});
