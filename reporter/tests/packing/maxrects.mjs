// Sheets the packing library maxrects-packer uses for each group of parts.
// Reads JSON from standard input: [{width, length, spacing, parts: [[w, l], ...]}, ...],
// sizes in whole units; writes one line per group: the fewest bins of its
// two packing logics (max area, max edge), parts never turned.
import { readFileSync } from "node:fs";
// The package names its CommonJS build as its main file under "type": "module";
// its ES module build is the one that loads.
import { MaxRectsPacker, PACKING_LOGIC } from "maxrects-packer/dist/maxrects-packer.mjs";

const groups = JSON.parse(readFileSync(0, "utf8"));
for (const group of groups) {
    let best = Infinity;
    for (const logic of [PACKING_LOGIC.MAX_AREA, PACKING_LOGIC.MAX_EDGE]) {
        const packer = new MaxRectsPacker(group.width, group.length, group.spacing, {
            smart: false, pot: false, square: false, allowRotation: false, border: 0, logic,
        });
        packer.addArray(group.parts.map(([width, height]) => ({ width, height })));
        best = Math.min(best, packer.bins.length);
    }
    console.log(best);
}
