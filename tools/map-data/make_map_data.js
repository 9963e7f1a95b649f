// Derives the shape maps' assets from Natural Earth's 1:50m countries (npm "world-atlas" 2.0.2, ISC;
// the data are public domain) with npm "topojson-client" 3.1.0 (ISC):
//   node tools/map-data/make_map_data.js app/assets/data DIR   (DIR holds both packages' folders)
// Outlines are simplified (Douglas-Peucker) and rounded to 0.01°; names are those the maps page joins.
const topo = require(process.argv[3] + '/topojson-client');
const fs = require('fs');
const t50 = require(process.argv[3] + '/world-atlas/countries-50m.json');
const fc = topo.feature(t50, t50.objects.countries);
const out = process.argv[2];

function sqSegDist(p, a, b) {
  let x = a[0], y = a[1], dx = b[0] - x, dy = b[1] - y;
  if (dx || dy) { const t = ((p[0]-x)*dx + (p[1]-y)*dy) / (dx*dx+dy*dy); if (t > 1) { x = b[0]; y = b[1]; } else if (t > 0) { x += dx*t; y += dy*t; } }
  dx = p[0]-x; dy = p[1]-y; return dx*dx+dy*dy;
}
function dp(pts, tol) {
  const keep = new Uint8Array(pts.length); keep[0] = keep[pts.length-1] = 1;
  const stack = [[0, pts.length-1]];
  while (stack.length) { const [f, l] = stack.pop(); let md = 0, idx = 0;
    for (let i = f+1; i < l; i++) { const d = sqSegDist(pts[i], pts[f], pts[l]); if (d > md) { md = d; idx = i; } }
    if (md > tol*tol) { keep[idx] = 1; stack.push([f, idx], [idx, l]); } }
  return pts.filter((_, i) => keep[i]);
}
const r2 = v => Math.round(v * 100) / 100;
function simplifyRing(ring, tol) {
  let s = dp(ring, tol);
  if (s.length < 4) { const step = Math.max(1, Math.floor(ring.length / 4)); s = ring.filter((_, i) => i % step === 0); s.push(ring[0]); }
  s = s.map(p => [r2(p[0]), r2(p[1])]).filter((p, i, a) => i === 0 || p[0] !== a[i-1][0] || p[1] !== a[i-1][1]);
  return s.length >= 4 ? s : null;
}
// Sutherland–Hodgman against a convex polygon given as a list of half-planes (a,b,c: a*x+b*y+c >= 0).
function clipRing(ring, planes) {
  let pts = ring.slice(0, -1);
  for (const [a, b, c] of planes) {
    const res = []; const f = p => a*p[0] + b*p[1] + c;
    for (let i = 0; i < pts.length; i++) {
      const cur = pts[i], prev = pts[(i + pts.length - 1) % pts.length];
      const fc = f(cur), fp = f(prev);
      if (fc >= 0) { if (fp < 0) res.push(cut(prev, cur, fp, fc)); res.push(cur); }
      else if (fp >= 0) res.push(cut(prev, cur, fp, fc));
    }
    pts = res; if (!pts.length) return null;
  }
  pts.push(pts[0]); return pts.length >= 4 ? pts : null;
}
function cut(p, q, fp, fq) { const t = fp / (fp - fq); return [p[0] + (q[0]-p[0])*t, p[1] + (q[1]-p[1])*t]; }
function polygonsOf(g) { return g.type === 'Polygon' ? [g.coordinates] : g.type === 'MultiPolygon' ? g.coordinates : []; }
// A ring that crosses the antimeridian (Russia's, Fiji's) jumps from 180 to -180: its western
// longitudes are moved past 180 so that clipping it draws no band across the frame.
function unwrapRing(ring) {
  let min = Infinity, max = -Infinity; for (const p of ring) { min = Math.min(min, p[0]); max = Math.max(max, p[0]); }
  return max - min > 180 ? ring.map(p => p[0] < 0 ? [p[0] + 360, p[1]] : p) : ring;
}
function clipGeometry(g, planes) {
  const polys = [];
  for (const poly of polygonsOf(g)) { const outer = clipRing(unwrapRing(poly[0]), planes); if (!outer) continue;
    const rings = [outer]; for (const h of poly.slice(1)) { const c = clipRing(unwrapRing(h), planes); if (c) rings.push(c); } polys.push(rings); }
  return polys;
}
// Cuts the polygons that cross the antimeridian in two at 180° (such a polygon has no holes here).
function splitAtAntimeridian(polys) {
  const res = [];
  for (const poly of polys) {
    const unwrapped = unwrapRing(poly[0]);
    if (unwrapped === poly[0]) { res.push(poly); continue; }
    const west = clipRing(unwrapped, [[-1, 0, 180]]), east = clipRing(unwrapped, [[1, 0, -180]]);
    if (west) res.push([west]);
    if (east) res.push([east.map(p => [p[0] - 360, p[1]])]);
  }
  return res;
}
function simplifyPolys(polys, tol) {
  const res = [];
  for (const poly of polys) { const o = simplifyRing(poly[0], tol); if (!o) continue; const rings = [o];
    for (const h of poly.slice(1)) { const s = simplifyRing(h, tol); if (s) rings.push(s); } res.push(rings); }
  return res;
}
function geometry(polys) { return polys.length === 1 ? {type: 'Polygon', coordinates: polys[0]} : {type: 'MultiPolygon', coordinates: polys}; }
const box = (w, s, e, n) => [[1, 0, -w], [-1, 0, e], [0, 1, -s], [0, -1, n]];
function write(name, features) { fs.writeFileSync(out + '/' + name, JSON.stringify({type: 'FeatureCollection', features})); }
const rename = (map, n) => map[n] || n;

// World: every country but Antarctica, names as the density table spells them.
const worldNames = {"Hong Kong": "Hong kong", "Faeroe Is.": "Faroe Islands", "Czechia": "Czech Rep.", "Laos": "Lao PDR",
  "South Korea": "Korea", "North Korea": "Dem. Rep. Korea", "Brunei": "Brunei Darussalam", "Palestine": "State of Palestine",
  "eSwatini": "Eswatini", "Vatican": "Holy See", "Marshall Is.": "Marshall Islands", "N. Mariana Is.": "Northern Mariana Islands",
  "U.S. Virgin Is.": "United States Virgin Islands", "Cayman Is.": "Cayman Islands", "British Virgin Is.": "British Virgin Islands",
  "Turks and Caicos Is.": "Turks and Caicos Islands", "Solomon Is.": "Solomon Islands", "São Tomé and Principe": "Sao Tome and Principe",
  "St. Vin. and Gren.": "Saint Vincent and the Grenadines", "St. Kitts and Nevis": "Saint Kitts and Nevis", "Cook Is.": "Cook Islands",
  "Curaçao": "Curacao", "St. Pierre and Miquelon": "Saint Pierre and Miquelon", "Wallis and Futuna Is.": "Wallis and Futuna Islands",
  "St-Martin": "Saint-Martin", "St-Barthélemy": "Saint-Barthélemy", "Fr. Polynesia": "French Polynesia", "Åland": "Aland",
  "Antigua and Barb.": "Antigua and Barbuda"};
write('world_map.json', fc.features.filter(f => f.properties.name !== 'Antarctica').map(f => {
  const polys = simplifyPolys(splitAtAntimeridian(polygonsOf(f.geometry)), 0.25);
  return polys.length ? {type: 'Feature', properties: {name: rename(worldNames, f.properties.name)}, geometry: geometry(polys)} : null;
}).filter(Boolean));

// Europe: the countries inside a frame around the continent, cut to it; Greenland, of which the
// frame would hold only a corner, is left out.
const europeNames = {"Czechia": "Czech Rep.", "Åland": "Aland"};
const frame = box(-25, 34, 45, 72);
write('europe_map.json', fc.features.filter(f => f.properties.name !== 'Greenland').map(f => {
  const polys = simplifyPolys(clipGeometry(f.geometry, frame), 0.08);
  return polys.length ? {type: 'Feature', properties: {name: rename(europeNames, f.properties.name)}, geometry: geometry(polys)} : null;
}).filter(Boolean));

// Joins pieces of one outline that adjacent regions cut apart (Queensland's two boxes) into one
// outline: the stretches two pieces share run in opposite directions along their common cut and
// cancel, and the edges left are chained into rings again. The pieces have no holes.
function joinPieces(polys) {
  const eps = 1e-7, key = p => p[0].toFixed(6) + ',' + p[1].toFixed(6);
  const rings = polys.map(poly => poly[0].slice(0, -1));
  const verts = rings.flat();
  // Strictly inside the segment a-b (within eps of it).
  const inside = (v, a, b) => {
    const dx = b[0]-a[0], dy = b[1]-a[1], len2 = dx*dx + dy*dy;
    const t = ((v[0]-a[0])*dx + (v[1]-a[1])*dy) / len2;
    const cross = (v[0]-a[0])*dy - (v[1]-a[1])*dx;
    return t > eps && t < 1 - eps && cross*cross <= eps*eps*len2 ? t : null;
  };
  // Every edge split at the other pieces' vertices on it, so shared stretches match edge for edge.
  const edges = [];
  for (const ring of rings) {
    for (let i = 0; i < ring.length; i++) {
      const a = ring[i], b = ring[(i+1) % ring.length];
      const cuts = verts.map(v => [inside(v, a, b), v]).filter(c => c[0] !== null).sort((x, y) => x[0] - y[0]);
      let from = a;
      for (const [, v] of cuts) { if (key(v) !== key(from)) { edges.push([from, v]); from = v; } }
      if (key(b) !== key(from)) edges.push([from, b]);
    }
  }
  const directed = new Set(edges.map(([a, b]) => key(a) + '>' + key(b)));
  const left = edges.filter(([a, b]) => !directed.has(key(b) + '>' + key(a)));
  const from = new Map();
  for (const e of left) { const k = key(e[0]); if (!from.has(k)) from.set(k, []); from.get(k).push(e); }
  const used = new Set(), res = [];
  for (const e of left) {
    if (used.has(e)) continue;
    const ring = [e[0]];
    let cur = e;
    while (cur && !used.has(cur)) {
      used.add(cur); ring.push(cur[1]);
      cur = (from.get(key(cur[1])) || []).find(n => !used.has(n));
    }
    if (ring.length >= 4) res.push([ring]);
  }
  return res;
}

// Australia: the country's outline cut along the states' borders (straight lines, the Murray river as one),
// without Macquarie Island far to the south, which would leave the map's lower third empty. Bass Strait
// (39.5°S) parts Victoria from Tasmania; New South Wales lies north of the Murray, Victoria south of it.
const au = fc.features.find(f => f.properties.name === 'Australia').geometry;
const murray = [[141, -34], [150, -37.5]];
const line = (p, q) => { const a = -(q[1]-p[1]), b = q[0]-p[0]; return [a, b, -(a*p[0] + b*p[1])]; }; // left of p->q
const states = {
  'Western Australia': [box(-180, -90, 129, 0)],
  'Northern Territory': [box(129, -26, 138, 0)],
  'South Australia': [box(129, -90, 141, -26)],
  // North of 26°S from 138°E, and between 26°S and 29°S from 141°E: one outline, joined below.
  'Queensland': [box(138, -26, 180, 0), box(141, -29, 180, -26)],
  'New South Wales': [[...box(141, -39.5, 180, -29), line(murray[0], murray[1])]],
  'Victoria': [[...box(141, -39.5, 180, -29), line(murray[1], murray[0])]],
  'Tasmania': [box(143, -45, 180, -39.5)],
};
write('australia.json', Object.entries(states).map(([name, regions]) => {
  let polys = [];
  for (const r of regions) polys = polys.concat(clipGeometry(au, r));
  if (regions.length > 1) polys = joinPieces(polys);
  polys = simplifyPolys(polys, 0.05);
  return {type: 'Feature', properties: {STATE_NAME: name}, geometry: geometry(polys)};
}));
