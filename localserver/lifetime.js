'use strict';

/** Runs `cleanUp` and exits on a signal, or when the parent process has gone. Answers with that ending. */
function onStop(cleanUp) {
  let stopping;
  const stop = (code = 0) => (stopping ??= cleanUp().finally(() => process.exit(code)));
  for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) process.on(signal, () => stop());
  const parent = process.ppid;
  setInterval(() => process.ppid === parent || stop(), 500);
  return stop;
}

module.exports = { onStop };
