/*
 * Finds the sounds described in the source folders and adds one job for each. The job itself reads
 * the score, plays it and writes the encoded file, so score errors surface when the job runs.
 */
#include "tools/baker/core/baker.h"
#include "tools/baker/families/sounds/encoder.h"
#include "tools/baker/families/sounds/score_reader.h"

namespace tolvo::baker {
namespace {

SoundFileFormat formatOf(const Line& head) {
    if (head.word(1).ends_with(".wav")) return SoundFileFormat::Wav;
    head.require(head.word(1).ends_with(".mp3"), "a sound is an mp3 or a wav file");
    return SoundFileFormat::Mp3;
}

void addSound(Baker& baker, const Block& sound) {
    // The recipe is the sound's full text, head and body, joined by line breaks.
    std::string recipe = sound.head.text;
    for (const Line& line : sound.body) recipe += '\n' + line.text;

    baker.add(sound.head, sound.head.word(1), recipe,
              [head = sound.head, body = std::vector(sound.body.begin(), sound.body.end())](Job& job) {
                  const Score score = readScore({head, body}, readInstruments(job.lines("sounds/instruments.txt")));
                  job.write("audios/" + score.file, encode(mixDown(score), formatOf(head)));
              });
}

}  // namespace

void addJobs(Baker& baker) {
    for (const char* folder : {"sounds/music", "sounds"}) {
        for (const std::string& file : baker.list(folder, ".sounds")) {
            const std::vector<Line> lines = baker.lines(file);
            for (const Block& sound : blocksOf(lines, [](const Line& line) { return line.keyword() == "sound"; })) {
                addSound(baker, sound);
            }
        }
    }
}

}  // namespace tolvo::baker
