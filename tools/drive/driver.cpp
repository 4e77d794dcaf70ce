/*
 * Runs the game inside Process, with a calendar, sounds and web pages that the Driver controls or
 * records. Time is moved by wait, which steps the engine frame by frame; touches and keys go
 * straight to the engine between steps. The look-ups by text or image survey the scene for what is
 * visible and turn a match into a tap at a point.
 */
#include "drive/driver.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "app/game_process.h"
#include "engine/platform/sdl_renderer.h"
#include "engine/render/painter.h"
#include "engine/scene/survey.h"
#include "services/desktop/desktop_services.h"

namespace drive {
namespace {

using engine::NodeKind;
using engine::Point;
using engine::Sighting;
using engine::TouchPhase;

// std::tm counts months from 0 and years from 1900, so March is 2. The -1 leaves it to mktime to
// find whether summer time holds on that date in the local zone.
std::int64_t toSeconds(const engine::LocalTime& date) {
    std::tm parts{.tm_min = date.minute,
                  .tm_hour = date.hour,
                  .tm_mday = date.day,
                  .tm_mon = date.month - 1,
                  .tm_year = date.year - 1900,
                  .tm_isdst = -1};
    return std::mktime(&parts);
}

// Stands in when the options give no audio, and notes names instead of playing.
class SoundLog : public engine::AudioOutput {
public:
    void play(int /*channel*/, const engine::SoundFile& file) override { files.push_back(file.name); }
    void stream(int /*channel*/, const engine::SoundFile& file, bool /*loop*/) override {
        files.push_back(file.name);
    }

    std::vector<std::string> files;
};

std::vector<Sighting> survey(NodeKind kind) {
    return engine::survey(engine::Engine::current().scene, kind, engine::screenSize());
}

std::vector<Shown> shown(NodeKind kind) {
    std::vector<Shown> result;
    for (Sighting& sighting : survey(kind)) result.push_back({std::move(sighting.content), sighting.bounds});
    return result;
}

// Sightings come back to front, so the search runs from the end. The point must lie in the visible
// part: something 100 wide of which only 60 to 100 shows is touched at 80, not at its middle, 50.
template <typename Matches>
std::optional<Point> middleOfTopmost(NodeKind kind, Matches matches) {
    const auto sightings = survey(kind);
    const auto found =
        std::ranges::find_if(sightings.rbegin(), sightings.rend(), matches, &Sighting::content);
    if (found == sightings.rend()) return std::nullopt;
    const Point middle = found->bounds.center();
    return found->visiblePart.contains(middle) ? middle : found->visiblePart.center();
}

}  // namespace

struct Driver::Process {
    explicit Process(const DriverOptions& options)
        : dateSetTo(options.date ? toSeconds(*options.date) : std::time(nullptr)),
          game(setupFor(options), launchFor(options)) {}

    engine::EngineSetup setupFor(const DriverOptions& options) {
        engine::EngineSetup setup = app::engineSetupFor(options.game);
        setup.seed = options.seed;
        // Rounds to whole milliseconds before dividing, so that steps adding up to 999.9999 count
        // as 1000; the integer division then drops parts of a second, and 1500 gives 1.
        setup.calendar = [this] { return dateSetTo + std::llround(waitedSinceDateSet) / 1000; };
        if (!options.resources.empty()) setup.files.resources = options.resources;
        setup.files.writeFault = options.writeFault;
        setup.writeInBackground = options.writeInBackground;
        if (options.network) setup.network = options.network;
        setup.audio = options.audio ? options.audio : sounds;
        // Copies the renderer and the size, because it may be called after the options are gone.
        setup.openRenderer = [given = options.renderer, size = setup.screen] {
            return given ? given : engine::openOffscreenRenderer(size);
        };
        setup.openWebPage = [this](const std::string& url) { pages.push_back(url); };
        return setup;
    }

    static game::Launch launchFor(const DriverOptions& options) {
        game::Launch launch =
            app::launchFor(options.game, options.services ? *options.services : services::desktopServices());
        launch.notification = options.launchNotification;
        return launch;
    }

    engine::Engine& engine() { return game.engine(); }

    std::int64_t dateSetTo;
    double waitedSinceDateSet = 0;
    std::shared_ptr<SoundLog> sounds = std::make_shared<SoundLog>();
    std::vector<std::string> pages;
    // Declared last, since its setup reads sounds and its callbacks use the members above; it is
    // therefore also destroyed first, while they still exist.
    app::GameProcess game;
};

Driver::Driver(const DriverOptions& options) : process_(std::make_unique<Process>(options)) {}

Driver::~Driver() { process_->engine().exit(); }

void Driver::wait(double milliseconds) {
    engine::Engine& engine = process_->engine();
    // Runs at least once, so wait(0) still takes a step of no length. With an interval of 16,
    // wait(40) takes 16, 16 and 8. The date moves before the step, so the game sees the new time
    // in it.
    do {
        const double step = std::clamp(milliseconds, 0.0, engine::frameInterval);
        milliseconds -= step;
        process_->waitedSinceDateSet += step;
        engine.setup.network->awaitReplies();
        engine.step(step);
    } while (milliseconds > 0);
}

void Driver::touch(TouchPhase phase, Point point) { process_->engine().touch(phase, point); }

void Driver::tap(Point point) {
    touch(TouchPhase::began, point);
    touch(TouchPhase::ended, point);
}

void Driver::drag(Point from, Point to, double milliseconds) {
    // With an interval of 16, 100 ms makes ceil(6.25) = 7 moves. Two is the least, so that even a
    // drag of 0 ms passes a point between its ends, and the last move lands on the end exactly.
    const double moves = std::max(2.0, std::ceil(milliseconds / engine::frameInterval));
    touch(TouchPhase::began, from);
    for (int move = 1; move <= moves; ++move) {
        wait(milliseconds / moves);
        touch(TouchPhase::moved,
              {std::lerp(from.x, to.x, move / moves), std::lerp(from.y, to.y, move / moves)});
    }
    touch(TouchPhase::ended, to);
}

bool Driver::tapText(const std::string& text) {
    // An equal text wins over one that merely contains the words, even when the latter lies on
    // top: "Play" prefers "Play" to "Play again".
    auto point = middleOfTopmost(NodeKind::text, [&](const std::string& shown) { return shown == text; });
    if (!point) {
        point = middleOfTopmost(
            NodeKind::text, [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
    }
    if (point) tap(*point);
    return point.has_value();
}

bool Driver::tapImage(const std::string& fileEnding) {
    const auto point =
        middleOfTopmost(NodeKind::image, [&](const std::string& file) { return file.ends_with(fileEnding); });
    if (point) tap(*point);
    return point.has_value();
}

bool Driver::pressAlertButton(const std::string& button) {
    engine::Alerts& alerts = process_->engine().alerts;
    if (!alerts.current()) return false;
    const auto& buttons = alerts.current()->buttons;
    const auto found = std::ranges::find(buttons, button);
    if (found == buttons.end()) return false;
    // The answer is a position counted from 1.
    alerts.answer(static_cast<int>(found - buttons.begin()) + 1);
    return true;
}

void Driver::type(const std::string& text) { process_->engine().typeText(text); }

void Driver::pressKey(const std::string& name) {
    process_->engine().key({engine::KeyPhase::down, name});
    process_->engine().key({engine::KeyPhase::up, name});
}

void Driver::suspend() { process_->engine().suspend(); }
void Driver::resume() { process_->engine().resume(); }
void Driver::warnOfLowMemory() { process_->engine().warnOfLowMemory(); }

void Driver::setDate(engine::LocalTime date) {
    process_->dateSetTo = toSeconds(date);
    // Otherwise the time waited under the old date would be added to the new one.
    process_->waitedSinceDateSet = 0;
}

std::vector<Shown> Driver::texts() const { return shown(NodeKind::text); }
std::vector<Shown> Driver::images() const { return shown(NodeKind::image); }

std::optional<engine::Alert> Driver::alert() const {
    const engine::Alert* current = process_->engine().alerts.current();
    // A copy, which stays good after the alert is answered.
    return current ? std::optional(*current) : std::nullopt;
}

int Driver::objectCount() const { return engine::countDescendants(process_->engine().scene.stage()); }

// Stays empty when the options supplied their own audio.
const std::vector<std::string>& Driver::soundsPlayed() const { return process_->sounds->files; }
const std::vector<std::string>& Driver::pagesOpened() const { return process_->pages; }

bool Driver::saveScreenshot(const std::filesystem::path& png) {
    return engine::savePng(process_->engine().screenshot(), png);
}

void Driver::drawFrame() {
    process_->engine().draw();
    process_->engine().painter().renderer().present();
}

}  // namespace drive
