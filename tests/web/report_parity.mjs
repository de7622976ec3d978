// The WebAssembly build against the native tool: brelvox-report under Node must print the
// golden reports and the native tool's bytes and statuses, and the page's core the native
// report of thousands of generated cases, in both decimal marks, deviations and differences
// beside their rounding ties among them.
//
//   node tests/web/report_parity.mjs NATIVE_TOOL WEB_BUILD_DIR
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const [nativeTool, webDir] = process.argv.slice(2);
const nodeTool = path.join(webDir, 'brelvox-report.mjs');
const goldenDir = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'support', 'golden');
const scratch = mkdtempSync(path.join(tmpdir(), 'brelvox-web-'));
const locales = { '.': 'C.UTF-8', ',': 'de_DE.UTF-8' };
const failures = [];

function fail(what, detail) {
    failures.push(`${what}\n${detail}`);
}

function run(command, args, locale) {
    const env = { ...process.env, LC_ALL: locale };
    return spawnSync(command, args, { env, encoding: 'latin1', maxBuffer: 1 << 30 });
}

function runNode(args, locale) {
    return run(process.execPath, [nodeTool, ...args], locale);
}

// The tool under Node: the golden reports, and the native tool's bytes and statuses.
const goldens = [
    ['worked_example_mean.txt', ['110', '95', '100', '80']],
    ['worked_example_pairwise.txt', ['--basis', 'pairwise', '110', '95', '100', '80']],
    ['pairwise_criterion1.txt', ['--basis', 'pairwise', '--criterion', '1', '85', '84', '100', '100']],
];
for (const [name, args] of goldens) {
    const golden = readFileSync(path.join(goldenDir, name), 'latin1');
    const outcome = runNode(args, 'C.UTF-8');
    if (outcome.status !== 0 || outcome.stdout !== golden)
        fail(`golden ${name}`, outcome.stderr);
}

const notesPath = path.join(scratch, 'notes.txt');
writeFileSync(notesPath, 'First line of notes\r\nSecond, with ümlauts\n');
const toolCases = [
    ['--criterion', '0', '--basis', 'pairwise', '149.5', '50', '77.25', '54'],
    ['--notes', notesPath, '100', '100', '100', '100.5'],
    ['--output', '-', '110', '95', '100', '80'],
    ['110', '95', '100', '53'],
    ['110', 'x', '100', '80'],
    ['1100000', '95', '100', '80'],
    ['--criterion', '7', '110', '95', '100', '80'],
    ['110', '95', '100'],
    ['--notes', path.join(scratch, 'missing.txt'), '110', '95', '100', '80'],
    // A deviation and a difference just beside a rounding tie.
    ['--criterion', '5', '138.04', '147.6', '50.63', '134.11'],
    ['--criterion', '2', '--basis', 'pairwise', '50.68', '117.18', '109.09', '98.31'],
    // The reliability and profile analyses, from the same core.
    ['--extended', '--criterion', '0', '--basis', 'pairwise', '149.5', '50', '77.25', '54'],
    ['--extended', '100', '100', '100', '100'],
];
let toolRuns = 0;
function compareTool(args, locale) {
    const native = run(nativeTool, args, locale);
    const web = runNode(args, locale);
    ++toolRuns;
    for (const stream of ['status', 'stdout', 'stderr'])
        if (native[stream] !== web[stream])
            fail(`tool ${args.join(' ')} (${locale}): ${stream} differs`,
                 `native: ${native[stream]}\nnode:   ${web[stream]}`);
}
for (const args of toolCases)
    for (const locale of Object.values(locales))
        compareTool(args, locale);

const outputs = ['native', 'node'].map(side => path.join(scratch, `${side}.txt`));
run(nativeTool, ['--output', outputs[0], '--basis', 'pairwise', '99.75', '120', '61', '88'], 'C.UTF-8');
runNode(['--output', outputs[1], '--basis', 'pairwise', '99.75', '120', '61', '88'], 'C.UTF-8');
if (!readFileSync(outputs[0]).equals(readFileSync(outputs[1])))
    fail('--output', 'the saved results files differ');

// Batteries: each report computes the battery's base rates (a few seconds under Node), so
// the cases are few.
const sourceRoot = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const wais3File = path.join(sourceRoot, 'examples', 'wais3.brelvox.toml');
const fiveFile = path.join(sourceRoot, 'tests', 'support', 'batteries', 'five_indices.brelvox.toml');
const fiveReliable = path.join(sourceRoot, 'tests', 'support', 'batteries', 'five_indices_reliable.brelvox.toml');
const brokenFile = path.join(scratch, 'broken.brelvox.toml');
writeFileSync(brokenFile, readFileSync(fiveFile, 'latin1').replace('[0.55],', '[0.55, 0.2],'), 'latin1');
// Keys nested far deeper than the reader's stack allows: refused before they are read.
const deepFile = path.join(scratch, 'deep.brelvox.toml');
writeFileSync(deepFile, `a${'.a'.repeat(49999)} = 1\n`);
const batteryCases = [
    [['--extended', '--battery', fiveReliable, '110', '95', '100', '80', '120'], Object.values(locales)],
    [['--extended', '--basis', 'pairwise', '--battery', fiveReliable, '49', '155', '100.5', '45', '150'],
     ['de_DE.UTF-8']],
    [['--battery', fiveFile, '100', '95', '110', '85', '90'], Object.values(locales)],
    [['--battery', fiveFile, '--criterion', '1', '--basis', 'pairwise', '99.5', '120', '61.25', '88', '52'],
     ['de_DE.UTF-8']],
    [['--battery', fiveFile, '--base-rates'], ['C.UTF-8']],
    [['--battery', wais3File, '--basis', 'pairwise', '99.5', '120', '61.25', '88'], Object.values(locales)],
    [['--battery', fiveFile, '100', '95', '110', '85', '150.5'], Object.values(locales)],
    [['--battery', fiveFile, '100', '95', '110', '85'], ['C.UTF-8']],
    [['--battery', brokenFile, '100', '95', '110', '85', '90'], ['C.UTF-8']],
    [['--battery', deepFile, '100', '95', '110', '85', '90'], ['C.UTF-8']],
    [['--battery', path.join(scratch, 'missing.toml'), '100', '95', '110', '85', '90'], ['C.UTF-8']],
];
for (const [args, batteryLocales] of batteryCases)
    for (const locale of batteryLocales)
        compareTool(args, locale);

for (const args of [['--batch', 'cases.csv'], ['--chart', 'chart.svg', '110', '95', '100', '80'],
                    ['--pdf', 'case.pdf', '110', '95', '100', '80'],
                    ['--battery', fiveFile, '--batch', 'cases.csv']]) {
    const option = args[0];
    const outcome = runNode(args, 'C.UTF-8');
    if (outcome.status !== 2 || !outcome.stderr.includes('not available'))
        fail(`${option} under Node`, `status ${outcome.status}: ${outcome.stderr}`);
}

// Generated cases: whole scores, quarter points that put the mean and the deviations on
// rounding ties, and decimals of every length a field holds, under every criterion, both
// bases and both marks.
let seed = 20261215;
function random(below) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return Math.floor((seed / 2147483648) * below);
}
function score(low, kind) {
    const whole = low + random(151 - low);
    if (kind === 0 || whole === 150)
        return String(whole);
    if (kind === 1)
        return String(whole + random(4) / 4);
    const places = 1 + random(3);
    const text = (whole + random(10 ** places) / 10 ** places).toFixed(places);
    return text.length > 6 ? text.slice(0, 6) : text;
}
const cases = [];
for (let i = 0; i < 2520; ++i) {
    const kind = Math.floor(i / 28) % 3;
    cases.push({
        scores: [score(50, kind), score(50, kind), score(50, kind), score(54, kind)],
        criterion: i % 7,
        basis: Math.floor(i / 7) % 2,
        mark: Math.floor(i / 14) % 2 ? ',' : '.',
    });
}

// Tie cases: scores of one to three decimals whose deviation from the mean lies on a tie of
// its second decimal, or whose pairwise difference lies on a tie of its whole number. Read
// into binary, such a deviation or difference lies within a few units of its last place
// from the rounding boundary, where a build that rounds it otherwise than the native one
// prints another digit.
function tieCase(lows, highest, basis) {
    const places = 1 + random(3);
    const unit = 10 ** places;
    // A field holds six characters.
    const top = places === 3 ? 99 : highest;
    const units = lows.map(low => low * unit + random((top - low) * unit + 1));
    const k = units.length;
    if (basis === 0) {
        // x_a = x_b + n + 1/2 for a whole n that keeps x_a in its range.
        const a = random(k);
        const b = (a + 1 + random(k - 1)) % k;
        const least = Math.ceil((lows[a] * unit - units[b] - unit / 2) / unit);
        const most = Math.floor((top * unit - units[b] - unit / 2) / unit);
        units[a] = units[b] + unit / 2 + unit * (least + random(most - least + 1));
    } else {
        // The deviation of Index i in thousandths, times k, is ((k-1) x_i - others)
        // 10^(3-places); on a tie it is 5k modulo 10k.
        const i = random(k);
        const others = units.reduce((sum, x, j) => (j === i ? sum : sum + x), 0);
        const tieOf = x => (((((k - 1) * x - others) * 10 ** (3 - places)) % (10 * k)) + 10 * k) % (10 * k);
        const onTie = () => tieOf(units[i]) === 5 * k;
        for (let step = 0; !onTie() && step < 20 * k; ++step)
            units[i] = units[i] + 1 > top * unit ? lows[i] * unit : units[i] + 1;
        if (!onTie())
            return null;
    }
    return units.map(x => (x / unit).toFixed(places));
}
function tieCases(count, lows, highest) {
    const list = [];
    while (list.length < count) {
        const basis = list.length % 2;
        const scores = tieCase(lows, highest, basis);
        if (scores)
            list.push({ scores, criterion: list.length % 7, basis, mark: Math.floor(list.length / 2) % 2 ? ',' : '.' });
    }
    return list;
}
cases.push(...tieCases(800, [50, 50, 50, 54], 150));

// The page's module fetches its .wasm, which Node cannot do from a file path: it is given
// the bytes.
const { loadCore } = await import(pathToFileURL(path.join(webDir, 'site', 'core.js')));
const core = await loadCore({ wasmBinary: readFileSync(path.join(webDir, 'site', 'brelvox-core.wasm')) });

// The scores the page keeps in the browser's storage: the state file's bytes and rules,
// read by the WebAssembly build of its reader.
if (core.stateContent(['95', '102.5', '87', '110']) !== '95 102.5 87 110     ')
    fail('state content', core.stateContent(['95', '102.5', '87', '110']));
for (const [stored, texts, error] of [
    ['095 102.50\t87\n110.  ', ['95', '102.5', '87', '110'], ''],
    ['100', ['100', '0', '0', '0'], ''],
    ['', ['0', '0', '0', '0'], ''],
    ['1e2 +99.5 -0.0000125 123456789', ['100', '99.5', '-1.25e-05', '1.23457e+08'], ''],
    ['95 102.5 abc 110', ['95', '102.5'], 'Invalid numeric input'],
]) {
    const restored = core.restoredScores(stored);
    if (JSON.stringify(restored) !== JSON.stringify({ texts, error }))
        fail(`restored from ${JSON.stringify(stored)}`, JSON.stringify(restored));
}

// The native side runs once per decimal mark, as a batch whose reports follow one another
// as in the viewer; the page's module `caseCore` appends the same reports one after the
// other, with the reliability and profile analyses when `extended`.
function compareBatch(what, caseCore, batteryArgs, columns, caseList, extended = false) {
    for (const [mark, locale] of Object.entries(locales)) {
        const batch = caseList.filter(c => c.mark === mark);
        const csvPath = path.join(scratch, 'cases.csv');
        writeFileSync(csvPath, `id,${columns},criterion,basis\n` +
            batch.map((c, i) => [i, ...c.scores, c.criterion, c.basis].join(',')).join('\n') + '\n');
        const native = run(nativeTool, [...(extended ? ['--extended'] : []), ...batteryArgs, '--batch', csvPath,
                                        '--csv', path.join(scratch, 'results.csv'), '--reports', '-'], locale);
        if (native.status !== 0)
            fail(`native batch of ${what} (${locale}): status ${native.status}`, native.stderr);
        const reports = batch.map((c, i) =>
            caseCore.report(c.scores, c.criterion, c.basis, [String(i)], mark, i > 0, extended));
        const web = core.savedText(reports.join(''));
        if (native.stdout !== Buffer.from(web, 'utf8').toString('latin1'))
            fail(`${what} (mark ${mark})`, firstDifference(native.stdout, web));
    }
}
compareBatch('generated cases', core, [], 'VC,PO,WM,PS', cases);

// The page's battery module: its norms computed in one instance as in the page's
// worker and kept by another as by the page, then its reports against the native batch of
// the same battery.
const { BatteryCore } = await import(pathToFileURL(path.join(webDir, 'site', 'battery-core.js')));
const batteryOptions = () => ({ wasmBinary: readFileSync(path.join(webDir, 'site', 'brelvox-battery.wasm')) });
const worker = await BatteryCore.load(batteryOptions());
const batteries = await BatteryCore.load(batteryOptions());
const fileBytes = file => new Uint8Array(readFileSync(file));
if (worker.use(fileBytes(fiveFile)) !== 'battery' || batteries.use(fileBytes(wais3File)) !== 'wais3')
    fail('battery files', 'not told apart from the WAIS-III');
const brokenNative = run(nativeTool, ['--battery', brokenFile, '100', '95', '110', '85', '90'], 'C.UTF-8');
const broken = batteries.use(fileBytes(brokenFile));
if (!broken.problem || !brokenNative.stderr.includes(broken.problem))
    fail('broken battery file', `${JSON.stringify(broken)}\nnative: ${brokenNative.stderr}`);
batteries.use(new TextEncoder().encode(worker.fileText()));
batteries.keepNorms(worker.computeNorms());
if (!batteries.hasNorms() || batteries.captions()[4] !== 'Mental Speed Index score:')
    fail('battery in use', JSON.stringify(batteries.captions()));
// The tool tells the worksheet's warning on one line.
const oneLine = text => text.replace(/\s+/g, ' ').replace(/\( /g, '(').replace(/ \)/g, ')').trim();
const rejected = batteries.checkScores(['100', '95', '110', '85', '150.5']);
const rejectedNative = run(nativeTool, ['--battery', fiveFile, '100', '95', '110', '85', '150.5'], 'C.UTF-8');
if (rejected.field !== 4 || oneLine(rejectedNative.stderr) !== `brelvox-report: ${oneLine(rejected.message)}`)
    fail('battery score check', `${JSON.stringify(rejected)}\nnative: ${rejectedNative.stderr}`);
const batteryCaseList = Array.from({ length: 240 }, (_, i) => ({
    scores: [45, 45, 45, 45, 50].map(low => score(low, i % 3)),
    criterion: i % 7,
    basis: Math.floor(i / 7) % 2,
    mark: Math.floor(i / 14) % 2 ? ',' : '.',
}));
batteryCaseList.push(...tieCases(200, [45, 45, 45, 45, 50], 150));
compareBatch('battery cases', batteries, ['--battery', fiveFile], 'VR,SS,FT,SM,MS', batteryCaseList);

// The reliability and profile analyses, which only the battery module holds: a battery's
// with reliabilities, and the WAIS-III's in the same module once it is chosen again.
worker.use(fileBytes(fiveReliable));
batteries.use(fileBytes(fiveReliable));
batteries.keepNorms(worker.computeNorms());
compareBatch('battery cases with the analyses', batteries, ['--battery', fiveReliable], 'VR,SS,FT,SM,MS',
             batteryCaseList, true);
batteries.useWais3();
compareBatch('generated cases with the analyses', batteries, [], 'VC,PO,WM,PS', cases.filter((_, i) => i % 3 === 0), true);

function firstDifference(a, b) {
    const linesA = a.split('\n');
    const linesB = b.split('\n');
    const at = linesA.findIndex((line, i) => line !== linesB[i]);
    return `line ${at + 1}\nnative: ${linesA[at]}\ncore:   ${linesB[at]}`;
}

rmSync(scratch, { recursive: true });
for (const failure of failures.slice(0, 20))
    console.error(`FAILED: ${failure}`);
console.log(`${cases.length + batteryCaseList.length} generated cases, ${goldens.length} golden reports, ` +
            `${batteryCases.length} battery cases, ${toolRuns + 4} tool runs: ${failures.length} failures`);
process.exit(failures.length ? 1 : 0);
