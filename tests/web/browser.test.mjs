// The page in Debian's chromium: a clinician's path by keyboard with the native tool's
// bytes, the keystroke filter and the messages of Compute, both decimal marks, an
// accessibility scan of both views, and no request outside the page's folder.
//
//   BRELVOX_NATIVE_TOOL=build/src/cli/brelvox-report BRELVOX_WEB_DIR=build-web \
//       node --test tests/web/browser.test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';
import { accessibilityViolations, answerMessage, browserSession, focusedId, nativeOutput as toolOutput, pressOn,
         typeScores, viewerText } from './PageHelpers.mjs';

const nativeTool = process.env.BRELVOX_NATIVE_TOOL;
const site = path.resolve(process.env.BRELVOX_WEB_DIR, 'site');
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const WorkedExample = ['110', '95', '100', '80'];

const session = browserSession(site);

function nativeOutput(args, locale) {
    return toolOutput(nativeTool, args, locale);
}

const openPage = locale => session.open(locale);
const fieldValues = page => Promise.all([1, 2, 3, 4].map(k => page.inputValue(`#txtInput${k}`)));

test('a clinician computes, saves, returns, reloads and clears by keyboard', async () => {
    const page = await openPage('en-US');
    assert.equal(await focusedId(page), 'txtInput1');
    await typeScores(page, WorkedExample);
    // From the last score: the criterion, the basis, the notes, then Compute.
    for (const id of ['RadioGroup1', 'RadioGroup3', 'memoComments', 'cmdCompute']) {
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.name || document.activeElement.id), id);
    }
    await page.keyboard.press('Enter');
    assert.ok(await page.isVisible('#frmTemplateResults'));
    assert.equal(await page.title(), 'Results viewer: Brelvox.EXE: Analysis of WAIS-III Index Scores');
    assert.equal(await viewerText(page), nativeOutput(WorkedExample, 'C.UTF-8').toString());

    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'cmdSaveOutput');
    const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
    assert.equal(download.suggestedFilename(), 'results.txt');
    const saved = readFileSync(await download.path());
    assert.deepEqual(saved, nativeOutput(['--output', '-', ...WorkedExample], 'C.UTF-8'));

    await pressOn(page, 'mnuPrintSelection');
    assert.deepEqual(await answerMessage(page), { caption: 'Warning', text: 'You have not selected any text.' });

    await pressOn(page, 'cmdReturn');
    assert.ok(await page.isVisible('#frmTemplate'));
    assert.equal(await focusedId(page), 'txtInput4');

    await page.reload();
    await page.waitForSelector('body[data-ready]');
    assert.deepEqual(await fieldValues(page), WorkedExample);
    assert.equal(await focusedId(page), 'txtInput4');
    // The storage holds the state file's bytes and nothing else of the session.
    assert.deepEqual(await page.evaluate(() => Object.entries(localStorage)),
                     [['brelvox.lastScores', '110 95 100 80     ']]);

    await pressOn(page, 'btnclearData');
    assert.deepEqual(await fieldValues(page), ['', '', '', '']);
    assert.equal(await focusedId(page), 'txtInput1');
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    assert.deepEqual(await fieldValues(page), ['', '', '', '']);
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

test('the score fields refuse what cannot form a number and cut what grows past six', async () => {
    const page = await openPage('en-US');
    for (const key of ['a', ' ', '+', ',', 'Control+v', 'Control+c']) {
        await page.keyboard.press(key);
        assert.deepEqual(await answerMessage(page), { caption: 'Warning', text: 'INPUT ERROR\n\nEnter numeric data only.' }, key);
        assert.equal(await page.inputValue('#txtInput1'), '');
        assert.equal(await focusedId(page), 'txtInput1');
    }
    await page.keyboard.type('-1.2.3');
    assert.equal(await page.inputValue('#txtInput1'), '-1.2.3');
    await page.keyboard.press('4');
    assert.deepEqual(await answerMessage(page), { caption: 'Warning', text: 'Maximum length of input is 6 characters.' });
    assert.equal(await page.inputValue('#txtInput1'), '-1.2.3');
    assert.deepEqual(await page.evaluate(() => [document.activeElement.selectionStart, document.activeElement.selectionEnd]), [0, 6]);
    await page.context().close();
});

test('the browser keeps its own keys in a score field, and text placed without a key is refused', async () => {
    const page = await openPage('en-US');
    // Each key's event as the page left it; the browser's own action is then stopped here,
    // so that reloading, printing or finding does not take the page away.
    await page.evaluate(() => {
        window.keysLeft = [];
        window.stopKeys = event => {
            if (!['Control', 'Meta'].includes(event.key))
                window.keysLeft.push(!event.defaultPrevented);
            event.preventDefault();
        };
        window.addEventListener('keydown', window.stopKeys);
    });
    const browserKeys = ['Control+Equal', 'Control+Minus', 'Control+0', 'Control+f', 'Control+p', 'Control+r',
                         'Control+z', 'Control+a', 'Meta+Equal', 'Meta+Minus', 'Meta+0', 'Meta+p', 'Meta+r'];
    for (const key of browserKeys)
        await page.keyboard.press(key);
    assert.deepEqual(await page.evaluate(() => window.keysLeft), browserKeys.map(() => true));
    await page.evaluate(() => window.removeEventListener('keydown', window.stopKeys));
    assert.ok(!await page.isVisible('#messageBox'));
    // Cmd's copy, cut and paste are refused as Ctrl's are.
    for (const key of ['Meta+v', 'Meta+x', 'Meta+c', 'Control+x']) {
        await page.keyboard.press(key);
        assert.deepEqual(await answerMessage(page), { caption: 'Warning', text: 'INPUT ERROR\n\nEnter numeric data only.' }, key);
    }
    // A paste from the context menu, a drop, a virtual keyboard's letter.
    for (const [inputType, data] of [['insertFromPaste', '100'], ['insertFromDrop', '100'], ['insertText', 'x']]) {
        await page.$eval('#txtInput1', (field, input) => field.dispatchEvent(
            new InputEvent('beforeinput', { inputType: input.inputType, data: input.data, bubbles: true, cancelable: true })),
                         { inputType, data });
        assert.deepEqual(await answerMessage(page), { caption: 'Warning', text: 'INPUT ERROR\n\nEnter numeric data only.' }, inputType);
        assert.equal(await focusedId(page), 'txtInput1');
    }
    await page.context().close();
});

// An input method's composition, as the browser's protocol drives one: judged once it ends.
test('text composed through an input method is refused as typed text is', async () => {
    const page = await openPage('en-US');
    const protocol = await page.context().newCDPSession(page);
    const rows = [
        { rule: 'letters: refused, the field as it was', before: '1', composed: 'abc', value: '1',
          message: 'INPUT ERROR\n\nEnter numeric data only.' },
        { rule: 'more than six characters: refused, the field as it was', before: '1234', composed: '567',
          value: '1234', message: 'Maximum length of input is 6 characters.' },
        { rule: 'digits within six: kept', before: '1', composed: '23', value: '123', message: null },
    ];
    for (const { rule, before, composed, value, message } of rows) {
        await page.fill('#txtInput1', before);
        await protocol.send('Input.imeSetComposition',
                            { text: composed, selectionStart: composed.length, selectionEnd: composed.length });
        await protocol.send('Input.insertText', { text: composed });
        if (message)
            assert.deepEqual(await answerMessage(page), { caption: 'Warning', text: message }, rule);
        else
            assert.ok(!await page.isVisible('#messageBox'), rule);
        assert.equal(await page.inputValue('#txtInput1'), value, rule);
        assert.equal(await focusedId(page), 'txtInput1', rule);
    }
    await page.context().close();
});

test('the keyboard reaches the Battery button in its place and stays inside a message box', async () => {
    const page = await openPage('en-US');
    await page.focus('#ExitBtn');
    for (const id of ['mnuBatteryButton', 'txtInput1']) {
        await page.keyboard.press('Tab');
        assert.equal(await focusedId(page), id);
    }
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focusedId(page), 'mnuBatteryButton');
    await pressOn(page, 'ExitBtn');
    await page.waitForSelector('#messageBox[open]');
    for (const id of ['messageNo', 'messageYes', 'messageNo'])  {
        await page.keyboard.press('Tab');
        assert.equal(await focusedId(page), id);
    }
    await page.keyboard.press('Escape');
    await page.context().close();
});

test('the unexpected is shown in the error display', async () => {
    const page = await openPage('en-US');
    await page.evaluate(() => setTimeout(() => { throw new Error('A fault no one foresaw'); }));
    assert.deepEqual(await answerMessage(page), { caption: 'Brelvox', text: 'A fault no one foresaw.' });
    await page.evaluate(() => { Promise.reject(new Error('A promise broken')); });
    assert.deepEqual(await answerMessage(page), { caption: 'Brelvox', text: 'A promise broken.' });
    await page.context().close();
});

test('leaving the page asks first while the viewer holds reports not saved', async () => {
    const asked = [];
    const answerAsked = dialog => {
        asked.push(dialog.type());
        dialog.dismiss();
    };
    const fresh = await openPage('en-US');
    fresh.on('dialog', answerAsked);
    await typeScores(fresh, WorkedExample);
    await Promise.all([fresh.waitForEvent('close'), fresh.close({ runBeforeUnload: true })]);
    assert.deepEqual(asked, []);

    const page = await openPage('en-US');
    page.on('dialog', answerAsked);
    await typeScores(page, WorkedExample);
    await pressOn(page, 'cmdCompute');
    await Promise.all([page.waitForEvent('dialog'), page.close({ runBeforeUnload: true })]);
    assert.deepEqual(asked, ['beforeunload']);
    assert.ok(!page.isClosed());
    // Whether the page would ask again, as the browser asks it.
    const wouldAsk = () => page.evaluate(() => !window.dispatchEvent(new Event('beforeunload', { cancelable: true })));
    await Promise.all([page.waitForEvent('download'), pressOn(page, 'cmdSaveOutput')]);
    assert.equal(await wouldAsk(), false);
    await page.focus('#memoResults');
    await page.keyboard.type('Seen again');
    assert.equal(await wouldAsk(), true);
    await pressOn(page, 'cmdClearResults');
    assert.equal(await wouldAsk(), false);
    await page.context().close();
    await fresh.context().close();
});

test('Compute tells the first rejected score and puts the cursor in its field', async () => {
    const page = await openPage('en-US');
    const rows = [
        [['', '95', '100', '80'], 0,
         'INPUT ERROR\n\n(  Verbal Comprehension Index score:  )\n\nData have not been entered in this field.'],
        [['', '95', '100', '53'], 0,
         'INPUT ERROR\n\n(  Verbal Comprehension Index score:  )\n\nData have not been entered in this field.'],
        [['110', '1.2.3', '100', '80'], 1,
         'INPUT ERROR\n(  Perceptual Organization Index score:  1.2.3  )\n\nEnter numeric data only.'],
        [['110', '95', '49', '80'], 2,
         'INPUT ERROR\n(  Working Memory Index score:  49.000  )\nThe valid range for WAIS-III Index scores is 50 to 150 '],
        [['110', '95', '100', '53.5'], 3,
         'INPUT ERROR\n(  Processing Speed Index score:  53.500  )\nThe valid range for WAIS-III Processing Speed Index scores is 54 to 150  '],
    ];
    for (const [scores, field, text] of rows) {
        for (const [k, score] of scores.entries())
            await page.fill(`#txtInput${k + 1}`, score);
        await pressOn(page, 'cmdCompute');
        assert.deepEqual(await answerMessage(page), { caption: 'Warning', text }, scores.join(' '));
        assert.equal(await focusedId(page), `txtInput${field + 1}`);
        assert.ok(await page.isVisible('#frmTemplate'));
    }
    assert.deepEqual(await page.evaluate(() => Object.keys(localStorage)), []);

    await pressOn(page, 'ExitBtn');
    await page.waitForSelector('#messageBox[open]');
    assert.equal(await page.textContent('#messageCaption'), 'Confirm');
    assert.equal(await page.textContent('#messageText'), 'Exit from program?');
    await page.click('#messageNo');
    assert.ok(await page.isVisible('#frmTemplate'));
    await pressOn(page, 'ExitBtn');
    await page.click('#messageYes');
    assert.ok(await page.isVisible('#ended'));
    assert.ok(!await page.isVisible('#frmTemplate'));
    await page.context().close();
});

test('the report takes the decimal mark of the browser language', async () => {
    for (const [language, locale] of [['de-DE', 'de_DE.UTF-8'], ['en-GB', 'C.UTF-8']]) {
        const page = await openPage(language);
        const scores = ['99.5', '120', '61.25', '88'];
        await typeScores(page, scores);
        await page.check('#RadioGroup3 input[value="0"]');
        await page.check('#RadioGroup1 input[value="1"]');
        await pressOn(page, 'cmdCompute');
        await pressOn(page, 'cmdReturn');
        await pressOn(page, 'cmdCompute');
        const single = nativeOutput(['--basis', 'pairwise', '--criterion', '1', ...scores], locale).toString();
        // The second Compute follows the first as in the desktop's viewer: one report, then
        // the same report set off by its separator.
        const text = await viewerText(page);
        assert.ok(text.startsWith(single), language);
        assert.ok(text.endsWith(single.slice(single.indexOf('Brelvox.EXE'))), language);
        assert.ok(text.includes(language === 'de-DE' ? '9,252%' : '9.252%'), language);
        await page.context().close();
    }
});

test('every view passes the accessibility scan', async () => {
    const page = await openPage('en-US');
    const scan = () => accessibilityViolations(page, axeSource);
    assert.deepEqual(await scan(), []);
    await typeScores(page, WorkedExample);
    await pressOn(page, 'cmdCompute');
    assert.deepEqual(await scan(), []);
    await pressOn(page, 'cmdExit');
    await page.click('#messageYes');
    assert.ok(await page.isVisible('#ended'));
    assert.deepEqual(await scan(), []);
    await page.context().close();
});

test('the page asks for nothing outside its folder', () => {
    assert.ok(session.requests.length > 0);
    for (const url of session.requests)
        assert.ok(url.startsWith(`${session.server.origin}/`) || url.startsWith('blob:'), url);
    assert.ok(session.server.requests.includes('/brelvox-core.wasm'));
    // The battery module waits until a battery is used.
    assert.ok(!session.server.requests.includes('/brelvox-battery.wasm'));
});
