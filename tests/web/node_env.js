// The wasm test program sees the environment of the Node process that runs it (TARRAGON_DATA,
// TEST_TMPDIR), as the native test program sees its own.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  Object.assign(ENV, process.env);
});
