// Renders every resources/formulas/*.tex to an SVG of the same name and rewrites
// resources/formulas.qrc to list them. The SVGs are committed, so the program never needs
// MathJax; this only runs when a formula is added or changed.
//
//   node render-formulas.mjs           render and write whatever changed
//   node render-formulas.mjs --check   write nothing; exit 1 naming every file out of date
//
// Output must be byte-identical for identical input, otherwise --check in CI would flag
// pictures nobody touched. Hence no ids, no font cache shared between pictures, and a sorted
// file list.

import {mathjax} from 'mathjax-full/js/mathjax.js';
import {TeX} from 'mathjax-full/js/input/tex.js';
import {SVG} from 'mathjax-full/js/output/svg.js';
import {liteAdaptor} from 'mathjax-full/js/adaptors/liteAdaptor.js';
import {RegisterHTMLHandler} from 'mathjax-full/js/handlers/html.js';
import 'mathjax-full/js/input/tex/base/BaseConfiguration.js';
import 'mathjax-full/js/input/tex/ams/AmsConfiguration.js';

import {existsSync, readdirSync, readFileSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const resources = join(dirname(fileURLToPath(import.meta.url)), '..', 'resources');
const formulas = join(resources, 'formulas');
const qrcPath = join(resources, 'formulas.qrc');

const args = process.argv.slice(2);
const check = args.includes('--check');
const unknown = args.filter((a) => a !== '--check');
if (unknown.length > 0) {
  console.error(`usage: node render-formulas.mjs [--check]  (unknown: ${unknown.join(' ')})`);
  process.exit(2);
}

const adaptor = liteAdaptor();
RegisterHTMLHandler(adaptor);
const document = mathjax.document('', {
  InputJax: new TeX({
    packages: ['base', 'ams'],
    // A typo in a formula must stop the run, not end up as red error text in a picture.
    formatError: (_jax, err) => {
      throw err;
    },
  }),
  // Each picture carries its own glyph paths: Qt Svg resolves no references across files and
  // a shared cache would tie a picture's bytes to the order in which pictures were rendered.
  OutputJax: new SVG({fontCache: 'none'}),
});

// A label that is only words (\textit{Cost of Goods}): its words, else null.
function labelWords(tex) {
  const m = /^\\text(?:it)?\{([^{}\\]*)\}$/.exec(tex);
  return m ? m[1] : null;
}

function render(tex) {
  const container = document.convert(tex, {display: true});
  const svg = adaptor.firstChild(container);
  // Only meaningful inside a line of HTML text; a standalone picture has no baseline to sit on.
  adaptor.removeAttribute(svg, 'style');
  // The words of a word label travel with its picture, so that a window can set them as text
  // in the desktop's own face (and a screen reader can read them).
  const words = labelWords(tex);
  if (words !== null) adaptor.setAttribute(svg, 'aria-label', words);
  return adaptor.outerHTML(svg) + '\n';
}

function qrcText(svgNames) {
  const lines = svgNames.map((n) => `        <file alias="${n}">formulas/${n}</file>`);
  return [
    '<!DOCTYPE RCC>',
    '<!-- Written by tools/render-formulas.mjs from resources/formulas/*.tex -->',
    '<RCC version="1.0">',
    '    <qresource prefix="/formulas">',
    ...lines,
    '    </qresource>',
    '</RCC>',
    '',
  ].join('\n');
}

const texNames = readdirSync(formulas)
  .filter((f) => f.endsWith('.tex'))
  .sort();
const wanted = new Map();
for (const texName of texNames) {
  const svgName = texName.replace(/\.tex$/, '.svg');
  const tex = readFileSync(join(formulas, texName), 'utf8').trim();
  try {
    wanted.set(join(formulas, svgName), render(tex));
  } catch (err) {
    console.error(`${texName}: ${err.message}`);
    process.exit(1);
  }
}
wanted.set(qrcPath, qrcText(texNames.map((n) => n.replace(/\.tex$/, '.svg'))));

const outOfDate = [];
for (const [path, text] of wanted) {
  const current = existsSync(path) ? readFileSync(path, 'utf8') : null;
  if (current === text) continue;
  outOfDate.push(path);
  if (!check) writeFileSync(path, text);
}
// A picture without its TeX source could never be rendered again.
const orphans = readdirSync(formulas)
  .filter((f) => f.endsWith('.svg') && !wanted.has(join(formulas, f)))
  .sort();

const shown = (p) => p.slice(resources.length - 'resources'.length);
if (check) {
  for (const p of outOfDate) console.error(`out of date: ${shown(p)}`);
  for (const f of orphans) console.error(`no .tex source: resources/formulas/${f}`);
  if (outOfDate.length > 0 || orphans.length > 0) {
    console.error('Run tools/render-formulas.sh and commit the result.');
    process.exit(1);
  }
  console.log(`formula pictures up to date (${texNames.length})`);
} else {
  for (const p of outOfDate) console.log(`wrote ${shown(p)}`);
  for (const f of orphans) console.warn(`warning: no .tex source: resources/formulas/${f}`);
  console.log(`${texNames.length} pictures, ${outOfDate.length} file(s) changed`);
}
