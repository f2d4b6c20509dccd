#pragma once

#include "zqlibrary/ModuleStack.h"
#include "zqlibrary/core/Types.h"

namespace engine {
class Analytics;
class Engine;
struct Services;
} // namespace engine

namespace zq {

class Images;
class ZQAds;
class ZQAudio;
class ZQBackKeyListeners;
class ZQCredits;
class ZQDB;
class ZQLoadingScreen;
class ZQDebug;
class ZQLogger;
class ZQMoreGames;
class ZQNativeInfo;
class ZQNotification;
class ZQProducts;
class ZQProductsDB;
class ZQPromo;
class ZQRating;
class ZQRegister;
class ZQRemoteIAP;
class ZQRequire;
class ZQSettingsFile;
class ZQShop;
class ZQShopTransaction;
class ZQStyle;
class ZQTimer;
class ZQTransition;
class ZQTransitionImproved;
class ZQUI;
class ZQUtil;
class ZQVersion;
struct Lifecycle;
struct ZQDevices;
struct ZQLibraryConfig;
struct ZQScreenDimensions;

/// The library's start-up: it makes one of each central module and wires them together. A program makes it
/// after the engine and ends it before; game code takes it whole and includes the modules that it calls.
///
/// The members stand in start-up order, and each module may use those above it. To add one, declare its
/// class above, its member here and its initialiser in the constructor, and its settings in ZQLibraryConfig.
class ZQLibrary {
    ModuleStack modules_; // ahead of the references that it backs

public:
    ZQLibrary(engine::Engine& hostEngine, const engine::Services& hostServices, const ZQLibraryConfig& given);

    engine::Engine& engine;
    const engine::Services& services;
    Runtime& runtime;
    Display& display;
    const ZQLibraryConfig& config; ///< the library's own copy

    // What the others stand on.
    ZQRequire& loader;
    ZQUtil& util;
    const ZQScreenDimensions& screen;
    const ZQDevices& platform;
    ZQNotification& notification;
    Images& images;
    ZQTimer& timer;
    ZQTransition& transition;     ///< the engine's plain tweens
    ZQTransitionImproved& tweens; ///< the library's own
    const Lifecycle& life;        ///< what a game object or an entity is made with

    // Analytics, the loading screen and styles.
    engine::Analytics& analytics;
    ZQLoadingScreen& loadingScreen;
    ZQUI& ui;
    ZQStyle& style;

    // Stored data.
    ZQSettingsFile& settings;
    ZQVersion& version;
    ZQLogger& logger;
    ZQDB& db;

    // The rating prompt, credits, advertising, sound and the install registration.
    ZQRating& rating;
    ZQCredits& credits;
    ZQNativeInfo& nativeInfo;
    ZQAds& ads;
    ZQMoreGames& moreGames;
    ZQAudio& audio;
    ZQRegister& registration;

    // The shop.
    ZQProductsDB* const productsDB; ///< null unless it is configured; it then serves as `products`
    ZQProducts& products;
    ZQRemoteIAP& remoteIAP;
    ZQShopTransaction& shopTransaction;
    ZQShop& shop;

    // The debug overlay, the back key and promotions.
    ZQDebug& debug;
    ZQBackKeyListeners& backKey;
    ZQPromo& promo;
};

} // namespace zq
