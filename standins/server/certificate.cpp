/*
 * Makes the server's TLS identity with OpenSSL and loads it into a TLS context. The identity is a
 * single PEM text, the certificate first and the private key after it, and the splitting and
 * loading code both depend on that order.
 */
#include "standins/server/certificate.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace Standins {
namespace {

constexpr long kDaySeconds = 24 * 60 * 60;
constexpr long kValidDays = 30 * 365;

template <typename Object, typename Result>
auto own(Object* object, Result (*release)(Object*)) {
    // `Result` is a parameter because `X509_free` returns nothing while `BIO_free` returns an int.
    // A null object may be wrapped, since `unique_ptr` calls no deleter for null, so callers can
    // check for failure afterwards.
    return std::unique_ptr<Object, Result (*)(Object*)>(object, release);
}

bool describe(X509* certificate) {
    // The name belongs to the certificate and is edited in place, so it must not be freed here.
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* title = reinterpret_cast<const unsigned char*>("Pomu local server");
    const auto hosts =
        own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"),
            X509_EXTENSION_free);
    // Extensions need version 3. The start lies a year back, so a clock that runs somewhat behind
    // still accepts the certificate. The issuer is copied from the subject, which therefore has to
    // be filled in first.
    return X509_set_version(certificate, X509_VERSION_3) &&
           ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
           X509_gmtime_adj(X509_getm_notBefore(certificate), -365 * kDaySeconds) &&
           X509_gmtime_adj(X509_getm_notAfter(certificate), kValidDays * kDaySeconds) &&
           X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, title, -1, -1, 0) &&
           X509_set_issuer_name(certificate, name) && hosts && X509_add_ext(certificate, hosts.get(), -1);
}

} // namespace

std::string makeIdentity() {
    const auto key = own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = own(X509_new(), X509_free);
    const auto pem = own(BIO_new(BIO_s_mem()), BIO_free);
    // The signature covers everything set before it, so describing the certificate and setting its
    // public key must precede `X509_sign`. The first step that fails skips the rest.
    const bool made = key && certificate && pem && describe(certificate.get()) &&
                      X509_set_pubkey(certificate.get(), key.get()) &&
                      X509_sign(certificate.get(), key.get(), EVP_sha256()) &&
                      PEM_write_bio_X509(pem.get(), certificate.get()) &&
                      PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    if (!made)
        throw std::runtime_error("The local server cannot make its certificate");
    char* text = nullptr;
    // The BIO keeps owning these bytes, so they are copied into the returned string before it is
    // freed.
    const long length = BIO_get_mem_data(pem.get(), &text);
    return {text, text + length};
}

std::string certificateOf(const std::string& identity) {
    // The last "-----BEGIN" opens the key's block, so everything before it is the certificate.
    return identity.substr(0, identity.rfind("-----BEGIN"));
}

bool presentIdentity(SSL_CTX& context, const std::string& identity) {
    // The BIO reads the string in place, and both reads below move the same position. Reading the
    // key first would skip past the certificate.
    const auto pem = own(BIO_new_mem_buf(identity.data(), static_cast<int>(identity.size())), BIO_free);
    const auto certificate = own(PEM_read_bio_X509(pem.get(), nullptr, nullptr, nullptr), X509_free);
    const auto key = own(PEM_read_bio_PrivateKey(pem.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    // The context takes its own references to both objects, so the local owners can release theirs
    // on return.
    return certificate && key && SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION) &&
           SSL_CTX_use_certificate(&context, certificate.get()) &&
           SSL_CTX_use_PrivateKey(&context, key.get());
}

} // namespace Standins
