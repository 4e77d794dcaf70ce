/*
 * Decides which channel is busy, until when and how loud, and tells the output what to do. Files
 * are noted by name, and examined once, at their first play. Starting a sound clears its channel,
 * sets the end time and gain, and then calls the output. update() must run regularly, because it
 * moves the fades along and stops a channel that has faded out.
 */
#include "engine/sound/channels.h"

#include <algorithm>

#include "engine/sound/decoder.h"

namespace engine {

// Without an output, the base class stands in: the timing works as usual, but nothing is heard.
Channels::Channels(std::shared_ptr<AudioOutput> output, const FileStore& files, Warnings& warnings)
    : output_(output ? std::move(output) : std::make_shared<AudioOutput>()),
      files_(files),
      warnings_(warnings) {}

// A straight line between two levels: from 1 to 0 over 2 seconds, started at 10, it is 0.75 at
// 10.5. A fade of time 0 returns its end level before the division is reached.
double Channels::Fade::levelAt(double now) const {
    return now >= start + time ? to : from + (to - from) * (now - start) / time;
}

// A name keeps its handle from the first call on. A missing file gets one too, so the warning here
// comes once per name.
Handle Channels::note(const std::string& file) {
    const auto [entry, isNew] = soundsByFile_.try_emplace(file);
    if (isNew) {
        LoadedSound& sound = sounds_.add();
        sound.file = {file, files_.pathOf(file).value_or("")};
        entry->second = sound.handle;
        if (!files_.exists(file)) warnings_.cannotLoad("sound", file);
    }
    return entry->second;
}

Handle Channels::load(const std::string& file) {
    const Handle sound = note(file);
    if (const LoadedSound* loaded = sounds_.find(sound); loaded && files_.exists(file)) {
        output_->prepare(loaded->file);
    }
    return sound;
}

const SoundFile* Channels::playable(Handle sound) {
    LoadedSound* loaded = sounds_.find(sound);
    if (!loaded) return nullptr;
    if (!loaded->examined) {
        // Set before the attempt, so a file that fails to open is not tried again; its duration
        // stays 0, which marks it as unplayable.
        loaded->examined = true;
        if (const auto decoder = Decoder::open(loaded->file.path)) {
            loaded->file.duration = decoder->duration();
        } else {
            warnings_.cannotLoad("sound", loaded->file.name);
        }
    }
    return loaded->file.duration > 0 ? &loaded->file : nullptr;
}

void Channels::play(int number, Handle sound, double now) {
    // Comes before the checks, so the channel falls silent even when the new sound cannot be
    // played.
    stop(number);
    const SoundFile* file = playable(sound);
    if (!exists(number) || !file) return;
    channels_[number].busyUntil = now + file->duration;
    applyGain(number, now);
    output_->play(number, *file);
}

void Channels::stream(int number, const std::string& file, StreamOptions options, double now) {
    stop(number);
    const SoundFile* music = playable(note(file));
    if (!exists(number) || !music) return;
    Channel& channel = channels_[number];
    channel.streams = true;
    channel.busyUntil = options.loop ? std::numeric_limits<double>::infinity() : now + music->duration;
    // Set before applyGain, so that the stream starts at gain 0 and not with a burst at full
    // volume.
    if (options.fadeIn > 0) channel.fade = Fade{now, options.fadeIn, 0, 1};
    applyGain(number, now);
    output_->stream(number, *music, options.loop);
}

void Channels::fadeOut(int number, double time, double now) {
    if (!exists(number) || channels_[number].busyUntil <= now) return;
    Channel& channel = channels_[number];
    // Starts from the level reached so far: a fade-in that is halfway, at 0.5, goes down from 0.5
    // without a jump.
    channel.fade = Fade{now, time, channel.fade ? channel.fade->levelAt(now) : 1, 0};
    // The channel counts as free when the fade ends, or earlier if the sound runs out first.
    channel.busyUntil = std::min(channel.busyUntil, now + time);
}

void Channels::stop(int number) {
    if (!exists(number)) return;
    // Everything but the volume returns to its default, so the channel is free at once and has no
    // fade.
    channels_[number] = {.volume = channels_[number].volume};
    output_->stop(number);
}

void Channels::stopAll() {
    for (int number = 1; number <= channelCount; ++number) stop(number);
}

std::optional<int> Channels::firstFree(double now) const {
    for (int number = 1; number <= channelCount; ++number) {
        if (channels_[number].busyUntil <= now) return number;
    }
    return std::nullopt;
}

bool Channels::isStreaming(int number, double now) const {
    return exists(number) && channels_[number].streams && channels_[number].busyUntil > now;
}

double Channels::volume(int number) const { return exists(number) ? channels_[number].volume : 0; }

void Channels::setVolume(int number, double volume, double now) {
    if (!exists(number)) return;
    channels_[number].volume = std::clamp(volume, 0.0, 1.0);
    applyGain(number, now);
}

// The number must have been checked by the caller. The fade multiplies the volume and leaves it
// unchanged, so volume() still reports what was set.
void Channels::applyGain(int number, double now) {
    const Channel& channel = channels_[number];
    output_->setGain(number, channel.volume * (channel.fade ? channel.fade->levelAt(now) : 1));
}

void Channels::update(double now) {
    for (int number = 1; number <= channelCount; ++number) {
        std::optional<Fade>& fade = channels_[number].fade;
        if (!fade) continue;
        applyGain(number, now);
        // The gain was applied above, so the end level is reached before the fade is dropped.
        if (now < fade->start + fade->time) continue;
        if (fade->to == 0) stop(number);
        fade.reset();
    }
    output_->update();
}

}  // namespace engine
