// Build step: writes the site's service worker with the list of every file
// of the site and a version that is the digest of their contents.
//   node web/cache-list.mjs SITE_FOLDER
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const site = process.argv[2];
const files = [];
const walk = (folder) => {
  for (const name of readdirSync(folder).sort()) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) walk(path);
    else if (name !== 'sw.js') files.push(relative(site, path));
  }
};
walk(site);
const digest = createHash('sha256');
for (const file of files) digest.update(file).update('\0').update(readFileSync(join(site, file)));
const version = digest.digest('hex').slice(0, 16);
const list = ['./', ...files.map((file) => `./${file}`)];
const worker = readFileSync(join(site, 'sw.js'), 'utf8')
  .replace("'@VERSION@'", JSON.stringify(version))
  .replace("['@FILES@']", JSON.stringify(list));
writeFileSync(join(site, 'sw.js'), worker);
