// The schedule of the background jobs that every server process runs by itself, so that no server needs a scheduler.

/**
 * Runs `work` `intervalMs` after the start and then that long after each run has ended, until `stop`. It never keeps
 * the process alive; a run that fails is logged, and the next one comes all the same.
 */
export function repeatEvery(intervalMs, work, log = console.error) {
  let timer;
  let isStopped = false;
  const next = () => {
    if (isStopped) return;
    timer = setTimeout(async () => {
      try {
        await work();
      } catch (error) {
        log(error);
      }
      next();
    }, intervalMs);
    timer.unref();
  };
  next();
  return {
    stop() {
      isStopped = true;
      clearTimeout(timer);
    },
  };
}
