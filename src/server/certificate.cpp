/*
 * Makes a self-signed certificate and its ECDSA key with GnuTLS when the folder lacks them, and
 * hands out the pair as PEM text. ownCertificate() needs the key first, because the certificate
 * holds its public half and is signed with it. Both are then written out and read back, so a first
 * start and a later one return the same text. A negative GnuTLS status becomes an exception in
 * check().
 */
#include "server/certificate.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gnutls/crypto.h>
#include <gnutls/x509.h>

#include <array>
#include <ctime>
#include <set>
#include <stdexcept>

#include "server/files.h"
#include "server/owned.h"

namespace server {
namespace {

using Key = Owned<gnutls_x509_privkey_int, gnutls_x509_privkey_deinit>;
using X509 = Owned<gnutls_x509_crt_int, gnutls_x509_crt_deinit>;

void check(int status) {
    if (status < 0)
        throw std::runtime_error(fmt::format("cannot make a certificate: {}", gnutls_strerror(status)));
}

Key newKey() {
    gnutls_x509_privkey_t created = nullptr;
    check(gnutls_x509_privkey_init(&created));
    // Owned before the next check() can throw, so that a failed generation still frees the key.
    Key key(created);
    check(gnutls_x509_privkey_generate(created, GNUTLS_PK_ECDSA,
                                       GNUTLS_CURVE_TO_BITS(GNUTLS_ECC_CURVE_SECP256R1), 0));
    return key;
}

void addHost(gnutls_x509_crt_t certificate, const std::string& host) {
    const auto add = [&](gnutls_x509_subject_alt_name_t type, const void* name, std::size_t size) {
        check(gnutls_x509_crt_set_subject_alt_name(certificate, type, name, size, GNUTLS_FSAN_APPEND));
    };
    in6_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return add(GNUTLS_SAN_IPADDRESS, &address, sizeof(in_addr));
    if (inet_pton(AF_INET6, host.c_str(), &address) == 1)
        return add(GNUTLS_SAN_IPADDRESS, &address, sizeof address);
    add(GNUTLS_SAN_DNSNAME, host.data(), host.size());
}

void setRandomSerial(gnutls_x509_crt_t certificate) {
    std::array<unsigned char, 16> serial{};
    check(gnutls_rnd(GNUTLS_RND_NONCE, serial.data(), serial.size()));
    serial[0] = 1;  // a serial number must be positive
    check(gnutls_x509_crt_set_serial(certificate, serial.data(), serial.size()));
}

X509 selfSigned(const Key& key, const std::set<std::string>& hosts) {
    constexpr std::time_t day = 86'400;
    gnutls_x509_crt_t created = nullptr;
    check(gnutls_x509_crt_init(&created));
    X509 certificate(created);

    check(gnutls_x509_crt_set_version(created, 3));
    setRandomSerial(created);
    check(gnutls_x509_crt_set_dn(created, "CN=Sarelune game server", nullptr));
    // A client whose clock is up to a day slow still finds the certificate valid.
    check(gnutls_x509_crt_set_activation_time(created, std::time(nullptr) - day));
    check(gnutls_x509_crt_set_expiration_time(created, std::time(nullptr) + 3650 * day));
    check(gnutls_x509_crt_set_key(created, key.get()));
    check(gnutls_x509_crt_set_basic_constraints(created, 0, -1));
    check(gnutls_x509_crt_set_key_purpose_oid(created, GNUTLS_KP_TLS_WWW_SERVER, 0));
    for (const std::string& host : hosts) addHost(created, host);
    // Signed last, since the signature covers all that was set above.
    check(gnutls_x509_crt_sign2(created, created, key.get(), GNUTLS_DIG_SHA256, 0));
    return certificate;
}

std::string pemOf(const auto& object, auto exportFunction) {
    std::string pem(8192, '\0');
    std::size_t size = pem.size();
    // size goes in as the room and comes back as the length; a PEM too long for the room gives a
    // negative status.
    check(exportFunction(object.get(), GNUTLS_X509_FMT_PEM, pem.data(), &size));
    pem.resize(size);
    return pem;
}

}  // namespace

Certificate ownCertificate(const std::filesystem::path& folder, const std::string& host) {
    const std::filesystem::path chainFile = folder / "cert.pem";
    const std::filesystem::path keyFile = folder / "key.pem";
    // One missing file is enough to make both anew, since a key fits only its own certificate.
    if (!exists(chainFile) || !exists(keyFile)) {
        const Key key = newKey();
        const X509 certificate = selfSigned(key, {"localhost", "127.0.0.1", "::1", host});
        writePrivateFile(keyFile, pemOf(key, gnutls_x509_privkey_export));
        writePrivateFile(chainFile, pemOf(certificate, gnutls_x509_crt_export));
    }
    return {readFile(chainFile), readFile(keyFile)};
}

}  // namespace server
