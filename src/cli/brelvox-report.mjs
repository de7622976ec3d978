// brelvox-report under Node: runs the WebAssembly build of the tool with this process's
// arguments; the module ends the process with the tool's exit status.
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const createBrelvoxReport = require('./brelvox-report-wasm.cjs');

createBrelvoxReport({ arguments: process.argv.slice(2), thisProgram: 'brelvox-report' });
