// A property list: every value through every getter, and the whole as a sprite document.

#include "level_doc/format/property_list.h"

#include "fuzz/support/target.h"
#include "level_doc/format/document_reader.h"
#include "tools/baker/documents/level_documents.h"

namespace tolvo::fuzz {
namespace {

using namespace level_doc;

// Declared ahead because the walks call each other: containers pass their values to this one,
// which passes nested containers back.
void walk(const LDObject& object);

// Asks for each value as every type, whatever it really is. The answers are dropped, since only an
// exception or a crash matters.
void walk(const LDDictionary& dictionary) {
    for (const std::string& key : dictionary.allKeys()) {
        dictionary.floatForKey(key);
        dictionary.boolForKey(key);
        dictionary.pointForKey(key);
        dictionary.rectForKey(key);
        dictionary.stringForKey(key);
        walk(*dictionary.objectForKey(key));
    }
}

void walk(const LDArray& array) {
    // In an empty array neither this index nor the 0 below exists, so both getters must cope with
    // one out of range.
    array.pointAtIndex(array.count() - 1);
    array.dictAtIndex2(0);
    for (const LDObject& object : array.objects()) walk(object);
}

void walk(const LDObject& object) {
    // A plain value has neither, which ends the recursion.
    if (object.dictValue()) walk(*object.dictValue());
    if (object.arrayValue()) walk(*object.arrayValue());
}

/// The baked documents are too large to be seeds as they are.
std::string documentOf(const std::string& spriteName, const SpriteInfoPtr& sprite) {
    // The single frame names the one sprite in the document, so that the animation refers to
    // something that is there.
    const AnimationInfo animation{.uniqueName = "blink", .frames = {{spriteName, 1, {{"loud", true}}}}};
    return baker::spriteDocumentText(
        {.sheets = {{sprite->sheetName, {.sprites = {{spriteName, sprite}}}}}, .animations = {{"blink", animation}}});
}

}  // namespace

Seeds seeds() {
    Seeds documents;
    for (const std::string& text : bakedFiles({"assets/levels"}, ".sprites")) {
        for (const auto& [sheetName, sheet] : readSpriteDocument(text, "seed").sheets) {
            // The first sprite is dereferenced below, so a sheet without any is passed over.
            if (sheet.sprites.empty()) continue;
            // Spreads the map's pair of name and sprite over the two parameters. One sprite from
            // each sheet keeps the seeds small.
            documents.push_back(std::apply(documentOf, *sheet.sprites.begin()));
        }
    }
    return documents;
}

// Reads the same text as a dictionary, as an array and as a sprite document. None of these is
// wrapped in isAccepted, so even an Error over malformed text is a finding.
void run(std::string_view input) {
    const LDDictionary dictionary = LDDictionary::initWithContentOfFile(input);
    walk(dictionary);
    walk(LDArray::initWithContentOfFile(input));
    LDObject(dictionary, LDObjectType::Dict).print();
    readSpriteDocument(input, "input");
}

}  // namespace tolvo::fuzz
