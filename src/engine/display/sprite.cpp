/*
 * Plays frame sequences by moving a picture's fill from region to region of a sheet. The ticker
 * steps each playing sprite, which adds one engine frame to its played time and works out the
 * frame to show from that total. Sprite and ticker share `place_`, the sprite's index in the
 * ticker's list, so a pause during a step blanks the slot and the list closes up only after the
 * loop.
 */
#include "engine/display/sprite.h"

#include <algorithm>
#include <numeric>

#include "engine/time/clock.h"

namespace tolvo {

Sprite::Sprite(const ImageSheet& sheet, std::vector<SpriteSequence> sequences)
    : Picture(sheet, 0), sequences_(std::move(sequences)), frameSize_(size()) {
    // One nameless sequence stands in for none, so `current()` has something to return; it then
    // takes every frame of the sheet.
    if (sequences_.empty()) sequences_.emplace_back();
    for (SpriteSequence& sequence : sequences_) {
        if (!sequence.sheet) sequence.sheet = sheet;
        if (!sequence.frames.empty()) continue;
        sequence.frames.resize(sequence.sheet->numFrames());
        std::iota(sequence.frames.begin(), sequence.frames.end(), 0);
    }
    choose(0);
    show(0);
}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &SpriteSequence::name);
    // Checked before anything changes: an unknown name leaves the sprite playing as it was.
    require(found != sequences_.end(), "the sprite of {} has no sequence \"{}\"", file().name, name);
    pause();
    choose(found - sequences_.begin());
    setFrame(0);
}

void Sprite::play() {
    if (isPlaying() || !isAlive()) return;
    if (hasEnded_) setFrame(0);
    SpriteTicker::get().add(*this);
    // Going on from a pause midway is not a beginning, so it emits nothing.
    if (elapsed_ == 0) spriteEvent.emit(SpritePhase::Began);
}

void Sprite::pause() {
    if (!isPlaying()) return;
    // The ticker may have gone first at the end of a run.
    if (SpriteTicker* ticker = SpriteTicker::find()) {
        ticker->remove(*this);
    } else {
        place_ = -1;
    }
}

void Sprite::setFrame(int index) {
    show(std::clamp(index, 0, numFrames() - 1));
    // The start of that frame: frame 3 at 50 ms gives 150. Passes already played are forgotten.
    elapsed_ = frame_ * frameMs_;
    hasEnded_ = false;
}

void Sprite::choose(std::size_t sequence) {
    sequence_ = sequence;
    frameMs_ = current().time > 0 ? current().time / numFrames() : kFrameMs;
}

void Sprite::show(int index) {
    const ImageSheet& sheet = *current().sheet;
    const int sheetFrame = current().frames.at(index);
    fill.texture = sheet.texture();
    fill.region = sheet.region(sheetFrame);
    frame_ = index;

    const Size next = sheet.frameSize(sheetFrame);
    const Size last = std::exchange(frameSize_, next);
    if (next == last) return;
    const bool hadSize = last.width > 0 && last.height > 0;
    // Keeps the stretch: a frame 100 wide shown at 150, followed by one 80 wide, gives 120.
    setSize(hadSize ? Size{width() / last.width * next.width, height() / last.height * next.height} : next);
}

void Sprite::step() {
    constexpr double kRounding = 1e-6;
    // Repeated adding can end a hair below a whole frame, which the cast would cut to the frame
    // before.
    const auto framesPlayed = [this] { return static_cast<std::int64_t>(elapsed_ / frameMs_ + kRounding); };
    const std::int64_t before = framesPlayed();
    elapsed_ += kFrameMs;
    const std::int64_t played = framesPlayed();
    if (played == before) return;

    const std::int64_t passes = played / numFrames();
    // With 4 frames and 2 loops, the 8th frame played ends the run on frame 3.
    if (current().loopCount > 0 && passes >= current().loopCount) {
        show(numFrames() - 1);
        pause();
        hasEnded_ = true;
        // Comes last, so that a listener may call `play` and start afresh.
        spriteEvent.emit(SpritePhase::Ended);
        return;
    }
    show(static_cast<int>(played % numFrames()));
    spriteEvent.emit(passes > before / numFrames() ? SpritePhase::Loop : SpritePhase::Next);
}

void SpriteTicker::step() {
    const std::size_t count = playing_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // By index, as a listener that starts a sprite may make the vector move.
        if (Sprite* sprite = playing_[i]) guarded([sprite] { sprite->step(); });
    }
    if (gaps_ == 0) return;
    std::erase(playing_, nullptr);
    for (std::size_t i = 0; i < playing_.size(); ++i) playing_[i]->place_ = static_cast<int>(i);
    gaps_ = 0;
}

void SpriteTicker::add(Sprite& sprite) {
    sprite.place_ = static_cast<int>(playing_.size());
    playing_.push_back(&sprite);
}

void SpriteTicker::remove(Sprite& sprite) {
    playing_[sprite.place_] = nullptr;
    sprite.place_ = -1;
    ++gaps_;
}

}  // namespace tolvo
