// A private PostgreSQL cluster. It opens no port, only a socket in a folder that others cannot enter.
'use strict';

const { spawn } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const DEBIAN_PROGRAMS = '/usr/lib/postgresql';
const USER = 'melodrift';
const NOBODY = 65534;
const asRoot = process.getuid() === 0;

/** Debian keeps the server's programs off the PATH. */
function program(name) {
  const versions = fs.existsSync(DEBIAN_PROGRAMS) ? fs.readdirSync(DEBIAN_PROGRAMS) : [];
  const newestFirst = versions.sort((a, b) => b - a).map((version) => path.join(DEBIAN_PROGRAMS, version, 'bin', name));
  return newestFirst.find(fs.existsSync) ?? name;
}

/**
 * Starts one of PostgreSQL's programs so that it ends with this process, however that ends. They refuse to
 * run as root, so root runs them as nobody. Nobody may not be able to walk down to the cluster (as under
 * /root), so they get it as descriptor 3.
 */
function launch(name, folder, flags) {
  const user = asRoot ? [`--reuid=${NOBODY}`, `--regid=${NOBODY}`, '--clear-groups'] : [];
  const descriptor = fs.openSync(folder, 'r');
  const child = spawn('setpriv', [...user, '--pdeathsig=INT', program(name), '-D', '/proc/self/fd/3', ...flags], {
    cwd: '/',
    env: { PATH: process.env.PATH, LC_ALL: 'C' },
    stdio: ['ignore', 'ignore', 'pipe', descriptor],
  });
  fs.closeSync(descriptor);
  let log = '';
  child.stderr.on('data', (text) => (log = (log + text).slice(-4000)));
  return { child, ended: once(child, 'close'), log: () => log };
}

function own(folder) {
  if (asRoot) fs.chownSync(folder, NOBODY, NOBODY);
  return folder;
}

/** Made under another name, so that an interrupted start leaves no half a cluster. */
async function createCluster(folder) {
  const unfinished = `${folder}.new`;
  fs.rmSync(unfinished, { recursive: true, force: true });
  fs.mkdirSync(unfinished, { mode: 0o700 });
  const initdb = launch('initdb', own(unfinished), ['-U', USER, '--auth=trust', '--encoding=UTF8', '--no-sync']);
  const [code] = await initdb.ended;
  if (code !== 0) throw new Error(`initdb failed:\n${initdb.log()}`);
  fs.renameSync(unfinished, folder);
}

async function startPostgres(folder) {
  if (!fs.existsSync(folder)) await createCluster(folder);
  // A socket's path is limited to about a hundred bytes, so it cannot lie beside the cluster.
  const sockets = own(fs.mkdtempSync(path.join(os.tmpdir(), 'melodrift-db-')));
  const { child, ended, log } = launch('postgres', folder, ['-h', '', '-k', sockets, '-c', 'shared_buffers=16MB']);
  const gone = ended.finally(() => fs.rmSync(sockets, { recursive: true, force: true }));

  await new Promise((resolve, reject) => {
    child.stderr.on('data', () => log().includes('ready to accept connections') && resolve());
    gone.then(() => reject(new Error(`PostgreSQL did not start:\n${log()}`)), reject);
  });
  return {
    uri: `postgres://${USER}@localhost/postgres`,
    sockets,
    async stop() {
      child.kill('SIGINT');
      await gone;
    },
  };
}

module.exports = { startPostgres };
