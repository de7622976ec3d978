// The JavaScript of the web page, of brelvox-report's Node launcher and of the web tests.
import js from '@eslint/js';
import globals from 'globals';

export default [
    {
        ignores: ['build*/**', 'node_modules/**'],
    },
    js.configs.recommended,
    {
        files: ['src/web/site/**/*.js'],
        languageOptions: { sourceType: 'module', globals: globals.browser },
    },
    {
        files: ['**/*.mjs', 'eslint.config.js'],
        languageOptions: { sourceType: 'module', globals: globals.node },
    },
    {
        // Functions the browser tests run inside the page.
        files: ['tests/web/*.test.mjs', 'tests/web/PageHelpers.mjs', 'bench/web.mjs'],
        languageOptions: { globals: { ...globals.node, ...globals.browser } },
    },
    {
        // Code emscripten places at the start of the tool's module, beside its own.
        files: ['src/cli/NodeEnvironment.js'],
        languageOptions: { sourceType: 'script', globals: { ...globals.node, Module: 'writable', ENV: 'readonly' } },
    },
    {
        rules: {
            'no-unused-vars': 'error',
            'prefer-const': 'error',
            eqeqeq: 'error',
        },
    },
];
