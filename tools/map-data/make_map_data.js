// Derives the shape maps' assets from Natural Earth (public domain): the world and European maps from
// its 1:50m countries (npm "world-atlas" 2.0.2, ISC), Australia's states from its 1:50m states and
// provinces (Debian's r-cran-rnaturalearthdata, CC0, dumped by australian_states.R) fitted to its
// 1:10m coastline; with npm "topojson-client" 3.1.0, "topojson-server" 3.0.1, "topojson-simplify"
// 3.0.3 (ISC) and "clipper-lib" 6.4.2 (Boost Software Licence):
//   Rscript tools/map-data/australian_states.R > STATES.json
//   node tools/map-data/make_map_data.js app/assets/data DIR STATES.json   (DIR holds the packages' folders)
// Outlines are simplified and rounded to 0.01°; names are those the maps page joins.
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

// Australia: the states' borders as Natural Earth's 1:50m states draw them (the Murray, the rivers and
// ranges between Queensland and New South Wales, the Capital Territory), and the coast of its 1:10m
// countries, grown by 0.03° (about 3 km, well under a pixel of the map) so that the cities on a bay or
// a point, Darwin, Hobart, Cairns, lie on land once the outlines are simplified. The 1:10m land that
// the coarser states miss goes to the nearest state; near the end of a border it is first cut into
// cells of 0.02° so that each side goes its own way. Jervis Bay Territory, a few points, goes to New
// South Wales; Macquarie Island, far to the south, and islands under 0.05 square degrees are left
// out. The outlines are simplified together (shared borders stay shared) and the data stay small.
{
  const clipper = require(process.argv[3] + '/clipper-lib');
  const server = require(process.argv[3] + '/topojson-server'), simplify = require(process.argv[3] + '/topojson-simplify');
  const t10 = require(process.argv[3] + '/world-atlas/countries-10m.json');
  const S = 1e6, grow = 0.03, cell = 0.02 * S, minIsland = 0.05, weight = 0.004;
  const {NonZero, EvenOdd} = {NonZero: clipper.PolyFillType.pftNonZero, EvenOdd: clipper.PolyFillType.pftEvenOdd};
  const toPath = ring => ring.slice(0, -1).map(p => ({X: Math.round(p[0] * S), Y: Math.round(p[1] * S)}));
  const ringArea = r => { let a = 0; for (let i = 0; i < r.length - 1; i++) a += r[i][0] * r[i+1][1] - r[i+1][0] * r[i][1]; return a / 2; };
  const run = (type, subject, clip, fill = NonZero, solution = new clipper.Paths()) => {
    const c = new clipper.Clipper(); c.AddPaths(subject, clipper.PolyType.ptSubject, true);
    if (clip) c.AddPaths(clip, clipper.PolyType.ptClip, true);
    c.Execute(type, solution, fill, fill); return solution;
  };
  const union = (paths, fill) => run(clipper.ClipType.ctUnion, paths, null, fill);
  const intersect = (a, b) => run(clipper.ClipType.ctIntersection, a, b);
  const subtract = (a, b) => run(clipper.ClipType.ctDifference, a, b);

  const au10 = topo.feature(t10, t10.objects.countries).features.find(f => f.properties.name === 'Australia').geometry;
  let land = union(au10.coordinates.filter(p => p[0][0][1] > -50 && Math.abs(ringArea(p[0])) > minIsland).flatMap(p => p.map(toPath)), EvenOdd);
  const offset = new clipper.ClipperOffset(2, 0.002 * S);
  offset.AddPaths(land, clipper.JoinType.jtRound, clipper.EndType.etClosedPolygon);
  land = new clipper.Paths(); offset.Execute(land, grow * S);

  const states = {};
  for (const s of JSON.parse(fs.readFileSync(process.argv[4]))) states[s.name] = union(s.rings.map(r => toPath(r.c)), EvenOdd);
  states['New South Wales'] = union(states['New South Wales'].concat(states['Jervis Bay Territory'])); delete states['Jervis Bay Territory'];
  const names = Object.keys(states);
  const parts = {}; for (const n of names) parts[n] = intersect(land, states[n]);

  const segment = (p, a, b) => { let x = a.X, y = a.Y, dx = b.X - x, dy = b.Y - y;
    if (dx || dy) { const t = ((p.X-x)*dx + (p.Y-y)*dy) / (dx*dx + dy*dy); if (t > 1) { x = b.X; y = b.Y; } else if (t > 0) { x += dx*t; y += dy*t; } }
    dx = p.X - x; dy = p.Y - y; return dx*dx + dy*dy; };
  const distance = (p, paths) => { let d = Infinity; for (const r of paths) for (let i = 0; i < r.length; i++) d = Math.min(d, segment(p, r[i], r[(i+1) % r.length])); return d; };
  const nearest = p => names.reduce((best, n) => { const d = distance(p, states[n]); return d < best[1] ? [n, d] : best; }, [null, Infinity])[0];
  // A square of the leftover land whose outline is nearest to one state goes to it; any other is cut in
  // four, down to cells, each of which goes to the state nearest to its centre.
  const place = (paths, x, y, size) => {
    const bits = intersect(paths, [[{X: x, Y: y}, {X: x + size, Y: y}, {X: x + size, Y: y + size}, {X: x, Y: y + size}]]);
    if (!bits.length) return;
    if (size <= cell) { parts[nearest({X: x + size/2, Y: y + size/2})].push(...bits); return; }
    const points = bits.flat(), step = Math.max(1, Math.floor(points.length / 64));
    const owners = new Set(points.filter((_, i) => i % step === 0).map(nearest));
    if (owners.size === 1) { parts[[...owners][0]].push(...bits); return; }
    for (const [dx, dy] of [[0, 0], [size/2, 0], [0, size/2], [size/2, size/2]]) place(bits, x + dx, y + dy, size / 2);
  };
  const rest = subtract(land, union(names.flatMap(n => states[n]))), points = rest.flat();
  const x0 = Math.min(...points.map(p => p.X)), y0 = Math.min(...points.map(p => p.Y));
  const span = Math.max(Math.max(...points.map(p => p.X)) - x0, Math.max(...points.map(p => p.Y)) - y0);
  place(rest, x0, y0, cell * Math.pow(2, Math.ceil(Math.log2(span / cell))));

  // Each state's pieces as one set of polygons with their holes.
  const polygonsOf = paths => {
    const tree = run(clipper.ClipType.ctUnion, paths, null, NonZero, new clipper.PolyTree()), polys = [];
    const ring = path => { const r = path.map(p => [p.X / S, p.Y / S]); r.push(r[0]); return r; };
    const walk = nodes => { for (const o of nodes) { polys.push([ring(o.Contour()), ...o.Childs().map(h => ring(h.Contour()))]); for (const h of o.Childs()) walk(h.Childs()); } };
    walk(tree.Childs()); return polys;
  };
  let topology = server.topology({states: {type: 'FeatureCollection', features: names.map(n =>
    ({type: 'Feature', properties: {STATE_NAME: n}, geometry: {type: 'MultiPolygon', coordinates: polygonsOf(parts[n])}}))}});
  topology = simplify.simplify(simplify.presimplify(topology, simplify.planarTriangleArea), weight);
  write('australia.json', topo.feature(topology, topology.objects.states).features.map(f => {
    const polys = (f.geometry.type === 'Polygon' ? [f.geometry.coordinates] : f.geometry.coordinates)
      .map(p => p.map(r => r.map(q => [r2(q[0]), r2(q[1])]).filter((q, i, a) => i === 0 || q[0] !== a[i-1][0] || q[1] !== a[i-1][1])).filter(r => r.length >= 4))
      .filter(p => p.length && ringArea(p[0]) !== 0);
    return {type: 'Feature', properties: f.properties, geometry: geometry(polys)};
  }));
}
