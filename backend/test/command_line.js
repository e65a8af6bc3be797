import { execFile } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const script = fileURLToPath(new URL('../../scripts/backend', import.meta.url));

/** Runs scripts/backend on the instance in `directory`. */
export function backend(directory, ...words) {
  return new Promise((resolve) => {
    execFile(script, words, { env: { ...process.env, FUVO_BACKEND_DIR: directory } }, (error, stdout, stderr) =>
      resolve({ exitCode: error ? error.code : 0, output: stdout + stderr }),
    );
  });
}
