/*
 * Makes the library's modules in the constructor's member initialisers, each built from references
 * to ones that already exist, and keeps them in modules_. The given configuration is copied first,
 * so later modules take their settings from that copy. The constructor's body then does the wiring
 * that needs finished modules: it gives the style its audio, registers factories with the loader,
 * and points the engine's scene loader at that same loader. A scene path asked of the engine is
 * therefore answered by whatever factory is registered under it.
 */
#include "zqlibrary/ZQLibrary.h"

#include "engine/Engine.h"
#include "engine/services/Services.h"
#include "zqlibrary/ZQLibraryConfig.h"
#include "zqlibrary/ads/ZQAds.h"
#include "zqlibrary/ads/ZQAdsOverlay.h"
#include "zqlibrary/ads/networks/ZQAmazonIAP.h"
#include "zqlibrary/commerce/ZQCredits.h"
#include "zqlibrary/commerce/ZQProducts.h"
#include "zqlibrary/commerce/ZQProductsDB.h"
#include "zqlibrary/commerce/ZQPromo.h"
#include "zqlibrary/commerce/ZQRemoteIAP.h"
#include "zqlibrary/commerce/ZQShop.h"
#include "zqlibrary/commerce/ZQShopTransaction.h"
#include "zqlibrary/core/ZQBackKeyListeners.h"
#include "zqlibrary/core/ZQDevices.h"
#include "zqlibrary/core/ZQLogger.h"
#include "zqlibrary/core/ZQNativeInfo.h"
#include "zqlibrary/core/ZQNotification.h"
#include "zqlibrary/core/ZQRequire.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/core/ZQUtil.h"
#include "zqlibrary/lifecycle/Lifecycle.h"
#include "zqlibrary/lifecycle/ZQTimer.h"
#include "zqlibrary/lifecycle/ZQTransition.h"
#include "zqlibrary/lifecycle/ZQTransitionImproved.h"
#include "zqlibrary/media/Images.h"
#include "zqlibrary/media/ZQAudio.h"
#include "zqlibrary/progress/old/ZQTrialsManagerV1.h"
#include "zqlibrary/storage/ZQDB.h"
#include "zqlibrary/storage/ZQSettingsFile.h"
#include "zqlibrary/storage/ZQVersion.h"
#include "zqlibrary/ui/ZQDebug.h"
#include "zqlibrary/ui/ZQLoadingScreen.h"
#include "zqlibrary/ui/ZQUI.h"
#include "zqlibrary/ui/style/ZQStyle.h"

namespace zq {
namespace {

// Picks the store that ZQShopTransaction is given. It runs in the middle of the constructor's
// initialiser list, on a library that is only partly built, so it may read only members declared
// above shopTransaction; it uses config, services, runtime and loader, which are all bound by
// then. The module stack comes as a separate argument because modules_ is private to ZQLibrary.
engine::Store& servedStore(const ZQLibrary& library, ModuleStack& modules) {
    // For any other store the host's own store object is used directly, and no ZQAmazonIAP is
    // made.
    if (library.config.store != ZQStore::amazon)
        return library.services.store;

    // This pointer may be null. Nothing is registered then, but ZQAmazonIAP is still made below.
    auto* const extension = library.services.amazonPurchasing;
    // An extension that is already provided under this name is kept, and the host's is not put in
    // its place.
    if (extension && !library.loader.isProvided(ZQAmazonIAP::kExtension)) {
        // The loader deals in shared pointers, but this object comes from the host's services. The
        // shared_ptr therefore carries kfEmpty as its deleter in place of the default delete. The
        // lambda holds one such pointer and returns copies of it, so each call hands out the same
        // object.
        library.loader.provide<engine::AmazonPurchasing>(
            ZQAmazonIAP::kExtension,
            [borrowed = std::shared_ptr<engine::AmazonPurchasing>(extension, kfEmpty)] { return borrowed; });
    }
    // Made after the registration above, so the extension is already with the loader when
    // ZQAmazonIAP receives it. As this call is an argument of the one that makes
    // ZQShopTransaction, the store exists before the transaction that refers to it.
    return modules.make<ZQAmazonIAP>(library.runtime, library.loader);
}

} // namespace

// clang-format off
ZQLibrary::ZQLibrary(engine::Engine& hostEngine, const engine::Services& hostServices,
                     const ZQLibraryConfig& given)
    : modules_(hostEngine.display),
      engine(hostEngine),
      services(hostServices),
      runtime(engine.runtime),
      display(engine.display),
      config(modules_.make<ZQLibraryConfig>(given)),

      loader(modules_.make<ZQRequire>(runtime, config.require)),
      util(modules_.make<ZQUtil>(runtime, config.base.debug)),
      screen(modules_.make<ZQScreenDimensions>(display)),
      platform(modules_.make<ZQDevices>(runtime.device)),
      notification(modules_.make<ZQNotification>()),
      images(modules_.make<Images>(display, loader, config.backgroundSize)),
      timer(modules_.make<ZQTimer>(runtime)),
      transition(modules_.make<ZQTransition>(display.tweens())),
      tweens(modules_.make<ZQTransitionImproved>(runtime, engine.physics)),
      life(modules_.make<Lifecycle>(Lifecycle{timer, tweens, notification})),

      analytics(startAnalytics(services.analytics, config.analytics, config.store)),
      loadingScreen(modules_.make<ZQLoadingScreen>(display, engine.scenes, platform, transition)),
      ui(modules_.make<ZQUI>(images, platform, config.bitmapFonts)),
      style(modules_.make<ZQStyle>(loader, images, life, transition)),

      settings(modules_.make<ZQSettingsFile>(runtime, config.settingsFile)),
      version(modules_.make<ZQVersion>(runtime, loader, settings, config.version)),
      logger(modules_.make<ZQLogger>(runtime, config.base.debug)),
      db(modules_.make<ZQDB>(runtime)),

      rating(modules_.make<ZQRating>(runtime, services, settings, config.base, config.store, config.rating)),
      credits(modules_.make<ZQCredits>(runtime, config.credits)),
      nativeInfo(modules_.make<ZQNativeInfo>(runtime, loader, platform)),
      ads(modules_.make<ZQAds>(
          AdContext{runtime, display, engine.network, services, loader, timer, ui, platform, config.base,
                    config.ads},
          config.store, credits, notification, nativeInfo)),
      moreGames(modules_.make<ZQMoreGames>(ads, notification, config.store, config.moreGames)),
      audio(modules_.make<ZQAudio>(runtime, engine.audio, settings, platform, config.audio)),
      registration(modules_.make<ZQRegister>(
          runtime, engine.network, services.socialNetwork, settings, nativeInfo,
          ZQRegister::Options{config.registration, config.store, config.fb.appId})),

      productsDB(config.useProductsDB ? &modules_.make<ZQProductsDB>(runtime, db, credits, config.products)
                                      : nullptr),
      products(productsDB ? *productsDB : modules_.make<ZQProducts>(credits, config.products)),
      remoteIAP(modules_.make<ZQRemoteIAP>(runtime, engine.network, products, config.remoteIAP)),
      shopTransaction(modules_.make<ZQShopTransaction>(
          runtime, config.store, servedStore(*this, modules_), services.alerts, notification, products)),
      shop(modules_.make<ZQShop>(
          runtime, services, notification, timer.pausable, credits, products, shopTransaction)),

      debug(modules_.make<ZQDebug>(display, timer)),
      backKey(modules_.make<ZQBackKeyListeners>(runtime)),
      promo(modules_.make<ZQPromo>(runtime, engine.network, services.alerts, products, shop, config.promo))
// clang-format on
{
    // The style is made before the audio, so it cannot take the audio as a constructor argument
    // and is given it here.
    style.useAudio(audio);
    // Only a factory is registered at this point. It captures this and reads the members when it
    // is called, so it must not be called once the library has gone.
    loader.provide<ZQTrialsManagerV1>(ZQTrialsManagerV1::kPath, [this] {
        // Each call of the factory makes a new manager over the library's one settings file and
        // one set of credits.
        return std::make_shared<ZQTrialsManagerV1>(runtime, settings, credits);
    });
    // The engine outlives the library, and must not reach into it afterwards.
    engine.scenes.loader = engine::Callback<engine::SceneFactory(const std::string&)>(
        modules_.make<Owner>(), [this](const std::string& path) {
            // The path is used unchanged as the loader's key, so a scene must be registered as an
            // engine::SceneFactory under exactly the path that the engine asks for.
            const auto* const factory = loader.require<engine::SceneFactory>(path);
            // The factory is returned by value and is not called here; the scene is made when the
            // engine calls it. A null pointer from the loader becomes an empty factory.
            return factory ? *factory : nullptr;
        });
    // The key is the configured libPath followed directly by kPath, with no separator added, so a
    // separator must be part of one of the two. What is registered is the factory itself, the type
    // that the scene loader above requires.
    loader.provideValue<engine::SceneFactory>(config.base.libPath + ZQAdsOverlay::kPath, [this] {
        // Each call makes a fresh overlay, which the caller owns; the modules passed to it are
        // shared references.
        return std::make_unique<ZQAdsOverlay>(engine.scenes, ads, products, shop, notification);
    });
}

} // namespace zq
