/*
 * Shows four switches and a restore button, and applies a switch the moment it is pressed. The
 * starting states are read when the screen is created; after that each box holds its own state and
 * passes it to a setter. The setters change the setting first and click afterwards, so the click
 * follows the new choice. Leaving hides the overlay and then runs the callback taken from the
 * parameters.
 */
#include "game/Screens/ScreenSettings/ScreenSettings.h"

#include "engine/Engine.h"
#include "game/Screens/Furniture.h"
#include "game/Sounds.h"
#include "game/Utils/Utils.h"
#include "game/ZQ.h"
#include "zqlibrary/ads/ZQAds.h"
#include "zqlibrary/commerce/ZQShop.h"
#include "zqlibrary/media/ZQAudio.h"
#include "zqlibrary/outreach/ZQLocalNotifications.h"
#include "zqlibrary/storage/ZQSettingsFile.h"
#include "zqlibrary/ui/style/ZQStyle.h"

#include <nlohmann/json.hpp>

namespace game {

void ScreenSettings::onCreate(const engine::SceneEvent& event) {
    // Kept for `goBack`, which calls it without a check, so the opener has to supply one.
    callback_ = event.paramsAs<OverlayParams>().callback;
    library_.audio.loadSoundGroup(kGeneralSoundGroup);

    addBackground(*this, library_);
    Group& panel = addPanel(*this, library_);
    addSwitch(panel, 0, "Music", library_.audio.getEnableBgm(), &ScreenSettings::setMusic);
    addSwitch(panel, 1, "Sound Effects", library_.audio.getEnableSfx(), &ScreenSettings::setSoundEffects);
    addSwitch(panel, 2, "Notifications", context_.kit.localNotifications.getEnableLocalNotifications(),
              &ScreenSettings::setNotifications);
    // A vibration setting that was never written shows as off.
    addSwitch(panel, 3, "Vibration", library_.settings.read<bool>(kVibrationEnabled).value_or(false),
              &ScreenSettings::setVibration);
    panel.insert(library_.style.newButton({.id = "btRestore",
                                           .style = "settingsButton",
                                           .label = "Restore",
                                           .x = 0,
                                           .y = 80,
                                           .onRelease = [this](const auto&) { restore(); }}));
    addBackButton(panel, kPanelCorner);
    addRemoveAdsButton(*this, library_);
}

void ScreenSettings::onEnter(const engine::SceneEvent& event) {
    Overlay::onEnter(event);
    showBanner(library_);
}

void ScreenSettings::onExit(const engine::SceneEvent& event) {
    // Done on exit rather than in `goBack`, so it covers other ways of leaving too.
    library_.ads.hideBanner();
    Overlay::onExit(event);
}

void ScreenSettings::goBack() {
    // This overlay goes first because the callback may open another, as when the player came from
    // the menu.
    library_.engine.scenes.hideOverlay();
    callback_();
}

void ScreenSettings::addSwitch(Group& panel, int row, const char* caption, bool isOn, Setter apply) {
    // Rows are 40 apart, from -86 for row 0 to 34 for row 3, which leaves room for the restore
    // button at 80.
    const double y = -86 + 40 * row;
    panel.insert(library_.style.newText({.style = "settingsLabel",
                                         .label = caption,
                                         .x = 30,
                                         .y = y + 2,
                                         .referencePoint = zq::ReferencePoint::centerRight}));

    auto& box = panel.insert(
        library_.style.newStateButton({.states = {{true, {.style = "settingsCheckboxButtonOn"}},
                                                  {false, {.style = "settingsCheckboxButtonOff"}}},
                                       .initialState = isOn,
                                       .x = 66,
                                       .y = y}));
    // Each state has a button of its own, so both get the same handler. The box is captured by
    // reference, as it lives on in the panel.
    for (engine::Button* button : box.buttons()) {
        button->handlers.onRelease = [this, &box, apply](const auto&) {
            // The state moves on before it is read, so the setter gets the new value: a press on a
            // box that is on passes false.
            box.goToNextState();
            (this->*apply)(box.currentState() == zq::StateName(true));
        };
    }
}

void ScreenSettings::setMusic(bool on) {
    library_.audio.setEnableBgm(on);
    click();
    // Called whichever way the switch went, and after the setting has changed, so that it works
    // from the new value.
    playMusic(library_);
}

/// The click comes second, so it is heard only when the effects go on.
void ScreenSettings::setSoundEffects(bool on) {
    library_.audio.setEnableSfx(on);
    click();
}

void ScreenSettings::setNotifications(bool on) {
    context_.kit.localNotifications.setEnableLocalNotifications(on); // off also cancels the pending reminder
    click();
    // Has to follow the change of setting: turning the switch off cancels the reminder, and
    // turning it on gives a chance to schedule one again.
    scheduleReminder(context_);
}

void ScreenSettings::setVibration(bool on) {
    library_.settings.write(kVibrationEnabled, on);
    click();
}

void ScreenSettings::restore() {
    // Played as soon as the button is pressed, before the shop is asked, so it does not mean that
    // anything was restored.
    library_.audio.playSound(kSFXButtonBuy);
    library_.shop.restore();
}

} // namespace game
