/*
 * Queues a job for each `picture` line that, when run, renders the SVG and ships it as a PNG.
 */
#include "tools/baker/art/shipped_picture.h"

#include "tools/baker/art/svg.h"

namespace tolvo::baker {

void addPicture(Baker& baker, const Line& line) {
    line.require(line.keyword() == "picture" && line.words.size() == 3, "expected: picture SHIPPED SOURCE");
    baker.add(line, line.word(1), [line](Job& job) {
        const Svg drawing(job, line.word(2), line.options);
        const Size listed = line.has("size") ? line.toSize(line.option("size")) : drawing.size();
        // Listed at 100 by 50 with density 2, the file has 200 by 100 pixels.
        writePng(job, line.word(1), drawing.render(listed * line.number("density", 1)), listed);
    });
}

}  // namespace tolvo::baker
