// The worksheet and the results viewer in the browser: the desktop's controls, rules and
// messages, with the WebAssembly core doing every check, report and byte of the saved file.
// One Compute serves the built-in WAIS-III and every other battery, through the module of
// the battery in use.
import { BatteryWorksheet } from './battery.js';
import { ProfileChart } from './chart.js';
import { loadCore } from './core.js';
import { download } from './download.js';
import { keepFocusWithin } from './modal-focus.js';
import { ResultsText } from './results-text.js';
import { guardScoreField } from './score-filter.js';
import { changeStorage, openStorage, storedText } from './storage.js';

const StorageKey = 'brelvox.lastScores';

const element = id => document.getElementById(id);
const fields = [1, 2, 3, 4, 5, 6, 7, 8].map(k => element(`txtInput${k}`));
const worksheet = element('frmTemplate');
const viewer = element('frmTemplateResults');
const memoComments = element('memoComments');
const memoResults = new ResultsText(element('memoResults'));

// The worksheet's first layout and the opening of the browser's storage (where the head's
// script has not opened it already) need no core: they are done before it is instantiated,
// while it may still be compiling, not after it.
const coreLoading = loadCore({}, JSON.parse(element('pageTexts').textContent));
openStorage();
worksheet.getBoundingClientRect();
const core = await coreLoading;
const texts = core.texts;
const chart = new ProfileChart(element('profileChart'), element('cmdSaveChart'), texts.SavedChartFileName);
const batteries = new BatteryWorksheet(fields, {
    core,
    messageBox,
    errorBox,
    reload: async () => {
        await restoreScores();
        showWorksheet();
    },
});

// The application's error display: the failure's text as a sentence, under the program's name.
function errorBox(text) {
    return messageBox(core.fill(texts.ErrorDisplayPattern, text), { caption: texts.PageApplicationTitle });
}

// The same display for the unexpected, a fault of the page or of its core, which would
// otherwise show nothing; one already shown is answered first.
function unexpected(reason) {
    if (!element('messageBox').open)
        errorBox(String(reason?.message ?? reason));
}
window.addEventListener('error', event => unexpected(event.error ?? event.message));
window.addEventListener('unhandledrejection', event => unexpected(event.reason));
document.querySelectorAll('dialog').forEach(keepFocusWithin);

// One modal message box: a warning with OK, or a question with Yes and No that answers
// true only for Yes. Carriage returns in the text break its lines.
function messageBox(text, { caption = texts.WarningCaption, question = false } = {}) {
    const box = element('messageBox');
    element('messageCaption').textContent = caption;
    element('messageText').textContent = text.replace(/\r/g, '\n');
    element('messageOk').hidden = question;
    element('messageYes').hidden = !question;
    element('messageNo').hidden = !question;
    box.setAttribute('role', question ? 'dialog' : 'alertdialog');
    return new Promise(resolve => {
        const answer = yes => () => {
            box.close();
            resolve(yes);
        };
        element('messageOk').onclick = answer(false);
        element('messageYes').onclick = answer(true);
        element('messageNo').onclick = answer(false);
        box.oncancel = event => {
            event.preventDefault();
            answer(false)();
        };
        box.showModal();
        element(question ? 'messageYes' : 'messageOk').focus();
    });
}

let audio = null;
function beep() {
    try {
        audio = audio || new AudioContext();
        const tone = audio.createOscillator();
        tone.frequency.value = 880;
        tone.connect(audio.destination);
        tone.start();
        tone.stop(audio.currentTime + 0.12);
    } catch {
        // A browser without sound shows the message all the same.
    }
}

function checkedIndex(groupName) {
    return Number(document.querySelector(`input[name="${groupName}"]:checked`).value);
}

// The desktop's Tab order: the scores, the criterion, the basis, the notes, the buttons,
// and from Exit back to the first score, by way of the Battery button above them all, which
// a keyboard without F10 or a context-menu key reaches only so.
function tabStops() {
    return [element('mnuBatteryButton'), ...batteries.fieldsInUse(),
            document.querySelector('input[name="RadioGroup1"]:checked'),
            document.querySelector('input[name="RadioGroup3"]:checked'),
            memoComments, element('cmdCompute'), element('btnclearData'), element('ExitBtn')];
}

worksheet.addEventListener('keydown', event => {
    if (event.key !== 'Tab' || event.ctrlKey || event.altKey)
        return;
    const stops = tabStops();
    const at = stops.indexOf(document.activeElement);
    if (at < 0)
        return;
    event.preventDefault();
    stops[(at + (event.shiftKey ? stops.length - 1 : 1)) % stops.length].focus();
});

for (const field of fields) {
    guardScoreField(field, {
        allowed: character => core.keyAllowed(character),
        maxLength: texts.MaxScoreLength,
        refuse: async refused => {
            beep();
            await messageBox(texts.RejectedKeyMessage);
            refused.focus();
        },
        overlong: async () => {
            beep();
            await messageBox(texts.OverlongInputMessage);
        },
    });
}

function showWorksheet() {
    viewer.hidden = true;
    worksheet.hidden = false;
    document.title = batteries.title();
    // The cursor waits in the first score field, or after restored or computed scores in
    // the last field in use.
    (fields[0].value === '' ? fields[0] : batteries.fieldsInUse().at(-1)).focus();
}

function showViewer() {
    worksheet.hidden = true;
    viewer.hidden = false;
    document.title = core.fill(texts.ResultsViewerPattern, batteries.title());
    element('viewerTitle').textContent = document.title;
    // The viewer opens at its top, as a window opens with its caption in sight.
    window.scrollTo(0, 0);
    memoResults.focus();
}

// The memo's lines; the browser's own wrapping does not count, only the line ends typed.
function notesLines() {
    return memoComments.value === '' ? [] : memoComments.value.split('\n');
}

// The decimal mark of the browser's language, as the desktop takes the regional one. The
// browser's locale data take tens of milliseconds to load, so the page asks for them once it
// is ready for typing, not before.
let regionalMark = null;
function decimalMark() {
    regionalMark ??= new Intl.NumberFormat(navigator.language).formatToParts(1.5)
        .find(part => part.type === 'decimal').value;
    return regionalMark;
}

// Compute: the scores checked, the first one rejected told with the cursor put in its field;
// then kept, the battery's base rates computed where it has none yet, and the report and
// its chart shown. A Compute waiting for base rates takes no second one.
let computing = false;
async function compute() {
    if (computing)
        return;
    computing = true;
    try {
        const extended = batteries.reliabilityAnalysesWanted();
        await computeCase(await batteries.core(extended), batteries.fieldsInUse(), extended);
    } finally {
        computing = false;
    }
}

async function computeCase(caseCore, scoreFields, extended) {
    const mark = decimalMark();
    const criterion = checkedIndex('RadioGroup1');
    const basis = checkedIndex('RadioGroup3');
    const notes = notesLines();
    const scores = scoreFields.map(field => field.value);
    const check = caseCore.checkScores(scores);
    if (check.field >= 0) {
        await messageBox(check.message);
        scoreFields[check.field].focus();
        return;
    }
    const content = caseCore.stateContent(scores);
    if (!changeStorage(storage => storage.setItem(batteries.scoresKey(StorageKey), content))) {
        await errorBox(texts.FileAccessDenied);
        return;
    }
    if (!caseCore.hasNorms() && !await batteries.computeNorms())
        return;
    showReport(caseCore.report(scores, criterion, basis, notes, mark, !memoResults.isEmpty(), extended));
    chart.showAfterPaint(caseCore.module, () => caseCore.chartSvg(scores, criterion, basis, mark, extended));
}

function showReport(report) {
    showViewer();
    memoResults.append(report, batteries.title());
}

async function exitProgram() {
    if (!await messageBox(texts.ExitQuestion, { caption: texts.ConfirmCaption, question: true }))
        return;
    // A page cannot end its browser: the session's views are emptied and taken away, and
    // the tab is closed where the browser lets a page do so.
    memoResults.clear();
    chart.clear();
    worksheet.hidden = true;
    viewer.hidden = true;
    element('ended').hidden = false;
    window.close();
}

function clearData() {
    fields.forEach(field => { field.value = ''; });
    memoComments.value = '';
    // Storage that cannot be changed holds nothing of this page to remove.
    changeStorage(storage => storage.removeItem(batteries.scoresKey(StorageKey)));
    fields[0].focus();
}

function saveOutput() {
    download(new TextEncoder().encode(core.savedText(memoResults.text)), texts.SavedReportFileName, 'text/plain');
    memoResults.saved();
}

function printText(text) {
    element('printArea').textContent = text;
    window.print();
}

async function printSelection() {
    const selection = memoResults.selectedText();
    if (selection === '') {
        await messageBox(texts.NoSelectionMessage);
        memoResults.focus();
        return;
    }
    printText(selection);
}

// The scores of the last Compute, read by the state file's rules; a stored token that is
// no number leaves its field and those after it empty and is told as the desktop tells it.
async function restoreScores() {
    const stored = storedText(batteries.scoresKey(StorageKey));
    if (stored === null)
        return;
    const restored = (await batteries.core()).restoredScores(stored);
    restored.texts.forEach((text, k) => { fields[k].value = text; });
    if (restored.error)
        await errorBox(restored.error);
}

element('cmdCompute').addEventListener('click', compute);
element('btnclearData').addEventListener('click', clearData);
element('ExitBtn').addEventListener('click', exitProgram);
element('cmdExit').addEventListener('click', exitProgram);
element('cmdSaveOutput').addEventListener('click', saveOutput);
element('cmdClearResults').addEventListener('click', () => {
    memoResults.clear();
    chart.clear();
});
element('cmdReturn').addEventListener('click', showWorksheet);
element('mnuPrint').addEventListener('click', () => printText(memoResults.text));
element('mnuPrintSelection').addEventListener('click', printSelection);

await batteries.restore();
await restoreScores();
// The page runs: what the site's folder opened from disk tells in its place is not so.
element('fromDisk').hidden = true;
showWorksheet();
performance.mark('brelvox-ready');
document.body.dataset.ready = 'true';
setTimeout(decimalMark, 0);
// The browser compiles the core's code as it first runs it, which kept the first Compute of
// a page some 15 ms longer than the next ones; a report that no one sees, written once the
// page is ready, has that code compiled before the clinician's first Compute.
setTimeout(() => core.report(['100', '100', '100', '100'], 0, 0, [], '.', false), 0);
// Kept switched on since the last visit, the reliability and profile analyses need the
// battery module for every report: it is fetched once the page is ready, not before.
// A failure is told by the Compute that needs the module.
if (batteries.reliabilityAnalysesWanted())
    setTimeout(() => batteries.load().catch(() => {}), 0);
