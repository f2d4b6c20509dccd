/*
 * Checks that an HTTPS request fails before it is sent when the server's certificate is signed
 * with the server's own key. The server listens on a second thread while the rig drives the
 * request, and afterwards the recorded answer and the handler's flag are compared. The server must
 * be running before it is asked, and stopped before its thread is joined.
 */
#include "support/Rig.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <atomic>
#include <thread>

namespace engine {
namespace {

using PrivateKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// Current and made out to the loopback address, so that its signer is all that is wrong with it.
Certificate selfSigned(EVP_PKEY* key) {
    Certificate certificate(X509_new(), X509_free);
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    const unsigned char host[] = "127.0.0.1";
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
    // Naming the subject as issuer too makes the certificate its own root.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

TEST(Certificates, NothingIsSentToAServerThatVouchesForItself) {
    support::Rig rig;
    const PrivateKey key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    httplib::SSLServer server(selfSigned(key.get()).get(), key.get());
    // Atomic, since the handler would set it on a server thread.
    std::atomic<bool> wasAsked = false;
    server.Get("/", [&](const httplib::Request&, httplib::Response&) { wasAsked = true; });
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    const std::jthread serving([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();

    WebResponse answer;
    rig.engine().network.request(rig, {.url = fmt::format("https://127.0.0.1:{}/", port)},
                                 [&](const WebResponse& response) { answer = response; });
    rig.settle();
    // Without this the destructor of the thread would wait for a loop that goes on listening.
    server.stop();

    EXPECT_TRUE(answer.isError);
    // Tells this refusal apart from a connection that failed for another reason.
    EXPECT_THAT(answer.error, testing::HasSubstr("certificate"));
    EXPECT_FALSE(wasAsked);
}

} // namespace
} // namespace engine
