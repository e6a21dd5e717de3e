#pragma once

#include <string>

struct ssl_ctx_st;

namespace Standins {

/// A new self-signed certificate for loopback followed by its private key, as PEM.
std::string makeIdentity();

/// The identity without its key, for clients to trust.
std::string certificateOf(const std::string& identity);

/// Has a TLS server present the identity. False when it cannot be read.
bool presentIdentity(ssl_ctx_st& context, const std::string& identity);

} // namespace Standins
