/*
 * Pins down how addresses are parsed, resolved, masked and escaped, mostly with input that is easy
 * to misread. Parsing yields nothing for an address without a scheme or host, while an address
 * with a foreign scheme parses but is not web.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Url, ReadsTheHostThatARequestWouldReach) {
    // What stands before the "@" is user information, so the host is evil.test. Scheme and host
    // become lower case, the port follows from the scheme, dot segments are resolved and the query
    // stays escaped.
    const auto url = parseUrl("HTTPS://graph.test@Evil.Test/a/../b?c=d%20e#f");
    ASSERT_TRUE(url);
    EXPECT_EQ(std::tuple(url->scheme, url->host, url->port, url->path, url->query),
              std::tuple("https", "evil.test", 443, "/b", "c=d%20e"));
    EXPECT_TRUE(url->hasSameOrigin(*parseUrl("https://evil.test:443")));
    EXPECT_FALSE(url->hasSameOrigin(*parseUrl("https://evil.test:444")));
    EXPECT_FALSE(parseUrl("market://details?id=a")->isWeb());

    for (const char* address : {"", "/a.json", "a.test/b", "http://", "http:///a", "http:/a", "file:///a"})
        EXPECT_FALSE(parseUrl(address)) << address;
}

TEST(Url, KnowsThisMachineFromNamesThatLookLikeIt) {
    for (const char* address :
         {"http://LocalHost", "http://127.0.0.1:80", "http://127.1.2.3", "http://[::1]"})
        EXPECT_TRUE(parseUrl(address)->isLoopback()) << address;
    for (const char* address :
         {"http://127.0.0.1.evil.test", "http://127.0.0.1.1", "http://localhost@evil.test"})
        EXPECT_FALSE(parseUrl(address)->isLoopback()) << address;
}

TEST(Url, ResolvesLinksAgainstTheirPage) {
    EXPECT_EQ(resolveUrl("http://a.test/b/c?d", "../e.png"), "http://a.test/e.png");
    EXPECT_EQ(resolveUrl("http://a.test/b/c", "//f.test/g"), "http://f.test/g");
    EXPECT_EQ(resolveUrl("", "https://f.test/g"), "https://f.test/g");
    EXPECT_EQ(resolveUrl("", "g"), std::nullopt);
}

TEST(Url, MasksSecretsAndNothingElse) {
    // The password itself holds an "@", so the last one before the path counts. Names are
    // unescaped before they are judged: access%5FToken is access_Token.
    EXPECT_EQ(withoutSecrets("https://me:p@ss@a.test/b@c?access%5FToken=1|2&score=3&appKey=&flag#secret=4"),
              "https://a.test/b@c?access%5FToken=***&score=3&appKey=***&flag#secret=***");
}

TEST(Url, EscapesEveryByteAndBack) {
    EXPECT_EQ(encodeQuery({{"a b", "é&=/+~"}, {"c", ""}}), "a%20b=%C3%A9%26%3D%2F%2B~&c=");
    // Malformed escapes stay as they are, including a sign where a digit belongs.
    EXPECT_EQ(urlUnescape("%C3%a9+%zz%-1%4"), "é %zz%-1%4");
    EXPECT_EQ(urlUnescape("%41"), "A");
}

TEST(Url, PadsBase64) {
    // The last case has bytes above 127, which must not be sign-extended, and yields both "+" and
    // "/".
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xff\xef\xbe!", "/+++IQ=="}})
        EXPECT_EQ(base64Encode(bytes), text);
}

} // namespace
} // namespace engine
