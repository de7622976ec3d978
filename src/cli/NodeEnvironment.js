// The report's decimal mark follows the locale variables of the shell that runs the tool,
// as the native tool's does; the rest of the environment stays the module's own.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    for (const name of ['LC_ALL', 'LC_NUMERIC', 'LANG'])
        ENV[name] = process.env[name];
});
