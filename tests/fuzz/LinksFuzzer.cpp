// The input is one link. It is parsed, logged, opened, and tapped on each kind of page.

#include "engine/net/Url.h"
#include "engine/services/Services.h"
#include "engine/services/System.h"
#include "engine/services/WebViews.h"
#include "fuzz/Bundle.h"
#include "fuzz/Promises.h"
#include "support/LibraryRig.h"
#include "zqlibrary/ads/AdPage.h"
#include "zqlibrary/ads/BannerPage.h"
#include "zqlibrary/ads/BannerPlugin.h"
#include "zqlibrary/ads/ZQAds.h"
#include "zqlibrary/core/Strings.h"
#include "zqlibrary/outreach/ZQMoreGames.h"

#include <sys/inotify.h>

namespace fuzz {
namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr const char* kPageUrl = "http://site.invalid/games/page.html";
// It lies in the temporary directory beside the page that tapInUnguardedView writes, so even a
// plain relative link can name it.
constexpr const char* kSecretFile = "secret.html";
/// In a link, stands for the temporary directory, whose name no mutation could guess.
constexpr std::string_view kDirectoryMark = "/TMP";

void checkParsing(const std::string& link) {
    expect(urlUnescape(urlEscape(link)) == link, "escaping can be undone", link);
    // None of these characters may stay as it is, or a text put into a query could end its value
    // early or start another one.
    expect(urlEscape(link).find_first_of(":/?#&=@+ '\"<") == link.npos, "an escaped text is one word", link);

    const auto url = parseUrl(link);
    if (!url)
        return;
    expect(zq::lowerCase(link).starts_with(url->scheme + "://"), "the scheme is the link's own", link);
    expect(!url->host.empty() && url->host.find_first_of("/?#@ ") == link.npos, "a host is a host", link);
    expect(url->port >= 0 && url->port <= 65535 && url->path.starts_with('/'), "the parts are sound", link);
    // A link that cannot be resolved turns into an empty text here, and the origins are compared
    // only if the result parses again.
    if (const auto again = parseUrl(resolveUrl(kPageUrl, link).value_or("")))
        expect(again->hasSameOrigin(*url), "an absolute link leads to its own host from any page", link);
}

void checkLogging(const std::string& link) {
    const std::string secret = "s3cr3t";
    // A link that already holds the word would be found in the output for its own sake, which says
    // nothing about the part added below.
    if (link.find(secret) != link.npos)
        return;
    // The word is tried as a parameter, as a password and at the end of another value. A link "a"
    // gets "?access_token=" added and "a?b" gets "&access_token=", so that it is a parameter of
    // its own in both.
    for (const std::string& address :
         {link + (link.find('?') == link.npos ? "?" : "&") + "access_token=" + secret,
          "https://user:" + secret + "@" + link, "https://site.invalid/?key=" + urlEscape(link) + secret}) {
        expect(withoutSecrets(address).find(secret) == link.npos, "no secret is logged", address);
    }
}

void checkFileName(const Files& files, const std::string& name) {
    if (const auto path = files.pathFor(name, Directory::temporary)) {
        // The path is normalized as text, without a look at the disk, so "a/../../x" shows that it
        // climbs out. The slash added to the root keeps a sibling such as "/r/t2" from passing for
        // a part of "/r/t".
        const std::string reached = std::filesystem::path(path->c_str()).lexically_normal();
        expect(reached.starts_with(files.root(Directory::temporary).string() + "/"),
               "a name stays inside its directory", name);
    }
}

/// A page that uses the link in every way, and is all one link to it.
std::string pageWith(const std::string& link) {
    std::string quoted;
    // Within a double-quoted attribute these two characters are the ones that matter: a quote
    // would end it and an ampersand could start an entity.
    for (const char c : link)
        quoted += c == '"' ? "&quot;" : c == '&' ? "&amp;" : std::string(1, c);
    return fmt::format(R"(<link rel=stylesheet href="{0}"><a href="{0}" style="display:block;height:40px">)"
                       R"(<img src="{0}"></a>)",
                       quoted);
}

/// The library with a file that no page may reach. One serves all inputs, since each closes what it opens.
class Browser {
public:
    Browser() {
        rig_.engine().network.standIn = std::bind_front(&Browser::answer, this);
        // The file must exist before it can be watched, and watching it only after the write keeps
        // that write's own opening out of the events.
        expect(!files().write(kSecretFile, Directory::temporary, "secret") &&
                   ::inotify_add_watch(watcher_, (directory() / kSecretFile).c_str(), IN_OPEN) >= 0,
               "the secret file is watched", kSecretFile);
    }

    const Files& files() { return rig_.runtime().files; }
    const std::filesystem::path& directory() { return files().root(Directory::temporary); }

    void visit(const std::string& link) {
        // Set before anything opens, since answer() puts this link into the page and into the
        // redirect.
        link_ = link;
        rig_.services().system.openUrl(link);
        check();
        tapInAd(pageWith(link));
        tapInBanner();
        tapInUnguardedView();
        tapInMoreGames(kPageUrl);
        tapInMoreGames("http://site.invalid/redirect");
    }

private:
    WebResponse answer(const WebRequest& request) const {
        const bool isRedirect = request.url.ends_with("/redirect");
        // A redirect is played by giving the link as the address that the response came from.
        // Requests other than the one for the page get an empty body.
        return {.status = 200,
                .body = request.url == kPageUrl ? pageWith(link_) : "",
                .url = isRedirect ? link_ : request.url};
    }

    /// Gives how many links the page has.
    int tapLink() {
        rig_.step(3);
        // Only the points are kept, not the objects, and the tap comes after the loop, as it may
        // change what is shown.
        std::vector<Point> links;
        for (const DisplayObject* object : rig_.shownObjects()) {
            if (object->id.starts_with("link:"))
                links.push_back(object->contentBounds().center());
        }
        if (!links.empty())
            rig_.tap(links.front());
        rig_.step(2);
        return static_cast<int>(links.size());
    }

    void tapInAd(const std::string& html) {
        zq::AdPage page(rig_.library().ads.context(), "page.html");
        page.store(html);
        page.open({.bounds = {0, 0, 320, 50}});
        // The page is written with a single link, so a second one would mean that the address
        // broke out of its attribute. None at all is fine.
        expect(tapLink() <= 1, "an address adds no markup to its page", link_);
        page.close();
        check();
    }

    void tapInBanner() { tapInAd(zq::bannerPage({.imageUrl = link_, .adUrl = link_}, "")); }

    /// Its listener lets everything load, so the view's own rule is all that protects the file.
    void tapInUnguardedView() {
        expect(!files().write("page.html", Directory::temporary, pageWith(link_)), "the page is written",
               link_);
        const auto view = rig_.services().webViews.newWebView(
            rig_, {.area = {0, 0, 320, 50}, .url = "page.html", .baseDirectory = Directory::temporary});
        tapLink();
        view->removeSelf();
        check();
    }

    void tapInMoreGames(const std::string& url) {
        rig_.library().moreGames.open(url);
        tapLink();
        rig_.library().moreGames.close();
        // This is stricter than check(), which would also accept a web address. It has to come
        // first, because check() clears the trace.
        for (const std::string& opened : rig_.traced("open")) {
            const auto store = parseUrl(opened);
            const bool isApples = store && store->scheme == "itms-apps" &&
                                  (store->host == "itunes.apple.com" || store->host == "apps.apple.com");
            expect(isApples || opened.starts_with("market://details?id="),
                   "the more-games page opens nothing but a store", opened);
        }
        check();
    }

    void check() {
        expectSafeAddresses(rig_);
        inotify_event opening{};
        // The watcher does not block, so read fails at once when nothing has opened the file, and
        // that failure is the good case. An event for a watched file carries no name, so the bare
        // structure is room enough.
        expect(::read(watcher_, &opening, sizeof opening) < 0, "a page reaches no other local file", link_);
        // Each step is judged on its own trace, and the one browser starts the next input with
        // nothing left over.
        rig_.trace.clear();
        rig_.console.clear();
    }

    support::LibraryRig rig_;
    int watcher_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    std::string link_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Browser browser;
    std::string link(asText(data, size));
    // The mark includes the leading slash, as the directory does: with "/tmp/x" as the directory,
    // "/TMP/secret.html" becomes "/tmp/x/secret.html", the watched file. Only the first mark is
    // replaced.
    if (const auto mark = link.find(kDirectoryMark); mark != link.npos)
        link.replace(mark, kDirectoryMark.size(), browser.directory());

    checkParsing(link);
    checkLogging(link);
    checkFileName(browser.files(), link);
    browser.visit(link);
    return 0;
}

} // namespace fuzz
