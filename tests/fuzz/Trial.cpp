/*
 * Plays one bundle through the program with no real network. Construction writes the bundle's
 * saved files, reads its setup and builds the rig from both. From then on web requests are
 * answered out of the bundle, and the taps of a whole game go through press and settle, which also
 * clears alerts away. The end of a run takes the program through suspend, resume and exit before
 * the data directory is compared with what was written at the start.
 */
#include "fuzz/Trial.h"

#include "desktop/DesktopServices.h"
#include "desktop/Devices.h"
#include "desktop/Host.h"
#include "engine/net/Url.h"
#include "engine/runtime/JsonData.h"
#include "fuzz/Promises.h"
#include "game/Screens/ScreenGame/Game.h"

#include <fstream>

namespace fuzz {
namespace {

using engine::jsonField;
using engine::parseJson;

constexpr std::string_view kSavedPrefix = "saved/";
constexpr const char* kSmallPicture = "resources/zqlibrary/ZQAssets/ZQClose_button.png";
/// An alert may bring up the next without end, as a promotion does that is offered at every resume.
constexpr int kMostAlertsInARow = 6;

/// By their names in the data directory.
Bundle savedFilesOf(const Bundle& bundle) {
    // Only the last part of a name is kept, so "saved/a/b.json" and "saved/b.json" both become
    // "b.json", and the one visited later wins.
    Bundle saved;
    for (const auto& [name, content] : bundle) {
        if (name.starts_with(kSavedPrefix) && name.ends_with(".json"))
            saved[std::filesystem::path(name).filename()] = content;
    }
    return saved;
}

bool isGameUnderWay(support::GameRig& rig) {
    const engine::Scene* const scene = rig.engine().scenes.currentScene();
    return scene && scene->sceneName() == game::kGameScreen && !rig.isPaused() &&
           rig.game().state() != game::GameState::over;
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here: the
// setup is parsed and the saved files are on disk before rig_ is built from them. Moving rig_ up
// in the class would break that.
Trial::Trial(Bundle bundle)
    : bundle_(std::move(bundle)), setup_(parseJson(bundle_["setup"]).value_or(nullptr)) {
    rig_.build = buildValues();
    // The callback holds this object's address, so a Trial has to stay where it was constructed.
    rig_.engine().network.standIn = std::bind_front(&Trial::answer, this);
}

// The system takes a name with a null character for the part before it, which may be another file's, and
// refuses a name that is too long. Only what reads back as it was written is in the data directory.
Bundle Trial::writeSavedFiles() const {
    Bundle written;
    for (const auto& [name, content] : savedFilesOf(bundle_)) {
        if (name.find('\0') != name.npos)
            continue;
        const std::filesystem::path path = data_.path() / name;
        std::ofstream(path, std::ios::binary) << content;
        // What fails this comparison is left out of saved_, so expectNothingLost never asks for
        // it.
        if (engine::readFile(path) == content)
            written.emplace(name, content);
    }
    return written;
}

support::RigOptions Trial::prepareRig() const {
    // A negative seed wraps round in the cast instead of failing. An unknown device leaves the
    // rig's own default in place.
    support::RigOptions options{.dataDirectory = data_.path(),
                                .seed = static_cast<unsigned>(jsonField<int>(setup_, "seed").value_or(1))};
    const std::string device = jsonField<std::string>(setup_, "device").value_or("");
    if (std::ranges::count(desktop::deviceNames(), device) > 0)
        options.device = device;
    return options;
}

game::BuildValues Trial::buildValues() const {
    // Any store but "apple" and "amazon", or none at all, counts as google.
    const auto store = jsonField<std::string>(setup_, "store");
    return {.debug = jsonField<bool>(setup_, "debug") == true,
            .store = store == "apple"    ? zq::ZQStore::apple
                     : store == "amazon" ? zq::ZQStore::amazon
                                         : zq::ZQStore::google,
            .fileHost = "http://site.invalid",
            .linkHost = "http://site.invalid",
            .moreGamesUrl = "http://site.invalid/more-games.html"};
}

engine::WebResponse Trial::answer(const engine::WebRequest& request) const {
    const std::string path = engine::parseUrl(request.url).value().path;
    // A path without a slash is taken whole, since npos + 1 is 0. "/ads/fizo-ads-and.json" gives
    // "fizo-ads-and.json" and then "ads.json". No slash is left in a name, so the "saved/" entries
    // can never be served.
    std::string name = path.substr(path.rfind('/') + 1);
    if (name.starts_with("fizo-ads-"))
        name = "ads.json"; // one for all stores

    // The bundle comes first, so it can replace even a picture or a page that has a default below.
    if (const auto file = bundle_.find(name); file != bundle_.end())
        return {.status = 200, .body = file->second, .url = request.url};
    if (name.ends_with(".png"))
        return {.status = 200,
                .body = engine::readFile(support::sourceDirectory() / kSmallPicture).value(),
                .url = request.url};
    if (name.ends_with(".html"))
        return {.isError = true, .error = "No connection", .url = request.url};
    return {.status = 404, .url = request.url};
}

bool Trial::isWholeGame() const {
    return jsonField<bool>(setup_, "wholeGame") == true;
}

void Trial::playGame() {
    rig_.start();
    rig_.wait(1s);
    settle();
    press("closeBtn");
    rig_.tap(rig_.display().metrics().visibleArea.center());
    // The order is a route: each "btBack" leaves what an earlier button opened. Ids match by
    // prefix, so "bt" takes the first shown object whose id begins with those letters.
    for (const char* button : {"hudCoinsButton", "bt", "btBack", "hudShopButton", "btCredits", "btBack",
                               "hudMenuButton", "btRemoveAds", "btSettings", "btBack", "btBack"}) {
        rig_.wait(600ms);
        press(button);
    }
    // The tutorial, or a patient hero, may well put the end off for longer.
    for (int second = 0; second < 30 && isGameUnderWay(rig_); ++second)
        rig_.wait(1s);
    rig_.wait(3s);
    settle();
}

zq::ZQLibrary& Trial::startLibrary() {
    config_.library.useProductsDB = jsonField<bool>(setup_, "productsDB") == true;
    return make<zq::ZQLibrary>(rig_.engine(), rig_.services(), config_.library);
}

void Trial::settle() {
    // A negative answer becomes a huge number, but the remainder below keeps the index within the
    // buttons.
    const auto choice = static_cast<std::size_t>(jsonField<int>(setup_, "answer").value_or(1));
    for (int alerts = 0; alerts < kMostAlertsInARow; ++alerts) {
        // Each step waits for the pages in flight, so that each page is shown, or fails, as its renderer
        // answers.
        rig_.step(3);
        if (!rig_.host().desktopServices().alerts.isShowing())
            return;
        // The second button accepts, but not in the store.
        auto buttons = placesOf(desktop::WindowAlerts::buttonId(""));
        // Reversing lets one choice mean the same in both kinds of alert: 1, the default, accepts.
        if (rig_.find(desktop::WindowAlerts::buttonId("Buy")))
            std::ranges::reverse(buttons);
        if (!buttons.empty())
            rig_.tap(buttons[choice % buttons.size()]);
    }
}

void Trial::press(std::string_view idPrefix) {
    if (const auto places = placesOf(idPrefix); !places.empty())
        rig_.tap(places.front());
    settle();
}

std::vector<engine::Point> Trial::placesOf(std::string_view idPrefix) {
    std::vector<engine::Point> places;
    for (const engine::DisplayObject* object : rig_.shownObjects()) {
        if (object->id.starts_with(idPrefix))
            places.push_back(object->contentBounds().center());
    }
    return places;
}

void Trial::finish() {
    rig_.engine().suspend();
    rig_.engine().resume();
    settle();
    rig_.engine().exit();

    expectSafeAddresses(rig_);
    expectNothingLost();
    if (std::getenv("FUZZ_TRACE")) {
        for (const std::string& line : rig_.console)
            fmt::print("{}\n", line);
        for (const support::Traced& entry : rig_.trace)
            fmt::print("{:.0f} {} {} {}\n", entry.time.count(), entry.kind, entry.name, entry.data);
    }
}

void Trial::expectNothingLost() const {
    // An untouched file passes at once. A changed one must be gone or parse, and if it began as
    // unreadable text such as "{", those bytes must now be in its ".corrupt" companion.
    for (const auto& [name, before] : saved_) {
        const std::optional<std::string> after = engine::readFile(data_.path() / name);
        if (after == before)
            continue;
        expect(!after || parseJson(*after), "what is saved can be read", name);
        expect(before.empty() || parseJson(before) || rig_.readDocument(name + ".corrupt") == before,
               "a file that cannot be read is kept aside", name);
    }
}

} // namespace fuzz
